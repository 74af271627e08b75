/*
 * Tests the back button, which shows itself according to the screen index that the navigator
 * announces. The button takes its first state from its animator and then follows the screen-switch
 * event, keeping animator flag, canvas group and its own shown state in step. The navigator is
 * spawned with the fixture, before any button, and the tests raise its event directly instead of
 * switching real screens.
 */
#include <gtest/gtest.h>

#include <string>

#include "interface/widgets/MainMenuBackButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "testsupport/TestEngine.h"
#include "ui/ScreenManager.h"

using engine::GameObject;
using interface::MainMenuBackButton;

namespace {

// A menu scene's navigator and the back button made after it, as the scene lays them out.
class BackButton : public ::testing::Test {
protected:
    // The animator flag has to be set before activation, because the button reads it on waking to
    // decide whether it takes input.
    MainMenuBackButton& MakeButton(bool shownAtFirst) {
        GameObject& root = engine.CreateGameObject("BackButton");
        root.SetActive(false);
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>().SetBool("Shown", shownAtFirst);
        auto& button = root.AddComponent<MainMenuBackButton>();
        root.SetActive(true);
        return button;
    }
    // Both flags must be on: a group that is interactable but does not block raycasts would not
    // count as taking input.
    static bool TakesInput(const MainMenuBackButton& button) {
        return button.canvasGroup->interactable() && button.canvasGroup->blocksRaycasts();
    }

    testsupport::TestEngine engine;
    // Declared after the engine, since it is spawned from it.
    ui::ScreenManager& navigator = engine.Spawn<ui::ScreenManager>();
};

TEST_F(BackButton, TakesItsInputFromTheAnimatorWhenItIsMade) {
    EXPECT_FALSE(TakesInput(MakeButton(false)));
    EXPECT_TRUE(TakesInput(MakeButton(true)));
}

struct ScreenCase {
    const char* name;
    int screen;
    bool shown;
};

class BackButtonOnScreen : public BackButton, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BackButtonOnScreen, IsShownExactlyOnTheScreensThreeAndFour) {
    // Starts in the opposite of the expected state, so the event has to bring about the change.
    // For screen 3 the button is made hidden and must appear; for screen 2 it is made shown and
    // must vanish.
    MainMenuBackButton& button = MakeButton(!GetParam().shown);
    navigator.OnScreenSwitch.Raise(GetParam().screen);
    EXPECT_EQ(button.Shown(), GetParam().shown);
    EXPECT_EQ(button.animator->GetBool("Shown"), GetParam().shown);
    EXPECT_EQ(TakesInput(button), GetParam().shown);
}

// Covers both neighbours of the range, 2 and 5, as well as -1 for no screen, which must hide the
// button too.
INSTANTIATE_TEST_SUITE_P(Cases, BackButtonOnScreen,
                         ::testing::Values(ScreenCase{"Splash", 0, false}, ScreenCase{"Home", 1, false},
                                           ScreenCase{"Two", 2, false}, ScreenCase{"Three", 3, true},
                                           ScreenCase{"Four", 4, true}, ScreenCase{"Five", 5, false},
                                           ScreenCase{"NoScreen", -1, false}),
                         [](const ::testing::TestParamInfo<ScreenCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(BackButton, AButtonThatIsGoneNoLongerHearsTheNavigator) {
    MainMenuBackButton& button = MakeButton(false);
    engine.Destroy(&button.gameObject());
    // Destruction is deferred, so a frame has to pass before the handler count is read.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(navigator.OnScreenSwitch.HandlerCount(), 0);
    // Index 3 would show a living button, so a handler left behind would act on a destroyed object
    // here.
    navigator.OnScreenSwitch.Raise(3);
}

}  // namespace
