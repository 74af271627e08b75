/*
 * Plays the game's scenes and checks single pixels and counts of pixels against the colours and
 * boxes they should have. A test moves the game on with script lines through Run, then takes a
 * picture with Render and asks BoxOf where an object lies in that frame. InkOf measures a label by
 * comparing a frame with its text and one without. FightSceneRender adds a running fight and finds
 * the fighters by their heroes' colours. Script, renderer and path lookup share one engine, so the
 * order of calls in a test is the order of play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "app/tests/ShippedMenus.h"
#include "content/Scenes.h"
#include "content/fight/FightScene.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "interface/devtools/FPSManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/window/FightPainter.h"
#include "platform/window/FrameDrawer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Picture.h"
#include "platform/window/UiRenderer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "testsupport/XvfbServer.h"

namespace {

using window::Picture;
using window::ScreenBox;

// The game time of one step in seconds: 40 steps make two thirds of a second.
constexpr float Frame = 1.0f / 60.0f;
constexpr int Width = 1280;
constexpr int Height = 720;

// Scales components of 0 to 1 to bytes, rounded to the nearest: 0.5 gives 127.5 and so 128.
// Components must stay within that range to fit a byte. The colour's own alpha is dropped, and the
// result is opaque.
Picture::Pixel PixelOf(engine::Color color) {
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

::testing::AssertionResult Near(Picture::Pixel actual, Picture::Pixel expected, int tolerance = 4) {
    // The channels are compared one by one, so a single channel beyond the tolerance makes the
    // pixels differ. Alpha is not compared. The bytes widen to int before the subtraction, so a
    // negative difference is not wrapped.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    // Without the casts the stream would print the bytes as characters, not as numbers.
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") is not near (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

// The panel a sprite name shows when the content ships no picture for it, inside its frame.
Picture::Pixel PanelOf(const char* sprite) {
    return PixelOf(window::UiRenderer::PanelColorOf(sprite));
}

// The shipped scenes of the game drawn as a 1280 x 720 window would show them, reached by script
// lines as a player's taps would reach them, offline, over a new record.
class SceneRender : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine exists by the time the menus are
    // prepared on it.
    SceneRender() { apptest::PrepareShippedMenusOffline(engine); }
    ~SceneRender() override {
        // The captured log is printed only for a failed test, where it helps to explain what the
        // picture alone does not.
        if (HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
    }

    // Plays the lines on the fixture's engine, so a later call goes on from where the last one
    // left the game. The assertion returns from Run only: after a failed script the test's body
    // continues, with the failure recorded, unless a check of its own stops it.
    void Run(const std::string& script) {
        std::ostringstream out;
        std::ostringstream err;
        app::ScriptRunner runner(engine, out, err);
        runner.LoadText("scene.script", script);
        ASSERT_EQ(runner.Run(), 0) << out.str() << err.str();
    }
    // Draws the game as it stands now. It also renews the layout that BoxOf reads, so a test
    // renders again after a script has changed the screen and before it asks for boxes.
    Picture Render() {
        frame.Render(engine);
        return frame.Capture();
    }
    // Where the object was drawn in the last frame; an empty box when it was not laid out.
    ScreenBox BoxOf(const std::string& path) {
        // An unknown path and an object without a layout give the same empty box. Tests therefore
        // assert a least width before they read pixels at places worked out from the box.
        const engine::GameObject* object = driver.Find(path);
        const window::UiElement* element = object ? frame.Layout().ElementOf(*object) : nullptr;
        return element ? element->box : ScreenBox{};
    }
    // A point inside an image's frame, clear of the label and initials drawn over its middle.
    static std::pair<int, int> InsideCorner(const ScreenBox& box) {
        // A box at (100.5, 200) gives the point (112, 212), as the cast drops the fraction.
        return {static_cast<int>(box.x + 12), static_cast<int>(box.y + 12)};
    }
    // Counts of changed pixels, parted by whether they lie in the label's box. Any count outside
    // means that the text spills over its rectangle.
    struct Ink {
        int inside = 0;
        int outside = 0;
    };
    // The pixels a label's text adds to the frame: the frame drawn with the label and without.
    Ink InkOf(const std::string& path) {
        // Everything but the label must stay the same between the two pictures, or other changes
        // would count as its ink. That is why no script runs and no step is taken in between.
        Ink ink;
        auto* text = driver.ComponentAt<engine::Text>(path);
        if (!text) {
            // An ASSERT cannot be used in a function that returns a value, so the failure is added
            // by hand and the empty counts are returned.
            ADD_FAILURE() << "no label at " << path;
            return ink;
        }
        const Picture with = Render();
        // The box is read from the first of the two frames, the one in which the label is enabled.
        const ScreenBox box = BoxOf(path);
        text->SetEnabled(false);
        const Picture without = Render();
        // The label is switched on again so that later pictures in the same test still show it.
        text->SetEnabled(true);
        // The whole frame is searched, not just the label's surroundings, so stray text is found
        // wherever it lands. A pixel counts when some channel changes by more than 24: from 200 to
        // 170 counts, from 200 to 180 does not, which leaves out the faint edges of letters.
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (!Near(with.At(x, y), without.At(x, y), 24))
                    ++(box.Contains(static_cast<float>(x), static_cast<float>(y)) ? ink.inside : ink.outside);
        return ink;
    }
    // Passes the splash as a player would, with a tap on its touch area, and gives the change of
    // screens a second before it expects the home screen.
    void ReachHome() {
        Run("load-scene MainMenu\nwait 0.2\nexpect-screen SplashScreen\n"
            "pointer-up Canvas/SplashScreen/TouchArea\nwait 1\nexpect-screen MainScreen\n");
    }

    // The order of the members matters. The log is built first and destroyed last, so it captures
    // what the engine reports while starting and while shutting down. The driver holds to the
    // engine and therefore comes after it.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    window::OffscreenFrame frame{Width, Height};
};

TEST_F(SceneRender, TheSplashShowsItsBackgroundWithTheTitleAndTheTapPromptInsideTheirLabels) {
    Run("load-scene MainMenu\nwait 0.2\nexpect-screen SplashScreen\n");
    const Picture picture = Render();
    // The background fills the screen: its panel inside its frame, near each corner.
    for (const auto& [x, y] : {std::pair{40, 40}, std::pair{Width - 40, Height - 40}})
        EXPECT_TRUE(Near(picture.At(x, y), PanelOf("UI/Splash/Background"))) << x << ", " << y;
    for (const char* label : {"Canvas/SplashScreen/Title", "Canvas/SplashScreen/TapToStart"}) {
        const Ink ink = InkOf(label);
        // The lower bound proves that text was really drawn; without it a label that draws nothing
        // would pass the check for ink outside.
        EXPECT_GT(ink.inside, 300) << label;
        EXPECT_EQ(ink.outside, 0) << label;
    }
}

TEST_F(SceneRender, TheFrameCounterIsDrawnOverTheMenusScreens) {
    interface::FPSManager* counter = interface::FPSManager::Instance();
    ASSERT_NE(counter, nullptr);
    Run("load-scene MainMenu\nwait 1\nexpect-screen SplashScreen\n");
    // The label is found through the counter's own object. InkOf works with paths, so PathOf turns
    // the object back into one below.
    const engine::Text* label = counter->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    // An empty text would leave no ink, so the content is checked first to tell a missing text
    // from a missing drawing.
    ASSERT_NE(label->text().find("FPS"), std::string::npos) << label->text();
    // Upper right, over the splash's background.
    const Ink ink = InkOf(engine::UiDriver::PathOf(label->gameObject()));
    EXPECT_GT(ink.inside, 100);
    EXPECT_EQ(ink.outside, 0);
}

struct HomeButton {
    const char* name;
    const char* path;
};

// Runs the same checks for each button, every time over a new fixture and so from a fresh start of
// the menus.
class HomeScreenRender : public SceneRender, public ::testing::WithParamInterface<HomeButton> {};

TEST_P(HomeScreenRender, AButtonIsDrawnWhereItsRectangleIsWithItsLabelInside) {
    ReachHome();
    const std::string path = GetParam().path;
    const Picture picture = Render();
    const ScreenBox box = BoxOf(path);
    // Stops here when the box is empty, before pixels are read at places that would mean nothing.
    ASSERT_GT(box.width, 100) << "the button is not laid out";
    // 320 x 110 canvas units at two thirds of the canvas's size.
    EXPECT_NEAR(box.width, 213.3f, 1);
    // 110 units at two thirds are 73.3 pixels, as 320 units are 213.3 in the line above.
    EXPECT_NEAR(box.height, 73.3f, 1);
    const auto [x, y] = InsideCorner(box);
    EXPECT_TRUE(Near(picture.At(x, y), PanelOf("UI/ButtonFrame")));
    EXPECT_TRUE(
        Near(picture.At(static_cast<int>(box.x + box.width) - 12, static_cast<int>(box.y + box.height) - 12),
             PanelOf("UI/ButtonFrame")));
    // Just left of the button the colour has to be clearly another one. The wide tolerance makes
    // this check stricter: some channel must differ by more than 40.
    EXPECT_FALSE(Near(picture.At(static_cast<int>(box.x) - 3, y), PanelOf("UI/ButtonFrame"), 40))
        << "drawn beyond its left edge";
    const Ink ink = InkOf(path + "/Label");
    EXPECT_GT(ink.inside, 150);
    EXPECT_EQ(ink.outside, 0);
}

// The last argument takes each case's name as the end of the test's name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HomeScreenRender,
    ::testing::Values(HomeButton{"Story", "Canvas/MainScreen/StoryButton"},
                      HomeButton{"Versus", "Canvas/MainScreen/VersusButton"},
                      HomeButton{"Training", "Canvas/MainScreen/TrainingButton"},
                      HomeButton{"Collection", "Canvas/MainScreen/CollectionButton"},
                      HomeButton{"Achievements", "Canvas/MainScreen/AchievementsButton"}),
    [](const ::testing::TestParamInfo<HomeButton>& button) { return button.param.name; });

TEST_F(SceneRender, TheHomeScreensTopBarShowsTheGemsOfTheRecord) {
    ReachHome();
    const Ink ink = InkOf("Canvas/UpperBar/Gems/Amount");
    EXPECT_GT(ink.inside, 50) << "\"50\" gems";
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(SceneRender, ADialogOverAScreenShadesWhatLiesOutsideItsPanel) {
    ReachHome();
    Run("press Canvas/MainScreen/VersusButton\nwait 1\nexpect-screen VersusMenuScreen\n");
    // Serves two ends: it holds the colours from before the dialog, and it renews the layout from
    // which the two points are taken next.
    const Picture before = Render();
    // The top bar's counters and buttons lie outside the dialog's panel.
    const std::pair<int, int> outside[] = {InsideCorner(BoxOf("Canvas/UpperBar/Gems")),
                                           InsideCorner(BoxOf("Canvas/UpperBar/SettingsButton"))};

    Run("press Canvas/VersusMenuScreen/LanButton\nwait 1\nexpect-dialog OnlineModePopup\n");
    const Picture after = Render();
    const ScreenBox panel = BoxOf("@OnlineModePopup/Panel");
    ASSERT_GT(panel.width, 400) << "the dialog's panel is not laid out";
    for (const auto& [x, y] : outside) {
        // A point under the panel would show the panel's colour instead of the shade, so the test
        // stops if the layout ever puts one there.
        ASSERT_FALSE(panel.Contains(static_cast<float>(x), static_cast<float>(y)));
        const Picture::Pixel seen = before.At(x, y);
        // The shade is black at 60 %: 40 % of the screen shows through.
        const Picture::Pixel shaded{static_cast<std::uint8_t>(std::lround(seen.r * 0.4)),
                                    static_cast<std::uint8_t>(std::lround(seen.g * 0.4)),
                                    static_cast<std::uint8_t>(std::lround(seen.b * 0.4)), 255};
        EXPECT_TRUE(Near(after.At(x, y), shaded)) << x << ", " << y;
        // Guards the check above against proving nothing. On a nearly black point shaded and
        // unshaded look alike. With a tolerance of 20 some channel must be at least 35, which the
        // shade turns into 14, a difference of 21.
        EXPECT_FALSE(Near(seen, shaded, 20)) << "the point was dark before the dialog came";
    }
    const auto [panelX, panelY] = InsideCorner(panel);
    EXPECT_TRUE(Near(after.At(panelX, panelY), PanelOf("UI/DialogFrame")));
    const auto [createX, createY] = InsideCorner(BoxOf("@OnlineModePopup/Panel/CreateButton"));
    EXPECT_TRUE(Near(after.At(createX, createY), PanelOf("UI/ButtonFrame")))
        << "the dialog's buttons are not shaded";
    const Ink title = InkOf("@OnlineModePopup/Panel/Title");
    EXPECT_GT(title.inside, 150);
    EXPECT_EQ(title.outside, 0);
}

// A versus fight prepared through the fight manager and its pre-fight scene, as the menu's flow
// would, a second into its first round.
class FightSceneRender : public SceneRender {
protected:
    // A fatal failure here keeps the test's body from running, so the tests can use the fight
    // without checking it again.
    void SetUp() override {
        core::GameManager* hub = core::GameManager::Instance();
        core::FightManager* fights = hub->FightManager();
        const auto heroes = hub->CharacterManager()->GetAllIdentifiers();
        const auto stages = hub->StageManager()->StageIdentifiers();
        // The request below takes the heroes at indexes 1 and 2, so at least three are needed.
        ASSERT_GE(heroes.size(), 3u);
        ASSERT_FALSE(stages.empty());
        hub->gameMode = core::PlayMode::Versus;
        bool ready = false;
        // The subscription comes before the request, so the event cannot be missed however early
        // it is raised.
        utility::Connection onReady = fights->OnFightPreparationReady.Subscribe([&] { ready = true; });
        fights->RequestFight(heroes[1], heroes[2], stages[0]);
        // The definitions are read on worker threads: real time between frames.
        ASSERT_TRUE(testsupport::PumpUntil(
            engine, [&] { return ready; }, 20.0))
            << "no fight was prepared";
        // Loads the preloader and expects it to have handed over to the fight's scene after a
        // second. The two further seconds let the fight get going. A failure in Run does not end
        // SetUp; the checks that follow do so if there is no loaded fight.
        Run("load-scene FendrelPreloader\nwait 1\nexpect-scene " + std::string(content::FightSceneName) +
            "\nwait 2\n");
        fight = engine.Service<fightengine::FightEngine>().CurrentFight();
        ASSERT_NE(fight, nullptr);
        ASSERT_TRUE(fight->GetMatch().IsLoaded());
    }
    // The pixels of a hero's colour about a fighter's place, above the floor.
    int HeroPixels(const Picture& picture, const fightengine::CharacterRecord& fighter,
                   const std::string& hero) const {
        // Works out the fighter's place with the painter's own arithmetic for a view of Width by
        // Height, so the picture must have that size and show the view from its upper left corner.
        const window::FightPainter::Placement placement = window::FightPainter::PlaceStage(
            fight->GetMatch(), window::FrameDrawer::FightView(Width, Height));
        const int centre = static_cast<int>(placement.ScreenX(fighter.position));
        // The search spans 1.2 units and two pixels to either side and 2.5 units up from the
        // floor. At 100 pixels to a unit that is 245 columns by 250 rows.
        const int reach = static_cast<int>(placement.pixelsPerUnit * 1.2f) + 2;
        const Picture::Pixel body = PixelOf(window::FightPainter::HeroColorOf(hero));
        int count = 0;
        for (int y = static_cast<int>(placement.floorY - placement.pixelsPerUnit * 2.5f);
             y < static_cast<int>(placement.floorY); ++y)
            for (int x = centre - reach; x <= centre + reach; ++x)
                if (Near(picture.At(x, y), body, 6)) ++count;
        return count;
    }

    // Borrowed from the engine's fight service and set in SetUp; the fixture does not delete it.
    fightengine::FightRoot* fight = nullptr;
};

TEST_F(FightSceneRender, BothFightersStandOnTheFloorInTheirHeroesColours) {
    const Picture picture = Render();
    const fightengine::CharacterRecord& first = *fight->GetPlayer1();
    const fightengine::CharacterRecord& second = *fight->GetPlayer2();
    // Two fighters of the same hero would share a colour, and the counts could not tell them
    // apart.
    ASSERT_NE(first.characterName, second.characterName);
    EXPECT_GT(HeroPixels(picture, first, first.characterName), 20);
    EXPECT_GT(HeroPixels(picture, second, second.characterName), 20);
    // Each in its own place.
    if (std::abs(first.position - second.position) > 3) {
        // The search reaches little more than 1.2 units to either side, so two fighters over 3
        // units apart have areas that do not meet. Nearer together one would be counted in the
        // other's area, so the check is left out.
        EXPECT_EQ(HeroPixels(picture, first, second.characterName), 0);
        EXPECT_EQ(HeroPixels(picture, second, first.characterName), 0);
    }
}

// The fight in a window on a display of the test's own, played from that display's keyboard.
TEST_F(FightSceneRender, TheKeyboardWalksThePlayersFighterOnTheScreen) {
    testsupport::XvfbServer server;
    // A machine that cannot run the virtual display skips the test rather than failing it.
    if (!server.Running()) GTEST_SKIP() << server.Problem();
    window::WindowOptions options;
    options.width = Width;
    options.height = Height;
    utility::Result<std::unique_ptr<window::GameWindow>> opened = window::GameWindow::Open(options);
    ASSERT_TRUE(opened) << opened.Error();
    // The first star opens the result, the second the pointer within. The window belongs to
    // opened, which must live as long as this reference is used.
    window::GameWindow& shown = **opened;
    fight->SetCPU(2, false);  // a still opponent, so nothing but the keys moves the player
    // One turn of the game's loop. Events are pumped before the step, so a key is seen by the step
    // of the same frame, and the window then presents what that step produced.
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            shown.PumpEvents(engine);
            engine.Step(Frame);
            shown.Present(engine);
        }
    };
    play(2);
    // A click on the sky gives the window the keyboard.
    if (!server.Click(Width / 2, Height / 3)) GTEST_SKIP() << server.InputProblem();
    play(2);
    const float before = fight->GetPlayer1()->position;
    ASSERT_TRUE(server.Key("Right", true)) << server.InputProblem();
    // The key stays down over all 40 frames, two thirds of a second. The position is measured 10
    // frames after its release, so the end of the walk is already included and the next 20 frames
    // must add next to nothing.
    play(40);
    ASSERT_TRUE(server.Key("Right", false)) << server.InputProblem();
    play(10);
    const float walked = fight->GetPlayer1()->position;
    EXPECT_GT(walked, before + 0.3f) << "the right arrow walks player 1 forward";
    play(20);
    EXPECT_NEAR(fight->GetPlayer1()->position, walked, 0.05f) << "and lifting it stops the walk";
    // The display shows the fighter where the fight has it now.
    const std::optional<testsupport::ScreenImage> screen = server.Screen();
    ASSERT_TRUE(screen.has_value());
    // Wraps the display's three-channel image as a Picture, so the same count works on what a
    // player would see. No offset is added, so this relies on the window lying at the display's
    // upper left corner.
    Picture seen;
    seen.width = screen->width;
    seen.height = screen->height;
    seen.channels = 3;
    seen.pixels = screen->rgb;
    EXPECT_GT(HeroPixels(seen, *fight->GetPlayer1(), fight->GetPlayer1()->characterName), 20);
}

TEST_F(FightSceneRender, TheBattleDisplayLiesOverTheFight) {
    const Picture picture = Render();
    const ScreenBox bar = BoxOf("FightEngine/BattleGUI/Player1LifeBar");
    // An unlaid bar would give a point at (12, 12), whose colour says nothing about the bar.
    ASSERT_GT(bar.width, 100) << "the life bar is not laid out";
    // The bar's fill covers its frame's left; both sit high over the sky.
    const auto [x, y] = InsideCorner(bar);
    EXPECT_TRUE(Near(picture.At(x, y), PanelOf("UI/LifeBarFill")));
    const Ink timer = InkOf("FightEngine/BattleGUI/Timer");
    EXPECT_GT(timer.inside, 100);
    EXPECT_EQ(timer.outside, 0);
}

}  // namespace
