/*
 * Opens a real window on a virtual display and feeds it SDL events, then checks what the engine's
 * buttons, dialogs, fight controls and screen size make of them. Tests that aim at the interface
 * build it with Canvas and AddButton or the touch rig, present it once so that there is a frame to
 * aim at, and then send input. Click and Key queue their events and pump the window themselves, so
 * the input has been handed to the engine when they return.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiLayers.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "platform/window/GameWindow.h"
#include "testsupport/TestEngine.h"
#include "testsupport/XvfbServer.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace window {
namespace {

using engine::GameObject;

// A window of 640 x 360 on an Xvfb display of the test's own; the canvas is 1920 x 1080, so a
// screen pixel is three canvas units.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a running Xvfb server the test is skipped, body included, rather than failed.
        // This comes first because Open needs a display.
        if (!server.Running()) GTEST_SKIP() << server.Problem();
        WindowOptions options;
        options.width = 640;
        options.height = 360;
        utility::Result<std::unique_ptr<GameWindow>> opened = GameWindow::Open(options);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(*opened);
    }
    GameObject& Canvas(const char* name, int order) {
        GameObject& canvas = engine.CreateGameObject(name);
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(order);
        return canvas;
    }
    // The position is measured from the parent's middle with y upwards, and 300 x 120 units make a
    // button of 100 x 40 window pixels.
    engine::Button& AddButton(GameObject& parent, const char* name, engine::Vector2 position) {
        GameObject& object = parent.AddChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta({300, 120});
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }
    // A click as SDL reports it, at a point of the window.
    void Click(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
        // Only the type changes: SDL_PushEvent copies the event into the queue, and the button and
        // point set above serve for the release too.
        event.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&event);
        // Press and release are both queued before this one pump, so a test that needs the button
        // held must push its own events.
        window->PumpEvents(engine);
    }
    // Each call sends one half of a key press, so a test can run frames while the key is down.
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        window->PumpEvents(engine);
    }

    // Members are destroyed in reverse order: the window goes first, then the engine, and the
    // display last of all.
    testsupport::XvfbServer server;
    testsupport::TestEngine engine;
    std::unique_ptr<GameWindow> window;
};

TEST_F(GameWindowTest, AClickAtAButtonsScreenPositionPressesIt) {
    GameObject& canvas = Canvas("Canvas", 0);
    int plays = 0;
    int shops = 0;
    AddButton(canvas, "Play", {600, -300}).onClick += [&] { ++plays; };
    AddButton(canvas, "Shop", {-600, -300}).onClick += [&] { ++shops; };
    window->Present(engine);
    // Play's centre is (960 + 600, 540 + 300) on the canvas: (520, 280) in the window.
    Click(520, 280);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(shops, 0);
    Click(320, 180);  // between the two
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(shops, 0);
    // Shop's middle: (960 - 600) / 3 = 120 and (540 + 300) / 3 = 280.
    Click(120, 280);
    EXPECT_EQ(shops, 1);
}

TEST_F(GameWindowTest, AClickOnATouchAreaRunsThePointerUpHandlersOfTheOneUnderIt) {
    GameObject& canvas = Canvas("Canvas", 0);
    // Two tiles of one name, as clones of a template are: the click must reach the one it hit.
    int lifted[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        GameObject& tile = canvas.AddChild("Tile(Clone)");
        auto& rect = tile.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({i == 0 ? -600.0f : 600.0f, 0});
        rect.SetSizeDelta({300, 300});
        tile.AddComponent<engine::Image>();
        // The index is captured by value, as each handler must keep its own tile's number after
        // the loop moves on.
        tile.AddComponent<engine::EventTrigger>().onPointerUp += [&lifted, i] { ++lifted[i]; };
        // A picture on the tile takes the ray; the tile behind it hears the lift.
        GameObject& portrait = tile.AddChild("Portrait");
        portrait.AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
        portrait.AddComponent<engine::Image>();
    }
    window->Present(engine);
    Click(520, 180);  // the second tile's middle
    EXPECT_EQ(lifted[0], 0);
    EXPECT_EQ(lifted[1], 1);
    Click(320, 180);  // between the two
    EXPECT_EQ(lifted[0] + lifted[1], 1);
    // Forty pixels each way from the first tile's middle is outside the portrait, which reaches
    // 33, but inside the tile, which reaches 50. Here the tile itself takes the ray.
    Click(120 - 40, 180 + 40);
    EXPECT_EQ(lifted[0], 1);
}

// A dialog host reporting one open dialog.
class OneDialog : public engine::Component, public engine::DialogHost {
public:
    engine::Ref<GameObject> root;
    // Adds to the list and leaves entries already in it alone. Set root before the dialogs are
    // collected.
    void CollectDialogs(std::vector<engine::DialogLayer>& out) const override {
        out.push_back({root, "Dialog", false});
    }
};

TEST_F(GameWindowTest, AClickReachesOnlyTheTopDialog) {
    GameObject& canvas = Canvas("Canvas", 0);
    int screenPresses = 0;
    int dialogPresses = 0;
    AddButton(canvas, "Play", {600, -300}).onClick += [&] { ++screenPresses; };
    GameObject& dialogs = Canvas("Dialogs", 100);
    GameObject& dialog = dialogs.AddChild("Dialog");
    auto& whole = dialog.AddComponent<engine::RectTransform>();
    whole.SetSizeDelta({400, 300});  // a small dialog in the middle, no shade
    AddButton(dialog, "Ok", {0, 0}).onClick += [&] { ++dialogPresses; };
    // The host sits on an object of its own; root is what ties it to the dialog.
    engine.CreateGameObject("Popups").AddComponent<OneDialog>().root = &dialog;
    window->Present(engine);
    // The dialog covers about 253..387 by 130..230 in the window, so the click lands well outside
    // it and is stopped by the dialog being open, not by its being in the way.
    Click(520, 280);  // the screen's button is in plain view, yet under the open dialog
    EXPECT_EQ(screenPresses, 0);
    Click(320, 180);
    EXPECT_EQ(dialogPresses, 1);
}

TEST_F(GameWindowTest, EscapePressesTheBackButton) {
    GameObject& canvas = Canvas("Canvas", 0);
    int backs = 0;
    AddButton(canvas, "BackButton", {-800, 450}).onClick += [&] { ++backs; };
    window->Present(engine);
    // Down and up must count as one press between them; if both pressed the button, backs would be
    // 2.
    Key(SDLK_ESCAPE, true);
    Key(SDLK_ESCAPE, false);
    EXPECT_EQ(backs, 1);
}

TEST_F(GameWindowTest, TheCloseButtonAsksTheGameToQuit) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    // The request arrives as a flag on the application, and no frame has to be presented for it.
    window->PumpEvents(engine);
    EXPECT_TRUE(engine.application().quitRequested);
}

TEST_F(GameWindowTest, TheScreenIsTheWindowsSizeAndItsCaptureToo) {
    GameObject& red = Canvas("Canvas", 0).AddChild("Red");
    red.AddComponent<engine::RectTransform>();
    red.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    window->Present(engine);
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 360);
    const Picture picture = window->Capture(engine);
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 360);
    // The red image sits in the middle at its default 100 x 100 canvas units.
    EXPECT_EQ(picture.At(320, 180), (Picture::Pixel{255, 0, 0, 255}));
    // The image spans only about 33 window pixels in the middle and the canvas has no background,
    // so this corner stays black.
    EXPECT_EQ(picture.At(10, 10), (Picture::Pixel{0, 0, 0, 255}));
}

TEST_F(GameWindowTest, AKeyMovesTheFighterOfTheTouchControls) {
    fightengine::testkit::Moves moves;
    fightengine::GlobalConfig& config = engine.Service<fightengine::FightEngine>().config;
    config.characters[0] = fightengine::testkit::MakeCharacter("Aren", 800.0f, moves);
    config.characters[1] = fightengine::testkit::MakeCharacter("Brisa", 800.0f, moves);
    config.roundOptions.delayBeforeFight = 0.0f;
    GameObject& canvas = Canvas("Canvas", 0);
    fightengine::TouchControlsRig::Build(canvas);
    auto& fight = engine.CreateGameObject("Fight").AddComponent<fightengine::FightRoot>();
    // The computer is taken off player 2 before the game starts, so that it cannot disturb the
    // distance player 1 covers.
    fight.SetCPU(2, false);
    engine.RunFrames(1);
    ASSERT_TRUE(fight.StartGame());
    engine.RunFrames(2);
    window->Present(engine);
    const float before = fight.GetPlayer1()->position;
    Key(SDLK_RIGHT, true);
    engine.RunFrames(20);
    const float moved = fight.GetPlayer1()->position;
    Key(SDLK_RIGHT, false);
    // With the key up the fighter gets as many frames again to show that it has stopped; up to 0.2
    // of a stage unit of drift is allowed.
    engine.RunFrames(20);
    EXPECT_GT(moved, before + 0.1f);
    EXPECT_NEAR(fight.GetPlayer1()->position, moved, 0.2f);
}

TEST_F(GameWindowTest, APointerHeldOnAFightButtonHoldsIt) {
    GameObject& canvas = Canvas("Canvas", 0);
    fightengine::TouchControlsRig& rig = fightengine::TouchControlsRig::Build(canvas);
    window->Present(engine);
    std::vector<fightengine::SynchronisedAction>& pending =
        engine.Service<fightengine::FightEngine>().PendingSynchronisedActions();
    // Emptied so that the one entry expected below can come only from the press.
    pending.clear();
    // Button 1 sits at (1920 - 470, 1080 - 430) on the canvas: a third of that in the window.
    SDL_Event event{};
    // Click would release the button in the same pump, so the two halves are sent apart and the
    // held state is read between them. The point comes to (483, 216).
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = (1920 - 470) / 3;
    event.button.y = (1080 - 430) / 3;
    SDL_PushEvent(&event);
    window->PumpEvents(engine);
    EXPECT_TRUE(rig.Button(1)->IsHeld());
    EXPECT_FALSE(rig.Button(2)->IsHeld());
    ASSERT_EQ(pending.size(), 1u);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    window->PumpEvents(engine);
    EXPECT_FALSE(rig.Button(1)->IsHeld());
}

TEST(GameWindowWithoutDisplay, OpeningFailsSayingThereIsNoDisplay) {
    const char* had = std::getenv("DISPLAY");
    // Copied before unsetenv, which may invalidate the text getenv points to.
    const std::string previous = had ? had : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    utility::Result<std::unique_ptr<GameWindow>> opened = GameWindow::Open({});
    // Restored ahead of the assertion, since a failing ASSERT returns at once and would leave
    // later tests without the variable.
    if (had) ::setenv("DISPLAY", previous.c_str(), 1);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error(), "no display (DISPLAY is not set)");
}

}  // namespace
}  // namespace window
