#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/GameProcess.h"
#include "platform/engine/Json.h"
#include "testsupport/TestEngine.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

// One value of the saved record, by its JSON pointer, as the flow must leave it.
struct SavedValue {
    std::string pointer;
    engine::Json expected;
};

// One "CombatStart" count of the analytics file, by play mode.
struct FightsStarted {
    std::string mode;
    int count = 0;
};

// A flow played from the splash screen by one script of scripts/flows/ on a fresh data directory,
// and what the record saved at its end must hold (`game --print-save`).
struct FlowCase {
    const char* name;
    const char* script;
    std::vector<std::string> settings;  // game --set before the run
    std::vector<SavedValue> saved;
    std::vector<FightsStarted> fights;
};

std::filesystem::path FlowScript(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / "flows" /
           (name + ".script");
}

int FightsOfMode(const std::filesystem::path& dataDirectory, const std::string& mode) {
    std::ifstream in(dataDirectory / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        const auto parsed = engine::ParseJson(line);
        if (parsed && parsed->value("event", std::string()) == "CombatStart" &&
            (*parsed)["payload"].value("Mode", std::string()) == mode)
            ++count;
    }
    return count;
}

class FlowScripts : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowScripts, PlayFromTheSplashScreenAndLeaveTheRecordSaved) {
    const FlowCase& flow = GetParam();
    testsupport::TempDirectory data("fendrel-flow");
    apptest::UseLoopbackTimeServer(data.path());
    if (!flow.settings.empty()) {
        std::vector<std::string> set{"--data-dir", data.path().string()};
        for (const std::string& setting : flow.settings) {
            set.push_back("--set");
            set.push_back(setting);
        }
        const GameRun stored = RunGame(set);
        ASSERT_EQ(stored.exitCode, 0) << stored.Output();
    }
    const GameRun run = RunGame({"--headless", "--offline", "--language", "en", "--seed", "1", "--data-dir",
                                 data.path().string(), "--script", FlowScript(flow.script).string()});
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_NE(run.out.find("commands passed"), std::string::npos) << run.Output();

    const GameRun printed = RunGame({"--print-save", "--data-dir", data.path().string()});
    ASSERT_EQ(printed.exitCode, 0) << printed.Output();
    const auto record = engine::ParseJson(printed.out);
    ASSERT_TRUE(record.Ok()) << record.Error() << "\n" << printed.out;
    for (const SavedValue& value : flow.saved) {
        const engine::Json::json_pointer pointer(value.pointer);
        ASSERT_TRUE(record->contains(pointer)) << value.pointer << " in " << printed.out;
        EXPECT_EQ((*record)[pointer], value.expected) << value.pointer;
    }
    for (const FightsStarted& fights : flow.fights)
        EXPECT_EQ(FightsOfMode(data.path(), fights.mode), fights.count) << fights.mode;
}

INSTANTIATE_TEST_SUITE_P(
    Flows, FlowScripts,
    ::testing::Values(
        FlowCase{"VersusWon",
                 "versus-won",
                 {"FightEngine.Player1Computer=1", "FightEngine.Difficulty=0"},
                 {{"/unlockedCharacters/0/experiencePoints", 20}, {"/unlockedCharacters/0/level", 0}},
                 {{"Arcade", 1}}},
        FlowCase{"VersusLost",
                 "versus-lost",
                 {},
                 {{"/unlockedCharacters/0/experiencePoints", 0}, {"/unlockedCharacters/0/level", 0}},
                 {{"Arcade", 1}}},
        FlowCase{"Practice",
                 "practice",
                 {},
                 {{"/unlockedCharacters/0/experiencePoints", 0}},
                 {{"Practice", 1}, {"Arcade", 0}}},
        FlowCase{"SurvivalUntilGameOver",
                 "survival",
                 {},
                 {{"/currentEnergy", 8}, {"/unlockedCharacters/0/experiencePoints", 0}},
                 {{"Survival", 3}}},
        FlowCase{"Shop", "shop", {}, {{"/gems", 850}, {"/lifeCapsules", 1}, {"/plutoniumCapsules", 3}}, {}},
        FlowCase{"StoryChapterOne",
                 "story-chapter1",
                 {"FightEngine.Player1Computer=1", "FightEngine.Difficulty=0"},
                 {{"/chapterProgresses/0/identifier", 1},
                  {"/chapterProgresses/0/isCompleted", true},
                  {"/collectedStoryRewards", engine::Json::array({102})},
                  {"/currentChapterIdentifier", -1},
                  {"/previousChapterIdentifier", 1},
                  {"/currentChapterTeam/memberIdentifiers", engine::Json::array({1, 17, 19})}},
                 {{"Story", 5}}},
        FlowCase{"StoryAllChaptersToTheVictory",
                 "story-all-chapters",
                 {"FightEngine.Player1Computer=1", "FightEngine.Difficulty=0"},
                 {{"/prestige", 1},
                  {"/chapterProgresses", engine::Json::array()},
                  {"/collectedStoryRewards", engine::Json::array()},
                  {"/currentChapterIdentifier", -1}},
                 {{"Story", 42}}},
        FlowCase{"NoEnergy", "no-energy", {}, {{"/currentEnergy", 0}}, {{"Arcade", 0}}},
        FlowCase{"Training",
                 "training",
                 {},
                 {{"/gems", 550},
                  {"/trainingCharacterIdentifier", -1},
                  {"/unlockedCharacters/0/identifier", 1},
                  {"/unlockedCharacters/0/level", 1}},
                 {}},
        FlowCase{
            "HeroUnlock", "hero-unlock", {}, {{"/gems", 300}, {"/unlockedCharacters/3/identifier", 0}}, {}},
        FlowCase{
            "Settings", "settings", {}, {{"/language", "es"}, {"/soundOn", false}, {"/musicOn", true}}, {}},
        FlowCase{"DailyReward", "daily-reward", {}, {{"/gems", 200}}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
