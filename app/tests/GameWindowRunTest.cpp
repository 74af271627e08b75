#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The width, height, bit depth and colour type of a PNG file's header.
struct PngHeader {
    std::uint32_t width = 0, height = 0;
    int depth = 0, colourType = -1;
};
PngHeader ReadPngHeader(const std::filesystem::path& file) {
    PngHeader header;
    const auto bytes = testsupport::FileBytes(file);
    if (!bytes || bytes->size() < 26) return header;
    auto word = [&](size_t at) {
        return (std::uint32_t{(*bytes)[at]} << 24) | (std::uint32_t{(*bytes)[at + 1]} << 16) |
               (std::uint32_t{(*bytes)[at + 2]} << 8) | std::uint32_t{(*bytes)[at + 3]};
    };
    header.width = word(16);
    header.height = word(20);
    header.depth = (*bytes)[24];
    header.colourType = (*bytes)[25];
    return header;
}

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

TEST_F(GameWindowRun, AScriptsScreenshotIsThe24BitScreenOfAHeadlessGame) {
    const std::filesystem::path shot = data.path() / "shot.png";
    const std::filesystem::path script = data.path() / "shot.script";
    std::ofstream(script) << "wait 1\nscreenshot \"" << shot.string() << "\"\n";
    const GameRun run =
        RunGame({"--headless", "--data-dir", data.path().string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    const PngHeader header = ReadPngHeader(shot);
    EXPECT_EQ(header.width, 1920u);
    EXPECT_EQ(header.height, 1080u);
    EXPECT_EQ(header.depth, 8);
    EXPECT_EQ(header.colourType, 2);  // RGB, no alpha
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
