/*
 * Runs the game through RunGame over a temporary data directory and judges it from outside, by its
 * exit code and the text it printed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/GameProcess.h"
#include "testsupport/TestEngine.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

// Climbs from app/tests/MainMenuRunTest.cpp through app/tests and app to the root of the source
// tree. The path is fixed at compile time, so the tree must still be there when the test runs.
std::filesystem::path MenuWalkScript() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" /
           "menu-walk.script";
}

// A fresh installation goes through start-up and the logo scene to the main menu's splash screen.
TEST(MainMenuRun, AFreshDataDirectoryReachesTheMainMenusSplashScreen) {
    testsupport::TempDirectory data("fendrel-menu-run");
    apptest::UseLoopbackTimeServer(data.path());
    const GameRun run = RunGame({"--headless", "--seconds", "15", "--language", "en", "--offline", "--dump",
                                 "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_NE(run.err.find("Scene loaded: MainMenu (build index 2)"), std::string::npos) << run.err;
    EXPECT_NE(run.Output().find("SplashScreen"), std::string::npos) << run.Output();
}

TEST(MainMenuRun, TheMenuWalkScriptTapsThroughTheMenusAndBack) {
    testsupport::TempDirectory data("fendrel-menu-walk");
    apptest::UseLoopbackTimeServer(data.path());
    const GameRun run = RunGame({"--headless", "--language", "en", "--offline", "--data-dir",
                                 data.path().string(), "--script", MenuWalkScript().string()});
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    // The search leaves out the number of commands, so the script can grow without a change here.
    EXPECT_NE(run.Output().find("commands passed"), std::string::npos) << run.Output();
}

}  // namespace
