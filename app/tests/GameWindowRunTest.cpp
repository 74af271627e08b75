#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/GameProcess.h"
#include "framework/storage/backends/SaveReader.h"
#include "platform/window/UiRenderer.h"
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

// Whether a screen pixel is within a few steps of a colour.
bool Near(testsupport::ScreenImage::Pixel pixel, engine::Color color) {
    auto near = [](std::uint8_t channel, float value) {
        return std::abs(channel - std::lround(value * 255)) <= 4;
    };
    return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
}

// Reads the display until it shows what is awaited. The game runs on the real clock, so this
// waits in real time: the bound only keeps a broken game from hanging the suite.
bool WaitForScreen(const testsupport::XvfbServer& server,
                   const std::function<bool(const testsupport::ScreenImage&)>& shown) {
    for (int attempt = 0; attempt < 1500; ++attempt) {
        if (const auto screen = server.Screen(); screen && shown(*screen)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The pixels of a screen area brighter than a level on every channel.
int LitPixels(const testsupport::ScreenImage& screen, int x0, int y0, int x1, int y1, int level) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto pixel = screen.At(x, y);
            if (pixel.r > level && pixel.g > level && pixel.b > level) ++count;
        }
    return count;
}

// The game as `scripts/play` starts it on a display, watched on the display's own screen and
// played with its mouse: the logo's warning, the splash, and a tap to the home screen.
TEST_F(GameWindowRun, OnADisplayThePlayerSeesTheLogoThenTheSplashAndATapOpensTheHomeScreen) {
    testsupport::XvfbServer server;
    if (!server.Running()) GTEST_SKIP() << server.Problem();
    apptest::GameProcess::Options options;
    options.environment = {"DISPLAY=" + server.Display(), "WAYLAND_DISPLAY"};
    apptest::GameProcess game({"--data-dir", data.path().string(), "--offline", "--language", "en",
                               "--seconds", "120", "--window-size", "1280x720"},
                              options);
    ASSERT_TRUE(game.WaitForOutput("Scene loaded: Logo (build index 1)")) << game.Finish().Output();
    // The warning fades in over the black screen, across its middle.
    EXPECT_TRUE(WaitForScreen(server, [](const testsupport::ScreenImage& screen) {
        return LitPixels(screen, 100, 300, 1180, 420, 50) > 500 &&
               LitPixels(screen, 0, 500, 1280, 720, 50) == 0;
    })) << "no warning on the logo's screen";
    ASSERT_TRUE(game.WaitForOutput("Scene loaded: MainMenu (build index 2)")) << game.Finish().Output();
    // The splash's background fills the window and its title is written across it.
    const engine::Color splash = window::UiRenderer::PanelColorOf("UI/Splash/Background");
    EXPECT_TRUE(WaitForScreen(server, [&](const testsupport::ScreenImage& screen) {
        return Near(screen.At(40, 40), splash) && Near(screen.At(1240, 680), splash) &&
               LitPixels(screen, 400, 220, 880, 330, 220) > 1000;
    })) << "no splash";
    // A tap anywhere starts: the home screen's Story button shows where its rectangle is
    // (320 x 110 canvas units at (-540, 60) from the middle, two thirds of that on the window).
    if (!server.Click(640, 360)) GTEST_SKIP() << server.InputProblem();
    const engine::Color button = window::UiRenderer::PanelColorOf("UI/ButtonFrame");
    EXPECT_TRUE(WaitForScreen(server, [&](const testsupport::ScreenImage& screen) {
        return Near(screen.At(185, 295), button) && Near(screen.At(373, 345), button) &&
               !Near(screen.At(40, 360), splash);
    })) << "the tap did not open the home screen";
    game.Signal(SIGTERM);
    const GameRun run = game.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_TRUE(VorquelEntity::SaveReader::Read(data.path()).Ok()) << run.err;
}

}  // namespace
