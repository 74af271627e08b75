#include <gtest/gtest.h>

#include <string>

#include "core/model/PersistentData.h"
#include "platform/engine/Json.h"
#include "utility/DateTime.h"

using core::PersistentData;
using engine::Json;

namespace {

PersistentData NewRecord() {
    return PersistentData(utility::DateTime(2026, 12, 26, 9, 30, 0, utility::DateTimeKind::Utc));
}

Json Parse(const std::string& text) {
    auto json = engine::ParseJson(text);
    EXPECT_TRUE(json.Ok()) << text;
    return json.ValueOr(Json());
}

// The stored format: these exact keys, in this order, compact.
TEST(PersistentDataJson, ANewRecordWritesTheStoredFormat) {
    EXPECT_EQ(
        engine::DumpCompact(NewRecord().ToJson()),
        R"({"testData":null,"language":"en","musicOn":true,"soundOn":true,"rateMeUsed":false,"gems":50,)"
        R"("lifeCapsules":0,"plutoniumCapsules":0,"currentEnergy":10,"secondsToRechargeEnergy":0,)"
        R"("timestampLast":1798277400000,"timestampOfLastDailyReward":946684800000,)"
        R"("unlockedCharacters":[{"identifier":1,"level":0,"experiencePoints":0},)"
        R"({"identifier":17,"level":0,"experiencePoints":0},{"identifier":19,"level":0,"experiencePoints":0}],)"
        R"("trainingCharacterIdentifier":-1,"timestampToCompleteTraining":0,"previousChapterIdentifier":0,)"
        R"("currentChapterIdentifier":-1,"currentChapterTraversedNodes":[],)"
        R"("currentChapterTeam":{"memberIdentifiers":[],"memberHealthRatios":[]},"chapterProgresses":[],)"
        R"("collectedStoryRewards":[],"prestige":0,"interstitialsOff":false})");
}

TEST(PersistentDataJson, NestedRecordsAndFloatsWriteTheirShortestForm) {
    PersistentData data = NewRecord();
    data.currentChapterTeam.memberIdentifiers = {4, 9};
    data.currentChapterTeam.memberHealthRatios = {0.1f, 1.0f};
    data.chapterProgresses = {{2, true, 0.3f}};
    const Json json = data.ToJson();
    EXPECT_EQ(engine::DumpCompact(json["currentChapterTeam"]),
              R"({"memberIdentifiers":[4,9],"memberHealthRatios":[0.1,1.0]})");
    EXPECT_EQ(engine::DumpCompact(json["chapterProgresses"]),
              R"([{"identifier":2,"isCompleted":true,"completionRatio":0.3}])");
}

TEST(PersistentDataJson, AFilledRecordReadsBackEqual) {
    PersistentData data = NewRecord();
    data.testData = "probe";
    data.language = "es";
    data.musicOn = false;
    data.rateMeUsed = true;
    data.gems = 2147483647;
    data.lifeCapsules = 3;
    data.plutoniumCapsules = 4;
    data.currentEnergy = 25;
    data.secondsToRechargeEnergy = 599;
    data.timestampLast = 9007199254740993;  // beyond a double's exact integers: must stay an integer
    data.UnlockCharacter(42, 5);
    data.unlockedCharacters[0].experiencePoints = 1234;
    data.trainingCharacterIdentifier = 42;
    data.timestampToCompleteTraining = -5;
    data.previousChapterIdentifier = 2;
    data.currentChapterIdentifier = 3;
    data.currentChapterTraversedNodes = {1, 2, 3};
    data.currentChapterTeam.memberIdentifiers = {1, 17, 19};
    data.currentChapterTeam.memberHealthRatios = {0.333333343f, 0.0f, 1.0f};
    data.chapterProgresses = {{1, true, 1.0f}, {2, false, 0.1f}};
    data.collectedStoryRewards = {7};
    data.prestige = 2;
    data.interstitialsOff = true;

    const Json reread = Parse(engine::DumpCompact(data.ToJson()));
    EXPECT_EQ(PersistentData::FromJson(reread), data);
}

TEST(PersistentDataJson, MissingFieldsReadAsEmptyZeroOrFalse) {
    const PersistentData data = PersistentData::FromJson(Json::object());
    EXPECT_FALSE(data.testData.has_value());
    EXPECT_EQ(data.language, "en");
    EXPECT_FALSE(data.musicOn);
    EXPECT_FALSE(data.soundOn);
    EXPECT_EQ(data.gems, 0);
    EXPECT_EQ(data.currentEnergy, 0);
    EXPECT_EQ(data.timestampLast, 0);
    EXPECT_EQ(data.timestampOfLastDailyReward, 0);
    EXPECT_EQ(data.trainingCharacterIdentifier, 0);
    EXPECT_EQ(data.currentChapterIdentifier, 0);
    EXPECT_TRUE(data.unlockedCharacters.empty());
    EXPECT_TRUE(data.currentChapterTraversedNodes.empty());
    EXPECT_TRUE(data.currentChapterTeam.memberIdentifiers.empty());
    EXPECT_TRUE(data.currentChapterTeam.memberHealthRatios.empty());
    EXPECT_TRUE(data.chapterProgresses.empty());
    EXPECT_TRUE(data.collectedStoryRewards.empty());
    EXPECT_FALSE(data.interstitialsOff);
}

TEST(PersistentDataJson, NullsReadAsMissingAndUnknownKeysAreIgnored) {
    const PersistentData data = PersistentData::FromJson(
        Parse(R"({"gems":12,"unlockedCharacters":null,"currentChapterTeam":null,"futureField":[1,{"a":2}],)"
              R"("chapterProgresses":[{"identifier":4,"extra":true}],"language":null,)"
              R"("currentChapterTeam":{"memberIdentifiers":[3]}})"));
    EXPECT_EQ(data.gems, 12);
    EXPECT_TRUE(data.unlockedCharacters.empty());
    EXPECT_EQ(data.language, "en");
    EXPECT_EQ(data.currentChapterTeam.memberIdentifiers, std::vector<std::int32_t>{3});
    EXPECT_TRUE(data.currentChapterTeam.memberHealthRatios.empty());
    ASSERT_EQ(data.chapterProgresses.size(), 1u);
    EXPECT_EQ(data.chapterProgresses[0], core::PersistentStoryChapterProgress(4, false, 0.0f));
}

TEST(PersistentDataJson, AWrongFieldIsNamedWithItsPlaceInTheRecord) {
    const Json json = Parse(R"({"unlockedCharacters":[{},{},{"level":"5"}]})");
    try {
        (void)PersistentData::FromJson(json);
        FAIL() << "a hero level given as text was read";
    } catch (const engine::JsonDecodeError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Field 'unlockedCharacters[2].level' should be int32, not a string");
    }
}

struct BadRecordCase {
    const char* name;
    const char* json;
};

class PersistentDataBadRecord : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(PersistentDataBadRecord, IsAFailedDecode) {
    const Json json = Parse(GetParam().json);
    EXPECT_THROW(PersistentData::FromJson(json), engine::JsonDecodeError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentDataBadRecord,
    ::testing::Values(BadRecordCase{"NotAnObject", "[1,2]"}, BadRecordCase{"ANumber", "42"},
                      BadRecordCase{"GemsAsText", R"({"gems":"50"})"},
                      BadRecordCase{"GemsBeyondInt32", R"({"gems":3000000000})"},
                      BadRecordCase{"GemsWithAFraction", R"({"gems":1.5})"},
                      BadRecordCase{"FlagAsNumber", R"({"musicOn":1})"},
                      BadRecordCase{"LanguageAsNumber", R"({"language":7})"},
                      BadRecordCase{"TestDataAsObject", R"({"testData":{}})"},
                      BadRecordCase{"HeroesAsObject", R"({"unlockedCharacters":{}})"},
                      BadRecordCase{"HeroAsNumber", R"({"unlockedCharacters":[1]})"},
                      BadRecordCase{"HeroAsNull", R"({"unlockedCharacters":[null]})"},
                      BadRecordCase{"HeroLevelAsText", R"({"unlockedCharacters":[{"level":"5"}]})"},
                      BadRecordCase{"NodesWithText", R"({"currentChapterTraversedNodes":[1,"2"]})"},
                      BadRecordCase{"TeamAsArray", R"({"currentChapterTeam":[]})"},
                      BadRecordCase{"HealthAsText", R"({"currentChapterTeam":{"memberHealthRatios":["x"]}})"},
                      BadRecordCase{"ProgressRatioAsBool",
                                    R"({"chapterProgresses":[{"completionRatio":true}]})"},
                      BadRecordCase{"TimestampBeyondInt64", R"({"timestampLast":1e300})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
