/*
 * Checks how KEY=VALUE texts become typed settings in a SettingsStore, and how the table of known
 * settings is listed. The parsing cases need no store; the fixture tests apply and list settings
 * against a store in a temporary directory; the last tests run the game executable with --set and
 * --settings and look at its exit code, output and settings file. Between them, one test runs the
 * game's start-up in process, records each key and kind asked of the store, and holds those reads
 * against the table. Error texts are compared literally, in whole or in part, so rewording a
 * message means changing the expectations here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/GameSettings.h"
#include "app/tests/GameProcess.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "platform/engine/SettingsStore.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameRun;
using apptest::RunGame;
using engine::SettingsStore;

// One text and its expected outcome: with a value the text must parse to it, without one it must
// be refused with exactly the given error.
struct AssignmentCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and hold
    // only letters, digits and underscores.
    const char* name;
    std::string text;
    std::optional<SettingsStore::Value> value;  // none: refused
    // Looked at only when value is empty; accepted cases leave it blank.
    std::string error;
};

class SettingAssignments : public ::testing::TestWithParam<AssignmentCase> {};

TEST_P(SettingAssignments, AreTypedByTheSettingsKind) {
    const utility::Result<app::SettingAssignment> parsed = app::ParseSettingAssignment(GetParam().text);
    if (GetParam().value) {
        // An ASSERT, because the lines below dereference the result, which holds an assignment
        // only on success.
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(parsed->key, GetParam().text.substr(0, GetParam().text.find('=')));
        EXPECT_EQ(parsed->value, *GetParam().value);
    } else {
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.Error(), GetParam().error);
    }
}

// Besides the plain kinds, the cases pin the edges: an empty text passes for one string setting
// and is refused for another, a port has a narrower range than other ints, and a family accepts a
// key such as "rateme" after its prefix but not the bare prefix. 12.5 has an exact binary form, so
// the float can be compared for equality.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingAssignments,
    ::testing::Values(
        AssignmentCase{"Int", "authmode=1", SettingsStore::Value(1), ""},
        AssignmentCase{"Float", "AssetBundleDownloadTimeout=12.5", SettingsStore::Value(12.5f), ""},
        AssignmentCase{"Text", "TimeManager.timeServerHost=time.example.org",
                       SettingsStore::Value(std::string("time.example.org")), ""},
        AssignmentCase{"TextWithAnEqualsSign", "VorquelworksServer.LoadingUrl=http://h/load?a=b",
                       SettingsStore::Value(std::string("http://h/load?a=b")), ""},
        AssignmentCase{"EmptyTextWhereAllowed",
                       "GamesServices.CloudDirectory=", SettingsStore::Value(std::string()), ""},
        AssignmentCase{"AKeyOfAFamily", "PopupManager.OneTimePopups.rateme=1", SettingsStore::Value(1), ""},
        AssignmentCase{
            "IntGivenAFraction", "authmode=1.5", std::nullopt,
            "--set authmode: an int setting needs a whole number from -2147483648 to 2147483647, not "
            "'1.5'"},
        AssignmentCase{
            "IntGivenAWord", "authmode=cloud", std::nullopt,
            "--set authmode: an int setting needs a whole number from -2147483648 to 2147483647, not "
            "'cloud'"},
        AssignmentCase{
            "FloatGivenNaN", "FightManager.PreparationTimeout=nan", std::nullopt,
            "--set FightManager.PreparationTimeout: a float setting needs a number from 0.001 to 86400, "
            "not 'nan'"},
        AssignmentCase{
            "PortOutOfRange", "TimeManager.timeServerPort=0", std::nullopt,
            "--set TimeManager.timeServerPort: an int setting needs a whole number from 1 to 65535, not "
            "'0'"},
        AssignmentCase{"EmptyServer", "TimeManager.timeServerHost=", std::nullopt,
                       "--set TimeManager.timeServerHost: a string setting needs a text that is not empty"},
        AssignmentCase{"UnknownKey", "Volume=3", std::nullopt,
                       "--set Volume: the game has no such setting (game --settings lists them)"},
        AssignmentCase{
            "TheFamilyItself", "PopupManager.OneTimePopups.=1", std::nullopt,
            "--set PopupManager.OneTimePopups.: the game has no such setting (game --settings lists "
            "them)"},
        AssignmentCase{"NoEqualsSign", "authmode", std::nullopt, "--set needs KEY=VALUE, not 'authmode'"},
        AssignmentCase{"NoKey", "=1", std::nullopt, "--set needs KEY=VALUE, not '=1'"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class SettingsFile : public ::testing::Test {
protected:
    testsupport::TempDirectory directory{"fendrel-settings"};
    // Built from the directory's path, so it has to stay declared after it; it is also destroyed
    // first, while the directory still exists.
    SettingsStore store{directory.path() / SettingsStore::FileName};
};

TEST_F(SettingsFile, OneWrongAssignmentStoresNone) {
    // The valid assignment comes first on purpose: code that stored each one as it was parsed
    // would leave authmode behind and fail the last check.
    const utility::Status applied =
        app::ApplySettings(store, {"authmode=1", "TimeManager.timeServerPort=http"});
    ASSERT_FALSE(applied.Ok());
    EXPECT_NE(applied.Error().find("TimeManager.timeServerPort"), std::string::npos);
    EXPECT_FALSE(store.HasKey("authmode"));
}

TEST_F(SettingsFile, TheListShowsValuesDefaultsAndWhatTheGameDoesNotRead) {
    ASSERT_TRUE(app::ApplySettings(store, {"authmode=1", "PopupManager.OneTimePopups.rateme=1"}).Ok());
    // This and the next value go straight into the store, past the parser, to get a string under a
    // float key and a key the table does not hold.
    ASSERT_TRUE(store.SetString("AssetBundleDownloadTimeout", "soon").Ok());
    ASSERT_TRUE(store.SetFloat("Old.Volume", 0.5f).Ok());
    const std::string list = app::ListSettings(&store);
    // Gives a key's row with its padding squeezed, or an empty string when there is none. The
    // newline before and the blank after the key keep it from matching a longer key or a mention
    // inside another row; the heading line ensures that even the first setting follows a newline.
    auto rowOf = [&](const std::string& key) {
        const size_t at = list.find("\n" + key + " ");
        if (at == std::string::npos) return std::string();
        // Skips the leading newline and stops before the next: with newlines at 10 and 30 it takes
        // 19 characters, 11 to 29. For a last row without a newline the length is too large and
        // substr cuts it at the end of the list.
        std::string row = list.substr(at + 1, list.find('\n', at + 1) - at - 1);
        // Columns are padded apart: one blank between words is enough to compare.
        std::string squeezed;
        // Keeps a blank only after a character that is not one, so leading blanks vanish and each
        // later run shrinks to one.
        for (const char c : row)
            if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
        return squeezed;
    };
    EXPECT_TRUE(list.starts_with("KEY")) << list;
    // The columns are key, kind, stored value and default: here 1 is stored over a default of 0. A
    // dash in the next row means nothing is stored.
    EXPECT_EQ(rowOf("authmode"), "authmode int 1 0");
    EXPECT_EQ(rowOf("TimeManager.timeServerPort"), "TimeManager.timeServerPort int - 123");
    EXPECT_EQ(rowOf("TimeManager.timeServerHost"), "TimeManager.timeServerHost string - \"pool.ntp.org\"");
    EXPECT_EQ(rowOf("AssetBundleDownloadTimeout"),
              "AssetBundleDownloadTimeout float \"soon\" (stored as string, so the default is used) 30");
    EXPECT_EQ(rowOf("PopupManager.OneTimePopups.rateme"), "PopupManager.OneTimePopups.rateme int 1 0");
    EXPECT_EQ(rowOf("Old.Volume"), "Old.Volume float 0.5 (not read by the game)");
    for (const app::GameSetting& setting : app::GameSettings())
        EXPECT_NE(list.find("\n" + setting.key + " "), std::string::npos) << setting.key;
}

// The game asks the store for a setting by key and kind: a start-up and a while of play ask for
// the ones they use, and each must be in the table, with the kind the game reads it as.
TEST(SettingsTable, HoldsEverySettingTheGameReadsWithItsKind) {
    testsupport::LogCapture log(true);
    // The kinds each key was read as. It lives outside the block below because the observer writes
    // to it by reference and the checks read it once the engine is gone.
    std::map<std::string, std::set<std::optional<app::SettingKind>>> reads;
    {
        engine::EngineOptions options;
        options.paceAsyncWork = true;
        options.asyncWaitPerFrame = 0.05;
        testsupport::TestEngine engine(options);
        content::RegisterAll();
        // Set before the first scene loads, so that start-up asks a closed loopback port for the
        // time and not the default server.
        ASSERT_TRUE(engine.Settings().SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1").Ok());
        ASSERT_TRUE(engine.Settings()
                        .SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort())
                        .Ok());
        // Installed before the first scene so that the earliest reads of start-up are recorded as
        // well.
        engine.Settings().SetReadObserver(
            [&reads](const std::string& key, std::optional<app::SettingKind> kind) {
                reads[key].insert(kind);
            });
        engine.LoadScene(0);
        engine.RunFor(40);
        // Shows that the run got as far as the menu; a start-up that stuck would read fewer
        // settings and leave the rest unchecked.
        EXPECT_EQ(engine.activeScene().buildIndex(), 2);  // start-up and the logo lead to the menu
        engine.Shutdown();
    }

    // Guards the loop below, which would pass without checking anything if no reads were recorded.
    EXPECT_GE(reads.size(), 5u) << "the start-up read hardly any settings";
    for (const auto& [key, kinds] : reads) {
        const app::GameSetting* setting = app::FindGameSetting(key);
        // Stops the test here because the kind is read through this pointer next.
        ASSERT_NE(setting, nullptr) << key << " is read but not in the table";
        for (const std::optional<app::SettingKind>& kind : kinds) {
            if (!kind) continue;  // HasKey asks for any kind
            EXPECT_EQ(*kind, setting->kind) << key << " is read as " << app::SettingKindName(*kind);
        }
    }
}

// ---- Through the game executable -------------------------------------------------------------

TEST(GameSetCommand, StoresEachSettingAndTheListShowsThem) {
    testsupport::TempDirectory data("fendrel-set");
    const GameRun set = RunGame({"--data-dir", data.path().string(), "--set", "authmode=1", "--set",
                                 "AssetBundleDownloadTimeout=12.5", "--settings"});
    ASSERT_EQ(set.exitCode, 0) << set.Output();
    EXPECT_NE(set.out.find("set authmode=1\nset AssetBundleDownloadTimeout=12.5\n"), std::string::npos)
        << set.out;
    EXPECT_NE(set.out.find("\nauthmode "), std::string::npos) << set.out;
    // No scene is loaded: the command stores, lists and ends without starting play.
    EXPECT_EQ(set.err.find("Scene loaded"), std::string::npos) << set.err;

    // Opens the file anew in this process, so the values must have reached the disk and not just
    // the command's output.
    SettingsStore stored(data.path() / SettingsStore::FileName);
    EXPECT_EQ(stored.GetInt("authmode"), 1);
    EXPECT_EQ(stored.GetFloat("AssetBundleDownloadTimeout"), 12.5f);
}

TEST(GameSetCommand, AValueOfTheWrongKindIsAnErrorAndNothingIsStored) {
    testsupport::TempDirectory data("fendrel-set");
    const GameRun set = RunGame({"--data-dir", data.path().string(), "--set", "authmode=1", "--set",
                                 "TimeManager.timeServerPort=ntp"});
    EXPECT_EQ(set.exitCode, 2) << set.Output();
    EXPECT_NE(set.err.find("game: --set TimeManager.timeServerPort: an int setting needs a whole number"),
              std::string::npos)
        << set.err;
    // Stricter than a missing key: the valid authmode before the wrong port must not even have
    // created the file.
    EXPECT_FALSE(fs::exists(data.path() / SettingsStore::FileName));
}

TEST(GameSetCommand, IsRefusedWhileAGameRunsThoughTheListIsNot) {
    testsupport::TempDirectory data("fendrel-set");
    apptest::UseLoopbackTimeServer(data.path());
    apptest::GameProcess running({"--headless", "--data-dir", data.path().string()});
    // Waits until the first game is under way; otherwise the second command could reach the data
    // directory before it and succeed.
    ASSERT_TRUE(running.WaitForOutput("Random seed"));
    const GameRun set = RunGame({"--data-dir", data.path().string(), "--set", "authmode=1"});
    // A directory in use gives exit code 1, unlike the 2 of a wrong value, so the two failures can
    // be told apart.
    EXPECT_EQ(set.exitCode, 1) << set.Output();
    EXPECT_NE(set.err.find("is in use by another game"), std::string::npos) << set.err;
    const GameRun listed = RunGame({"--data-dir", data.path().string(), "--settings"});
    EXPECT_EQ(listed.exitCode, 0) << listed.Output();
    EXPECT_NE(listed.out.find("\nTimeManager.timeServerHost "), std::string::npos) << listed.out;
}

}  // namespace
