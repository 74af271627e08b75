/*
 * Drives a ScreenManager through a small menu of three screens and two overlays, advancing time in
 * explicit steps and checking the state between them. The fixture builds the scene and fills the
 * navigator's lists before the first step, because that step runs the navigator's start. A switch
 * begins inside the SwitchToScreen call and is completed by later steps. OnScreenSwitch is
 * recorded throughout, so the list of indices tells which switches really finished and in what
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/BaseDecoration.h"
#include "ui/BaseScreen.h"
#include "ui/ScreenManager.h"
#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"

using engine::GameObject;
using testsupport::TestEngine;
using ui::BaseScreen;
using ui::ScreenManager;

namespace {

// Counts the show and hide hooks, so tests can tell a screen that was never touched from one that
// was shown and hidden again. IsShown makes the inherited state readable from the tests.
class HomeScreen : public BaseScreen {
public:
    int shows = 0;
    int hides = 0;
    bool IsShown() const { return Shown(); }

protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};
class ShopScreen : public HomeScreen {};  // a subclass: must not match HomeScreen lookups
class RosterScreen : public HomeScreen {};

// Hidden on screen 0 and visible for any other index, so a move between screen 0 and another one
// must change its state.
class TopBar : public ui::BaseDecoration {
public:
    bool VisibleInScreen(int screenIndex) override { return screenIndex != 0; }
    bool IsShown() const { return Shown(); }
};
// Keeps the inherited visibility rule, under which the tests expect it to be shown on screen 0.
class Backdrop : public ui::BaseDecoration {
public:
    bool IsShown() const { return Shown(); }
};

// Adds the Animator and CanvasGroup before T, so both are already on the object when T arrives.
// The tests read a screen's canvasGroup without ever assigning it, so keep this order.
template <class T>
T& AddShowable(GameObject& parent, const char* name) {
    GameObject& object = parent.AddChild(name);
    object.AddComponent<engine::Animator>();
    object.AddComponent<engine::CanvasGroup>();
    return object.AddComponent<T>();
}

class Navigation : public ::testing::Test {
protected:
    Navigation() {
        GameObject& root = engine.CreateGameObject("Menu");
        home = &AddShowable<HomeScreen>(root, "Home");
        shop = &AddShowable<ShopScreen>(root, "Shop");
        roster = &AddShowable<RosterScreen>(root, "Roster");
        topBar = &AddShowable<TopBar>(root, "TopBar");
        backdrop = &AddShowable<Backdrop>(root, "Backdrop");
        topBar->gameObject().SetActive(false);  // the navigator's start activates overlays
        navigator = &root.AddComponent<ScreenManager>();
        // Positions in this list are the screen indices used throughout: 0 is home, 1 is shop, 2
        // is roster.
        navigator->screens = {home, shop, roster};
        navigator->decorations = {topBar, backdrop};
        // Attached before any step, so the event of the initial switch is recorded too.
        switches = std::make_unique<utility::EventRecorder<int>>(navigator->OnScreenSwitch);
    }

    // Starts the navigator and lets the first switch (transition time 0) finish.
    void Start(int initialScreen = 0) {
        // Has to come before the first step, whose start uses the chosen index. The second step
        // then completes the switch.
        navigator->SetInitialScreen(initialScreen);
        engine.Step(0.1f);
        engine.Step(0.1f);
    }
    // Reduces each record to its first argument, the screen index, in the order the events were
    // raised.
    std::vector<int> Switches() const {
        std::vector<int> indices;
        for (const auto& record : switches->Records()) indices.push_back(std::get<0>(record));
        return indices;
    }

    // Declared first, so it is built before the constructor body uses it and destroyed after the
    // recorder, which is attached to an event of a component living in this engine.
    TestEngine engine;
    HomeScreen* home = nullptr;
    ShopScreen* shop = nullptr;
    RosterScreen* roster = nullptr;
    TopBar* topBar = nullptr;
    Backdrop* backdrop = nullptr;
    ScreenManager* navigator = nullptr;
    std::unique_ptr<utility::EventRecorder<int>> switches;
};

TEST_F(Navigation, StartHidesEveryScreenAndShowsTheInitialOneOnTheNextFrame) {
    // Makes sure the shop is active beforehand, so finding it inactive later proves that the start
    // turned it off.
    shop->gameObject().SetActive(true);
    engine.Step(0.1f);  // the navigator's start: the switch waits one frame
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_TRUE(topBar->gameObject().activeSelf());
    EXPECT_FALSE(topBar->IsShown());  // not on screen 0
    EXPECT_TRUE(backdrop->IsShown());
    EXPECT_TRUE(navigator->IsTransitioning());
    EXPECT_TRUE(Switches().empty());

    engine.Step(0.1f);
    EXPECT_TRUE(home->gameObject().activeSelf());
    EXPECT_TRUE(home->IsShown());
    EXPECT_TRUE(home->canvasGroup->interactable());
    EXPECT_EQ(Switches(), std::vector<int>{0});
    EXPECT_FALSE(navigator->IsTransitioning());
    EXPECT_EQ(navigator->CurrentScreenIndex(), 0);
    // -1 stands for no previous screen.
    EXPECT_EQ(navigator->PreviousScreenIndex(), -1);
    EXPECT_EQ(ScreenManager::Instance(), navigator);
}

TEST_F(Navigation, ASwitchHidesWaitsShowsAndOnlyThenRaisesItsEvent) {
    Start();
    // Overlays, the hiding of the old screen and both indices change within this call, before any
    // step. The new screen itself appears only after the wait.
    navigator->SwitchToScreen(1);
    EXPECT_TRUE(topBar->IsShown());  // overlays first
    EXPECT_FALSE(home->IsShown());
    EXPECT_FALSE(home->canvasGroup->blocksRaycasts());
    EXPECT_TRUE(home->gameObject().activeSelf());  // still playing its hide animation
    EXPECT_EQ(navigator->CurrentScreenIndex(), 1);
    EXPECT_EQ(navigator->PreviousScreenIndex(), 0);

    navigator->SwitchToScreen(2);  // during the switch: dropped
    navigator->SwitchToPreviousScreen();
    // After 0.25 s the shop is still inactive and no event has come; after 0.5 s both have
    // happened, so the wait ends somewhere between the two.
    engine.Step(0.25f);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(Switches(), std::vector<int>{0});
    engine.Step(0.25f);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_EQ(navigator->CurrentScreen(), shop);
    EXPECT_EQ(Switches(), (std::vector<int>{0, 1}));
    // The request made during the switch was discarded, not queued, so the roster never appeared.
    EXPECT_EQ(roster->shows, 0);

    navigator->SwitchToScreen(2);  // after it: taken
    engine.Step(0.5f);
    EXPECT_EQ(Switches(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Navigation, BackGoesToTheScreenBeforeAndBackAgainToTheOneLeft) {
    Start();
    navigator->SwitchToPreviousScreen();  // nothing before the first screen
    EXPECT_FALSE(navigator->IsTransitioning());
    navigator->SwitchToScreen(2);
    engine.Step(0.5f);
    // Going back is itself a switch, so it swaps current and previous: from 2 with 0 before it, to
    // 0 with 2 before it. A second call therefore returns to 2.
    navigator->SwitchToPreviousScreen();
    engine.Step(0.5f);
    EXPECT_EQ(navigator->CurrentScreen(), home);
    navigator->SwitchToPreviousScreen();
    engine.Step(0.5f);
    EXPECT_EQ(navigator->CurrentScreen(), roster);
    EXPECT_EQ(Switches(), (std::vector<int>{0, 2, 0, 2}));
}

TEST_F(Navigation, SwitchingToTheShownScreenOnlyRefreshesTheOverlays) {
    Start();
    // Puts the overlay in the wrong state for screen 0, so the refresh has something visible to
    // correct.
    topBar->Show();
    navigator->SwitchToScreen(0);
    EXPECT_FALSE(topBar->IsShown());
    EXPECT_FALSE(navigator->IsTransitioning());
    engine.Step(0.5f);
    EXPECT_EQ(Switches(), std::vector<int>{0});
    EXPECT_EQ(home->hides, 0);
}

TEST_F(Navigation, AHiddenScreenIsDeactivatedTwoSecondsLaterUnlessShownAgain) {
    Start();
    navigator->SwitchToScreen(1);
    engine.Step(0.5f);  // home hid at the call; 0.5 s counted
    engine.Step(0.5f);
    engine.Step(0.5f);
    EXPECT_TRUE(home->gameObject().activeSelf());
    // Four steps of 0.5 s add up to exactly 2.0 in binary floating point, so the limit is reached
    // without rounding trouble.
    engine.Step(0.5f);  // 2.0 s
    EXPECT_FALSE(home->gameObject().activeSelf());

    // Hides the screen directly, without the navigator. Showing it after 1 s must cancel the
    // pending deactivation, and the 3 s that follow run well past the point where it would have
    // struck.
    shop->Hide();
    engine.Step(1.0f);
    shop->Show();
    engine.RunFor(3.0);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(shop->IsShown());
}

TEST_F(Navigation, TypedLookupsMatchTheExactTypeOnly) {
    EXPECT_EQ(navigator->GetScreenOfType<HomeScreen>(), home);
    EXPECT_EQ(navigator->GetScreenOfType<ShopScreen>(), shop);
    // All three screens derive from BaseScreen, yet none is exactly that type, so the result is
    // null.
    EXPECT_EQ(navigator->GetScreenOfType<BaseScreen>(), nullptr);
    EXPECT_EQ(navigator->GetDecorationOfType<TopBar>(), topBar);
    EXPECT_EQ(navigator->GetDecorationOfType<ui::BaseDecoration>(), nullptr);

    navigator->SetInitialScreen<RosterScreen>();
    navigator->SetInitialScreen<BaseScreen>();  // absent: unchanged
    EXPECT_EQ(navigator->initialScreenIndex, 2);
    // Passes 2 again because Start sets the initial screen itself, and its default of 0 would
    // overwrite the typed choice.
    Start(2);
    navigator->SwitchToScreen<ShopScreen>();
    engine.Step(0.5f);
    EXPECT_EQ(navigator->CurrentScreen(), shop);
    navigator->SwitchToScreen<BaseScreen>();  // absent: nothing
    EXPECT_FALSE(navigator->IsTransitioning());
}

TEST_F(Navigation, AnIndexOutsideTheListIsAnErrorOfUse) {
    // With three screens the valid indices are 0 to 2, so 3 is the first one past the end. The
    // check applies even though the navigator has not started yet.
    EXPECT_THROW(navigator->SwitchToScreen(3), utility::ArgumentOutOfRangeException);
    EXPECT_THROW(navigator->SwitchToScreen(-1), utility::ArgumentOutOfRangeException);
    // Caught by hand because the test needs the exception object to read its parameter name.
    try {
        navigator->SetInitialScreen(7);
        FAIL() << "no error";
    } catch (const utility::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "screenIndex");
    }
}

TEST_F(Navigation, InteractableReachesTheScreensButNotTheOverlays) {
    Start();
    navigator->SetInteractable(false);
    EXPECT_FALSE(navigator->Interactable());
    // Covers the current screen and one that is not shown. The casts give both pointers one type,
    // which the braced list needs.
    for (BaseScreen* screen : {static_cast<BaseScreen*>(home), static_cast<BaseScreen*>(shop)}) {
        EXPECT_FALSE(screen->Interactable());
        EXPECT_FALSE(screen->canvasGroup->blocksRaycasts());
    }
    EXPECT_TRUE(backdrop->Interactable());
}

TEST_F(Navigation, AListenerThatThrowsDoesNotLeaveTheNavigatorStuck) {
    testsupport::LogCapture log(true);
    Start();
    // Added after Start, so the initial switch completes normally and only the next one meets the
    // failing listener.
    navigator->OnScreenSwitch += [](int) { throw std::runtime_error("listener failed"); };
    navigator->SwitchToScreen(1);
    engine.Step(0.5f);
    // The exception is raised while the step finishes the switch; it must end up in the log and
    // still leave the navigator ready.
    EXPECT_FALSE(navigator->IsTransitioning());
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "listener failed"));
    navigator->SwitchToScreen(2);
    // A navigator still in a transition would drop this request, so its being accepted shows that
    // the state was reset.
    EXPECT_TRUE(navigator->IsTransitioning());
}

TEST_F(Navigation, ReportsTheShownScreenToTheDriver) {
    Start();
    const std::optional<engine::ScreenState> shown = navigator->ShownScreen();
    // ASSERT stops the test here, since reading an empty optional below would be undefined
    // behaviour.
    ASSERT_TRUE(shown);
    // The type is reported as the bare class name, without the enclosing namespace.
    EXPECT_EQ(shown->type, "HomeScreen");
    EXPECT_EQ(shown->objectName, "Home");
    EXPECT_EQ(shown->index, 0);
}

}  // namespace
