#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/tests/GameProcess.h"
#include "app/tests/ShippedMenus.h"
#include "content/Scenes.h"
#include "content/fight/FightScene.h"
#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "framework/storage/backends/SaveReader.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/window/FightPainter.h"
#include "platform/window/FrameDrawer.h"
#include "platform/window/UiRenderer.h"
#include "testsupport/Network.h"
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

// One control the player presses on the way to a fight, where the renderer lays it out on a
// 1280 x 720 window, and what its screen shows, once it stands, at the inside corners of the
// controls pressed so far (this one last): points that tell each screen from the one before.
struct MenuStep {
    std::string path;
    int x = 0, y = 0;  // the middle of the control
    struct Mark {
        int x = 0, y = 0;
        window::Picture::Pixel shown;
    };
    std::vector<Mark> marks;
};

// The menus walked in this process, by script lines, as the player will walk them in the window:
// the shipped scenes over a new record, offline, drawn off screen at the window's size.
class MenuWalk {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    MenuWalk() { apptest::PrepareShippedMenusOffline(engine); }

    // Runs script lines; their output when one fails.
    utility::Status Run(const std::string& script) {
        std::ostringstream out;
        app::ScriptRunner runner(engine, out, out);
        runner.LoadText("walk.script", script);
        if (runner.Run() != 0) return utility::Fail(out.str());
        return {};
    }
    // The control at a path on the screen that stands now, with the marks of that screen.
    utility::Status Note(const std::string& path) {
        frame.Render(engine);
        const window::Picture picture = frame.Capture();
        const engine::GameObject* object = driver.Find(path);
        const window::UiElement* element = object ? frame.Layout().ElementOf(*object) : nullptr;
        if (!element || element->box.width < 20) return utility::Fail("no control laid out at " + path);
        const window::ScreenBox& box = element->box;
        MenuStep step{
            path, static_cast<int>(box.x + box.width / 2), static_cast<int>(box.y + box.height / 2), {}};
        corners.emplace_back(static_cast<int>(box.x + 12), static_cast<int>(box.y + 12));
        for (const auto& [x, y] : corners) step.marks.push_back({x, y, picture.At(x, y)});
        steps.push_back(std::move(step));
        return {};
    }

    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    window::OffscreenFrame frame{Width, Height};
    std::vector<std::pair<int, int>> corners;
    std::vector<MenuStep> steps;
};

// The horizontal middle of a hero's fighter on a fight's screen: of the pixels in its colour, lit
// as the floor at the bottom middle shows the stage's light, over the lower two thirds of the
// screen. Negative when fewer than a handful show, or no lit floor lies there (the fight is not
// drawn yet, or it fades).
double HeroMiddle(const testsupport::ScreenImage& screen, const std::string& hero) {
    const auto floor = screen.At(screen.width / 2, screen.height - 8);
    const engine::Color& unlit = window::FightPainter::FloorColor;
    // The stage's light is never below 0.55 on a channel.
    const float light[3] = {floor.r / 255.0f / unlit.r, floor.g / 255.0f / unlit.g,
                            floor.b / 255.0f / unlit.b};
    for (const float channel : light)
        if (channel < 0.5f || channel > 1.05f) return -1;
    const engine::Color paint = window::FightPainter::HeroColorOf(hero);
    const int body[3] = {static_cast<int>(std::lround(paint.r * light[0] * 255)),
                         static_cast<int>(std::lround(paint.g * light[1] * 255)),
                         static_cast<int>(std::lround(paint.b * light[2] * 255))};
    double sum = 0;
    int count = 0;
    for (int y = screen.height / 3; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const auto pixel = screen.At(x, y);
            if (std::abs(pixel.r - body[0]) <= 6 && std::abs(pixel.g - body[1]) <= 6 &&
                std::abs(pixel.b - body[2]) <= 6) {
                sum += x;
                ++count;
            }
        }
    return count > 20 ? sum / count : -1;
}

// The whole way a player goes from the home screen to a fight, in the window on the display,
// with its mouse at the controls where the renderer lays them out, and then the fight's keys.
TEST_F(GameWindowRun, OnADisplayThePlayerClicksFromTheHomeScreenToAVersusFightAndWalksWithTheKeys) {
    testsupport::XvfbServer server;
    if (!server.Running()) GTEST_SKIP() << server.Problem();

    MenuWalk walk;
    std::string hero;
    utility::Connection picked = interface::CharacterButton::OnPointerUp().Subscribe(
        [&](core::GameCharacter& tile) { hero = tile.Name(); });
    const std::string tile = "Canvas/CharacterPickScreen/Tiles/CharacterButton(Clone)";
    ASSERT_TRUE(
        walk.Run("load-scene MainMenu\nwait 0.2\nexpect-screen SplashScreen\n"
                 "pointer-up Canvas/SplashScreen/TouchArea\nwait 1\nexpect-screen MainScreen\n"));
    ASSERT_TRUE(walk.Note("Canvas/MainScreen/VersusButton"));
    ASSERT_TRUE(walk.Run("press Canvas/MainScreen/VersusButton\nwait 1\nexpect-screen VersusMenuScreen\n"));
    ASSERT_TRUE(walk.Note("Canvas/VersusMenuScreen/ArcadeButton"));
    ASSERT_TRUE(
        walk.Run("press Canvas/VersusMenuScreen/ArcadeButton\nwait 1\nexpect-screen CharacterPickScreen\n"));
    ASSERT_TRUE(walk.Note(tile));
    ASSERT_TRUE(walk.Run("pointer-up \"" + tile + "\"\nwait 0.5\n"));
    ASSERT_FALSE(hero.empty()) << "the first tile holds no hero";
    ASSERT_TRUE(walk.Note("Canvas/CharacterPickScreen/ContinueButton"));
    ASSERT_TRUE(
        walk.Run("press Canvas/CharacterPickScreen/ContinueButton\nwait 1\nexpect-screen StagePickScreen\n"));
    ASSERT_TRUE(walk.Note("Canvas/StagePickScreen/ContinueButton"));

    apptest::GameProcess::Options options;
    options.environment = {"DISPLAY=" + server.Display(), "WAYLAND_DISPLAY"};
    apptest::GameProcess game({"--data-dir", data.path().string(), "--offline", "--language", "en", "--seed",
                               "1", "--seconds", "300", "--window-size", "1280x720"},
                              options);
    ASSERT_TRUE(game.WaitForOutput("Scene loaded: MainMenu (build index 2)")) << game.Finish().Output();
    const engine::Color splash = window::UiRenderer::PanelColorOf("UI/Splash/Background");
    ASSERT_TRUE(WaitForScreen(server, [&](const testsupport::ScreenImage& screen) {
        return Near(screen.At(40, 40), splash) && Near(screen.At(1240, 680), splash);
    })) << "no splash";
    if (!server.Click(640, 360)) GTEST_SKIP() << server.InputProblem();
    for (const MenuStep& step : walk.steps) {
        // The screen stands as the walk saw it (its fade in done), then the control is clicked.
        ASSERT_TRUE(WaitForScreen(server,
                                  [&](const testsupport::ScreenImage& screen) {
                                      for (const MenuStep::Mark& mark : step.marks) {
                                          const auto seen = screen.At(mark.x, mark.y);
                                          if (std::abs(seen.r - mark.shown.r) > 4 ||
                                              std::abs(seen.g - mark.shown.g) > 4 ||
                                              std::abs(seen.b - mark.shown.b) > 4)
                                              return false;
                                      }
                                      return true;
                                  }))
            << "the screen of " << step.path << " did not come";
        ASSERT_TRUE(server.Click(step.x, step.y)) << server.InputProblem();
    }
    ASSERT_TRUE(game.WaitForOutput(std::string("Scene loaded: ") + content::FightSceneName))
        << game.Finish().Output();

    // The player's fighter shows in its hero's colour; the right arrow walks it forward and the
    // left arrow back (the camera follows both fighters, so it moves less on the screen).
    double stood = -1;
    ASSERT_TRUE(WaitForScreen(
        server,
        [&](const testsupport::ScreenImage& screen) { return (stood = HeroMiddle(screen, hero)) >= 0; }))
        << hero << " does not show in the fight";
    ASSERT_TRUE(server.Key("Right", true)) << server.InputProblem();
    double walked = -1;
    EXPECT_TRUE(WaitForScreen(server,
                              [&](const testsupport::ScreenImage& screen) {
                                  return (walked = HeroMiddle(screen, hero)) > stood + 12;
                              }))
        << hero << " stood at x " << stood << " and is at x " << walked << " after the right arrow";
    ASSERT_TRUE(server.Key("Right", false)) << server.InputProblem();
    ASSERT_TRUE(server.Key("Left", true)) << server.InputProblem();
    double back = -1;
    EXPECT_TRUE(WaitForScreen(server,
                              [&](const testsupport::ScreenImage& screen) {
                                  back = HeroMiddle(screen, hero);
                                  return back >= 0 && back < walked - 12;
                              }))
        << hero << " walked to x " << walked << " and is at x " << back << " after the left arrow";
    ASSERT_TRUE(server.Key("Left", false)) << server.InputProblem();

    game.Signal(SIGTERM);
    const GameRun run = game.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_TRUE(VorquelEntity::SaveReader::Read(data.path()).Ok()) << run.err;
}

}  // namespace
