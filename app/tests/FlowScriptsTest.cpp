#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/GameProcess.h"
#include "core/services/TimeManager.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Json.h"
#include "platform/services/games/CloudStore.h"
#include "platform/services/lan/NetworkDiscovery.h"
#include "testsupport/Network.h"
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
    // Played with the network the device reports (no --offline), every address of it on this
    // machine: what a flow needs that only comes online.
    bool online = false;
    // The record ends in the cloud: "authmode" is stored as 1 and the cloud saved game holds the
    // record, whose saved values are checked there too.
    bool savedInCloud = false;
};

// The saved game the cloud adapter keeps the record in.
constexpr const char* CloudSavedGameName = "FendrelSave";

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

// The setting's value as `game --settings` lists it ("KEY KIND VALUE DEFAULT"): the stored value,
// else ("-") the default; empty when it is not listed.
std::string ListedSetting(const std::filesystem::path& dataDirectory, const std::string& key) {
    const GameRun listed = RunGame({"--settings", "--data-dir", dataDirectory.string()});
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream columns(line);
        std::string name, kind, value, byDefault;
        if (columns >> name >> kind >> value >> byDefault && name == key)
            return value == "-" ? byDefault : value;
    }
    return {};
}

// Beside the time server UseLoopbackTimeServer sets, what a run with a network could reach goes to
// this machine: a name lookup asks a closed loopback port, and the LAN announcements go to
// 127.0.0.1. The bundles are read from the packed files (the default file:// address), the
// advertisements and the games services are stand-ins without a network of their own.
void KeepTheNetworkOnThisMachine(const std::filesystem::path& dataDirectory) {
    const GameRun stored =
        RunGame({"--data-dir", dataDirectory.string(), "--set",
                 std::string(core::TimeManager::NameServersKey) +
                     "=127.0.0.1:" + std::to_string(testsupport::ClosedUdpPort()),
                 "--set", std::string(services::NetworkDiscovery::BroadcastAddressKey) + "=127.0.0.1"});
    ASSERT_EQ(stored.exitCode, 0) << stored.Output();
    ASSERT_EQ(ListedSetting(dataDirectory, "AssetBundleBaseUri").rfind("\"file://", 0), 0U)
        << "the bundles would be downloaded";
}

// The record of the cloud's saved game, unscrambled with the data directory's device identifier
// as the cloud adapter scrambled it.
engine::Json CloudRecord(const std::filesystem::path& dataDirectory) {
    const services::CloudStore cloud(dataDirectory / "cloud");
    const services::CloudStore::ReadResult read = cloud.Read(CloudSavedGameName);
    if (!read) return {{"unreadable", read.Error()}};
    if (!*read) return {{"missing", cloud.PathOf(CloudSavedGameName).string()}};
    const utility::Result<std::string> device = engine::Application::ReadDeviceIdentifierFile(
        dataDirectory / engine::Application::DeviceIdentifierFileName);
    if (!device) return {{"no device identifier", device.Error()}};
    std::vector<std::byte> bytes;
    for (const std::uint8_t byte : (*read)->data) bytes.push_back(static_cast<std::byte>(byte));
    VorquelEntity::StorageAdapter::Encrypter(bytes, *device);
    const auto record =
        engine::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!record) return {{"does not decode", record.Error()}};
    return *record;
}

class FlowScripts : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowScripts, PlayFromTheSplashScreenAndLeaveTheRecordSaved) {
    const FlowCase& flow = GetParam();
    testsupport::TempDirectory data("fendrel-flow");
    apptest::UseLoopbackTimeServer(data.path());
    if (flow.online) KeepTheNetworkOnThisMachine(data.path());
    if (!flow.settings.empty()) {
        std::vector<std::string> set{"--data-dir", data.path().string()};
        for (const std::string& setting : flow.settings) {
            set.push_back("--set");
            set.push_back(setting);
        }
        const GameRun stored = RunGame(set);
        ASSERT_EQ(stored.exitCode, 0) << stored.Output();
    }
    std::vector<std::string> arguments{"--headless",
                                       "--language",
                                       "en",
                                       "--seed",
                                       "1",
                                       "--data-dir",
                                       data.path().string(),
                                       "--script",
                                       FlowScript(flow.script).string()};
    if (!flow.online) arguments.push_back("--offline");
    const GameRun run = RunGame(arguments);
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

    const std::string authMode = ListedSetting(data.path(), "authmode");
    if (!flow.savedInCloud) {
        EXPECT_EQ(authMode, "0") << "the record moved to the cloud";
        return;
    }
    EXPECT_EQ(authMode, "1");
    const engine::Json cloudRecord = CloudRecord(data.path());
    for (const SavedValue& value : flow.saved) {
        const engine::Json::json_pointer pointer(value.pointer);
        ASSERT_TRUE(cloudRecord.contains(pointer))
            << value.pointer << " in the cloud's " << cloudRecord.dump();
        EXPECT_EQ(cloudRecord[pointer], value.expected) << value.pointer << " in the cloud";
    }
    // The cloud holds the record the device held when it moved (the save times aside).
    engine::Json moved = *record;
    engine::Json kept = cloudRecord;
    moved.erase("timestampLast");
    kept.erase("timestampLast");
    EXPECT_EQ(kept, moved);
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
        FlowCase{"DailyReward", "daily-reward", {}, {{"/gems", 200}}, {}},
        FlowCase{"CloudOfferAccepted",
                 "cloud-offer",
                 {},
                 {{"/gems", 50}, {"/unlockedCharacters/0/identifier", 1}, {"/currentEnergy", 10}},
                 {{"Practice", 1}},
                 true,
                 true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
