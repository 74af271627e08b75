/*
 * Sends analytics events through a running engine and reads the resulting JSON Lines file back
 * from disk. The fixture gives the engine a clock that moves only when a test advances it, so
 * exact timestamps can be compared. Most tests go through the static calls, which find the current
 * engine themselves. The last two tests do without the fixture, because one needs two engines and
 * the other needs none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"
#include "platform/engine/SystemClock.h"
#include "platform/services/Analytics.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace {

using services::Analytics;
using services::AnalyticsPayload;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so Events() then returns an empty list.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// getline drops the newline and adds no empty entry after a final one: "a\nb\n" and "a\nb" both
// give two lines. A last line without its newline therefore still counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An engine with its own data directory and a device clock that stands still.
class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() {
        auto manual = std::make_unique<engine::ManualSystemClock>(
            utility::DateTime(2026, 12, 26, 9, 30, 15, utility::DateTimeKind::Utc));
        // The raw pointer has to be taken before the move, which leaves manual empty. It stays
        // usable only while this clock is the installed one.
        clock = manual.get();
        // Members are built before this body runs, so testEngine already exists when the clock is
        // replaced.
        engine::SetSystemClock(std::move(manual));
    }

    std::filesystem::path File() const { return testEngine.DataDirectory() / "analytics.jsonl"; }

    std::vector<engine::Json> Events() const {
        std::vector<engine::Json> events;
        for (const std::string& line : Lines(ReadFile(File()))) events.push_back(engine::Json::parse(line));
        return events;
    }

    // Declared before testEngine, so the capture starts before the engine does and ends after the
    // engine is gone.
    testsupport::LogCapture log{true};
    testsupport::TestEngine testEngine;
    engine::ManualSystemClock* clock = nullptr;
};

TEST_F(AnalyticsTest, AnEventIsOneLineWithItsNameTheUtcTimeAndItsPayloadInOrder) {
    EXPECT_EQ(Analytics::FilePath(), File());
    ASSERT_TRUE(Analytics::SendEvent("CombatStart", {{"Mode", "Story"}, {"Chapter", 3}}));

    // Comparing the raw text rather than parsed JSON also fixes the key order, the spacing, the
    // seven fraction digits and the closing newline.
    EXPECT_EQ(ReadFile(File()),
              "{\"event\":\"CombatStart\",\"time\":\"2026-12-26T09:30:15.0000000Z\","
              "\"payload\":{\"Mode\":\"Story\",\"Chapter\":3}}\n");
}

TEST_F(AnalyticsTest, PayloadValuesKeepTheirTypes) {
    const std::string name = "Ashvel";
    // 1 << 40 is 1099511627776, which does not fit in 32 bits, so a narrowed integer would show.
    // 0.1f widened to double prints as about 0.100000001490116, so it shows whether the float's
    // own short form is kept.
    const AnalyticsPayload payload{{"text", name},  {"integer", 2},          {"large", std::int64_t{1} << 40},
                                   {"float", 2.0f}, {"fraction", 0.1f},      {"double", 0.25},
                                   {"flag", true},  {"empty", std::string()}};
    ASSERT_TRUE(Analytics::SendEvent("Types", payload));

    const engine::Json written = Events().at(0).at("payload");
    EXPECT_TRUE(written.at("text").is_string());
    EXPECT_EQ(written.at("text"), "Ashvel");
    EXPECT_TRUE(written.at("integer").is_number_integer());
    EXPECT_EQ(written.at("integer"), 2);
    EXPECT_EQ(written.at("large"), std::int64_t{1} << 40);
    EXPECT_TRUE(written.at("float").is_number_float());
    EXPECT_TRUE(written.at("flag").is_boolean());
    EXPECT_EQ(written.at("empty"), "");
    // A float is written as the game wrote it, not as its widened binary value.
    const std::string line = Lines(ReadFile(File())).at(0);
    // The comma in the searched text marks the end of the number; without it "0.1" would also
    // match a longer 0.10000000149.
    EXPECT_NE(line.find("\"float\":2.0,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"fraction\":0.1,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"double\":0.25,"), std::string::npos) << line;
}

TEST_F(AnalyticsTest, EventsAppendInOrderAndEachCarriesItsOwnTime) {
    ASSERT_TRUE(Analytics::SendEvent("CombatStart", {{"Mode", "Survival"}}));
    // 09:30:15 plus 90 seconds is 09:31:45, the time expected of the second event.
    clock->Advance(utility::TimeSpan::FromSeconds(90));
    ASSERT_TRUE(Analytics::SendEvent("CombatStart", {{"Mode", "Arcade"}, {"Character", "Brannoc"}}));
    ASSERT_TRUE(Analytics::SendEvent("Empty"));

    const std::vector<engine::Json> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].at("payload"), engine::Json::parse(R"({"Mode":"Survival"})"));
    EXPECT_EQ(events[1].at("time"), "2026-12-26T09:31:45.0000000Z");
    EXPECT_EQ(events[1].at("payload").at("Character"), "Brannoc");
    EXPECT_EQ(events[2].at("event"), "Empty");
    // An event sent without a payload still carries an empty object, not null and not a missing
    // key.
    EXPECT_TRUE(events[2].at("payload").is_object());
    EXPECT_TRUE(events[2].at("payload").empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(AnalyticsTest, ALineLeftUnfinishedByACrashIsNotJoinedToTheNextEvent) {
    // The temporary stream closes at the end of this statement, so the torn text, which has no
    // newline, is on disk before the next event is sent.
    std::ofstream(File(), std::ios::binary) << "{\"event\":\"Cut";
    ASSERT_TRUE(Analytics::SendEvent("CombatStart", {{"Mode", "Practice"}}));

    // Events() would try to parse the torn first line, so the raw lines are split here and only
    // the second is parsed.
    const std::vector<std::string> lines = Lines(ReadFile(File()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"event\":\"Cut");
    EXPECT_EQ(engine::Json::parse(lines[1]).at("payload").at("Mode"), "Practice");
}

TEST_F(AnalyticsTest, AFailedWriteIsLoggedAndReportedAndTheNextEventStillGoesOut) {
    std::filesystem::create_directory(File());  // cannot be opened as a file, whoever runs the test

    EXPECT_FALSE(Analytics::SendEvent("CombatStart", {{"Mode", "Story"}}));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "[Analytics] The event \"CombatStart\" could not be written"));

    // With the directory gone the same call succeeds, so one failure does not block later events.
    // The count of one shows that the failed event was not kept and written afterwards.
    std::filesystem::remove(File());
    EXPECT_TRUE(Analytics::SendEvent("CombatStart", {{"Mode", "Story"}}));
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(AnalyticsTest, AnEventWithoutANameIsDroppedWithAnError) {
    EXPECT_FALSE(Analytics::SendEvent("", {{"Mode", "Story"}}));
    // The event is refused before the file is created, not written with an empty name.
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "without a name"));
}

TEST_F(AnalyticsTest, TextsThatAreNotUtf8AndFloatsThatAreNotNumbersStillMakeAValidLine) {
    // The bytes 0xFF and 0xFE never occur in UTF-8, and each comes back as U+FFFD, the bytes EF BF
    // BD. JSON has no form for NaN or infinity, so both become null.
    const AnalyticsPayload payload{{"name", std::string("Bad\xff")},
                                   {"ratio", std::numeric_limits<float>::quiet_NaN()},
                                   {"far", std::numeric_limits<double>::infinity()}};
    ASSERT_TRUE(Analytics::SendEvent("Odd\xfe", payload));

    const engine::Json event = Events().at(0);
    EXPECT_EQ(event.at("event"), "Odd\xEF\xBF\xBD");
    EXPECT_EQ(event.at("payload").at("name"), "Bad\xEF\xBF\xBD");
    EXPECT_TRUE(event.at("payload").at("ratio").is_null());
    EXPECT_TRUE(event.at("payload").at("far").is_null());
}

TEST_F(AnalyticsTest, AKeyGivenTwiceKeepsItsPlaceAndItsLastValue) {
    ASSERT_TRUE(Analytics::SendEvent("CombatStart", {{"Mode", "Story"}, {"Chapter", 1}, {"Mode", "Arcade"}}));
    // The dumped text shows order as well as values: three pairs go in and two members come out,
    // with Mode still first but holding the later "Arcade".
    EXPECT_EQ(Events().at(0).at("payload").dump(), R"({"Mode":"Arcade","Chapter":1})");
}

TEST(AnalyticsOfAnEngine, WritesToThatEnginesDirectoryWithThatEnginesClock) {
    testsupport::LogCapture log(true);  // the second engine warns that it replaces the first
    testsupport::TestEngine first;
    first.SetClock(std::make_unique<engine::ManualSystemClock>(
        utility::DateTime(2026, 12, 26, 9, 30, 15, utility::DateTimeKind::Utc)));
    testsupport::TestEngine second;  // the current engine from here on
    // The service is taken from the first engine although the second is current. Its file and time
    // must come from the first, while the static FilePath() follows the current engine.
    Analytics& analytics = first.Service<Analytics>();
    EXPECT_EQ(analytics.File(), first.DataDirectory() / Analytics::FileName);
    ASSERT_TRUE(analytics.Send("CombatStart", {{"Mode", "Versus"}}));
    const std::vector<std::string> lines = Lines(ReadFile(analytics.File()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(engine::Json::parse(lines[0]).at("time"), "2026-12-26T09:30:15.0000000Z");
    EXPECT_FALSE(std::filesystem::exists(second.DataDirectory() / Analytics::FileName));
    EXPECT_EQ(Analytics::FilePath(), second.DataDirectory() / Analytics::FileName);
}

TEST(AnalyticsWithoutEngine, AnEventIsDroppedWithAnError) {
    // An engine left running by another test would make the checks below meaningless, so the test
    // stops here if there is one.
    ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
    testsupport::LogCapture log(true);
    EXPECT_TRUE(Analytics::FilePath().empty());
    EXPECT_FALSE(Analytics::SendEvent("CombatStart"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no engine is running"));
}

}  // namespace
