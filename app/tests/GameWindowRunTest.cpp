#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/GameProcess.h"
#include "framework/storage/backends/SaveReader.h"
#include "testsupport/TestEngine.h"
#include "testsupport/XvfbServer.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

class GameWindowRun : public ::testing::Test {
protected:
    GameWindowRun() { apptest::UseLoopbackTimeServer(data.path()); }
    testsupport::TempDirectory data{"fendrel-window"};
};

TEST_F(GameWindowRun, WithoutADisplayTheGameSaysSoInOneLineAndRunsWithoutAWindow) {
    apptest::GameProcess::Options options;
    options.environment = {"DISPLAY", "WAYLAND_DISPLAY"};
    const GameRun run = RunGame({"--data-dir", data.path().string(), "--seconds", "0.5"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_NE(
        run.err.find("No window (no display (DISPLAY is not set)): the game runs without one on the real "
                     "clock.\n"),
        std::string::npos)
        << run.err;
}

TEST_F(GameWindowRun, AWindowedGameOnADisplayRunsAndQuitsSavingTheRecord) {
    testsupport::XvfbServer server;
    if (!server.Running()) GTEST_SKIP() << server.Problem();
    apptest::GameProcess::Options options;
    options.environment = {"DISPLAY=" + server.Display(), "WAYLAND_DISPLAY"};
    const GameRun run =
        RunGame({"--data-dir", data.path().string(), "--seconds", "3", "--window-size", "640x360"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_EQ(run.err.find("No window"), std::string::npos) << run.err;
    EXPECT_TRUE(VorquelEntity::SaveReader::Read(data.path()).Ok()) << run.err;
}

}  // namespace
