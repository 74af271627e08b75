/*
 * Runs the game headless on a temporary data directory with the launcher script, then checks the
 * exit code, the order of scene loads in the error stream and the dumped timer text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/GameProcess.h"
#include "testsupport/TestEngine.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

std::filesystem::path ScriptPath(const char* name) {
    // The first parent_path drops the file name and leaves app/tests; the next two climb through
    // app to the root that holds scripts.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / name;
}

// The developer launcher takes the logo's place after a normal start-up and starts the pairing
// the script picks; the timer of the running fight is in the dump.
TEST(DevFightRun, TheLauncherScriptStartsAVersusFightAfterTheStartUp) {
    testsupport::TempDirectory data("fendrel-dev-fight");
    apptest::UseLoopbackTimeServer(data.path());
    const GameRun run = RunGame({"--headless", "--language", "en", "--offline", "--dev-fight", "--data-dir",
                                 data.path().string(), "--script", ScriptPath("dev-fight.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_NE(run.Output().find("commands passed"), std::string::npos) << run.Output();
    const std::size_t preloader = run.err.find("Scene loaded: Preloader (build index 0)");
    const std::size_t logo = run.err.find("Scene loaded: Logo (build index 1)");
    const std::size_t launcher = run.err.find("Scene loaded: DevFightLauncher (build index 10)");
    const std::size_t fight = run.err.find("Scene loaded: FendrelTrainingRoom (build index 5)");
    // Needed before the comparisons: find returns npos, the largest size_t, for a missing scene.
    // With the fight known to be found, a missing earlier scene fails its "less than" check
    // instead of slipping through.
    ASSERT_NE(fight, std::string::npos) << run.err;
    EXPECT_LT(preloader, logo);
    EXPECT_LT(logo, launcher);
    EXPECT_LT(launcher, fight);
    EXPECT_EQ(run.err.find("Scene loaded: MainMenu"), std::string::npos) << "the launcher replaces the menu";
    EXPECT_NE(run.Output().find("text FightEngine/BattleGUI/Timer"), std::string::npos) << run.Output();
}

}  // namespace
