/*
 * Drives the stage pick screen through its button actions and checks which stage it shows and
 * which identifier it hands over. The fixture builds the screen by hand on top of the menu hub,
 * whose stage list decides what can be picked. The tests then move with the previous and next
 * actions, read the name text and preview image, and record the continue event. A table of presses
 * covers wrapping at both ends, and a derived fixture repeats the moves over an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog/GameStage.h"
#include "core/catalog/StageManager.h"
#include "interface/screens/StagePickScreen.h"
#include "interface/tests/MenuTestHub.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "utility/EventRecorder.h"

using engine::GameObject;
using interface::StagePickScreen;

namespace {

// The stage pick over the stages 4 ("Stage 4"), 7 and 9 of the catalogue, in that order.
class StagePick : public ::testing::Test {
protected:
    explicit StagePick(std::vector<int> stages = {4, 7, 9}) : menu({1}, std::move(stages)) {}

    StagePickScreen& Make() {
        GameObject& root = menu.Engine().CreateGameObject("StagePickScreen");
        // The root is inactive while its parts are added, so the screen becomes active only after
        // its text, image and button references are set.
        root.SetActive(false);
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>();
        auto& screen = root.AddComponent<StagePickScreen>();
        screen.stageNameText = &root.AddChild("StageName").AddComponent<engine::Text>();
        screen.stagePreviewImage = &root.AddChild("StagePreview").AddComponent<engine::Image>();
        screen.continueButton = &root.AddChild("ContinueButton").AddComponent<engine::Button>();
        root.SetActive(true);
        return screen;
    }
    static std::string Shown(const StagePickScreen& screen) { return screen.stageNameText->text(); }

    menutest::MenuHub menu;
};

struct MoveCase {
    const char* name;
    std::vector<int> presses;  // -1 previous, +1 next
    const char* shown;
    int continued;
};

class StagePickMoves : public StagePick, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StagePickMoves, WrapBothWaysAndContinueWithTheStageShown) {
    StagePickScreen& screen = Make();
    // Subscribed before the first press, so an event raised by a mere move would also be counted
    // and break the count of one below.
    utility::EventRecorder<std::int32_t> continued(screen.OnContinueButtonPress);
    for (const int press : GetParam().presses) {
        if (press < 0)
            screen.PreviousButtonAction();
        else
            screen.NextButtonAction();
    }
    EXPECT_EQ(Shown(screen), GetParam().shown);
    screen.ContinueButtonAction();
    ASSERT_EQ(continued.Count(), 1u);
    EXPECT_EQ(std::get<0>(continued.Last()), GetParam().continued);
}

// BackAndForth runs from 4 to 9, then 7, and back to 9, so a wrap is followed by plain steps in
// both directions.
INSTANTIATE_TEST_SUITE_P(Presses, StagePickMoves,
                         ::testing::Values(MoveCase{"None", {}, "Stage 4", 4},
                                           MoveCase{"PreviousFromTheFirstGoesToTheLast", {-1}, "Stage 9", 9},
                                           MoveCase{"NextFromTheLastGoesToTheFirst", {1, 1, 1}, "Stage 4", 4},
                                           MoveCase{"NextOnce", {1}, "Stage 7", 7},
                                           MoveCase{"BackAndForth", {-1, -1, 1}, "Stage 9", 9}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(StagePick, ShowsTheStagesPreviewAndKeepsThePickWhenShownAgain) {
    StagePickScreen& screen = Make();
    screen.NextButtonAction();
    // Guards the dereference on the next line, since the image may hold no sprite.
    ASSERT_TRUE(screen.stagePreviewImage->sprite().has_value());
    EXPECT_EQ(screen.stagePreviewImage->sprite()->name, menu.hub.stages->GetGameStage(7)->Preview().name);
    screen.Show();
    screen.Hide();
    screen.Show();
    EXPECT_EQ(Shown(screen), "Stage 7");
    EXPECT_TRUE(screen.continueButton->interactable());
}

class EmptyStagePick : public StagePick {
protected:
    EmptyStagePick() : StagePick({}) {}
};

TEST_F(EmptyStagePick, ShowsNoStageAndContinuesNowhere) {
    StagePickScreen& screen = Make();
    utility::EventRecorder<std::int32_t> continued(screen.OnContinueButtonPress);
    // With no stages there is no position to wrap, so both moves must leave the screen empty and
    // raise nothing.
    screen.NextButtonAction();
    screen.PreviousButtonAction();
    screen.ContinueButtonAction();
    EXPECT_EQ(Shown(screen), "");
    EXPECT_FALSE(screen.stagePreviewImage->sprite().has_value());
    EXPECT_FALSE(screen.continueButton->interactable());
    EXPECT_EQ(continued.Count(), 0u);
}

}  // namespace
