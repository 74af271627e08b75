/*
 * Checks the dialog that shortens a running training, either for gems or for a watched video. The
 * tests set up the player record, open the dialog, act on it through its buttons or methods, and
 * then compare gems, training end time, saves and whether the dialog is still open. The gem path
 * pays and saves at once, while the video path only sends a request and shortens the training when
 * the reward comes back.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/ads/AdsManager.h"
#include "interface/dialogs/TrainingSkipPopup.h"
#include "interface/tests/DialogTestKit.h"

namespace {

using interface::TrainingSkipPopup;

constexpr std::int64_t TrainingEnd = 1'700'000'000'000;
// Both skips are in milliseconds and are subtracted from the end time: 144 minutes is 8,640,000
// and 30 minutes is 1,800,000.
constexpr std::int64_t FullSkip = 144LL * 60 * 1000;
constexpr std::int64_t VideoSkip = 30LL * 60 * 1000;

class TrainingSkip : public dialogtest::DialogScene {
protected:
    TrainingSkip() {
        // An identifier of 4 stands for a training in progress; a later test uses -1 for none.
        Record().trainingCharacterIdentifier = 4;
        Record().timestampToCompleteTraining = TrainingEnd;
    }
    bool FullSkipOffered() {
        return driver.ComponentAt<engine::Button>("@TrainingSkipPopup/SkipFullButton")->interactable();
    }
};

struct GemSkipCase {
    const char* name;
    int gemsWhenOpened;
    int gemsWhenConfirmed;  // another screen may spend gems while the dialog is open
    bool offered;
    int gemsAfter;
    bool skipped;
};

class GemSkip : public TrainingSkip, public ::testing::WithParamInterface<GemSkipCase> {};

TEST_P(GemSkip, PaysOnlyWhatThePlayerHasWhenConfirming) {
    const GemSkipCase& c = GetParam();
    Record().gems = c.gemsWhenOpened;
    Open<TrainingSkipPopup>();
    EXPECT_EQ(FullSkipOffered(), c.offered);
    // Changed behind the open dialog's back, so the confirmation has to check the gems again. With
    // 600 at opening and 100 now, the skip was offered but is refused and the 100 stay.
    Record().gems = c.gemsWhenConfirmed;
    // Called directly, not through the button, so that cases whose button is disabled reach the
    // check as well.
    Popups().GetPopup<TrainingSkipPopup>()->SkipFullRequestAction();
    EXPECT_EQ(Record().gems, c.gemsAfter);
    EXPECT_GE(Record().gems, 0);
    EXPECT_EQ(Record().timestampToCompleteTraining, c.skipped ? TrainingEnd - FullSkip : TrainingEnd);
    EXPECT_EQ(saves.size(), c.skipped ? 1u : 0u);
    EXPECT_EQ(IsOpen<TrainingSkipPopup>(), !c.skipped);
    // A refused skip is no longer offered.
    if (!c.skipped) {
        EXPECT_FALSE(FullSkipOffered());
    }
}

// The rows pin the price at 500: 499 is refused, 500 leaves 0 and 1200 leaves 700.
INSTANTIATE_TEST_SUITE_P(
    Cases, GemSkip,
    ::testing::Values(GemSkipCase{"OneGemShortIsRefused", 499, 499, false, 499, false},
                      GemSkipCase{"ExactlyThePriceLeavesNoGems", 500, 500, true, 0, true},
                      GemSkipCase{"MoreThanThePriceKeepsTheRest", 1200, 1200, true, 700, true},
                      GemSkipCase{"GemsSpentWhileOpenAreRefused", 600, 100, true, 100, false},
                      GemSkipCase{"NoGemsAtAllAreRefused", 0, 0, false, 0, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TrainingSkip, TheGemButtonPaysAndEndsTheTrainingAtTheNextCheck) {
    Record().gems = 500;
    Open<TrainingSkipPopup>();
    ASSERT_TRUE(Press("@TrainingSkipPopup/SkipFullButton"));
    EXPECT_EQ(Record().gems, 0);
    EXPECT_EQ(Record().timestampToCompleteTraining, TrainingEnd - FullSkip);
    ASSERT_EQ(saves.size(), 1u);
    // The saved copy already has the payment in it, so the save comes after the gems are taken.
    EXPECT_EQ(saves.front().gems, 0);
    EXPECT_FALSE(IsOpen<TrainingSkipPopup>());
}

TEST_F(TrainingSkip, ATrainingThatEndedMeanwhileCostsNothing) {
    Record().gems = 800;
    Open<TrainingSkipPopup>();
    // The 800 gems would cover the price, so only the missing training stops the payment. Unlike a
    // refusal for lack of gems, this closes the dialog.
    Record().trainingCharacterIdentifier = -1;
    Popups().GetPopup<TrainingSkipPopup>()->SkipFullRequestAction();
    EXPECT_EQ(Record().gems, 800);
    EXPECT_TRUE(saves.empty());
    EXPECT_FALSE(IsOpen<TrainingSkipPopup>());
}

TEST_F(TrainingSkip, TheVideoButtonAsksForTheTrainingVideoAndCloses) {
    // The manager is created and given a frame before the dialog asks it for a video.
    engine.CreateGameObject("Ads").AddComponent<VorquelEntity::AdsManager>();
    engine.Step(dialogtest::Frame);
    Open<TrainingSkipPopup>();
    ASSERT_TRUE(Press("@TrainingSkipPopup/SkipPartialButton"));
    EXPECT_EQ(VorquelEntity::AdsManager::Instance()->RewardIdentifier(), "training");
    EXPECT_FALSE(IsOpen<TrainingSkipPopup>());
    EXPECT_EQ(Record().timestampToCompleteTraining, TrainingEnd) << "only a watched video shortens it";
}

TEST_F(TrainingSkip, OnlyTheTrainingVideosRewardShortensTheTraining) {
    TrainingSkipPopup& dialog = Open<TrainingSkipPopup>();
    dialog.OnRewardFromVideoReceived("energy");
    EXPECT_EQ(Record().timestampToCompleteTraining, TrainingEnd);
    EXPECT_TRUE(IsOpen<TrainingSkipPopup>());
    // The button asks for "training" and the reward is matched without regard to case. The
    // "energy" reward above leaves both the end time and the dialog alone.
    dialog.OnRewardFromVideoReceived("TRAINING");
    EXPECT_EQ(Record().timestampToCompleteTraining, TrainingEnd - VideoSkip);
    EXPECT_FALSE(IsOpen<TrainingSkipPopup>());
}

TEST_F(TrainingSkip, TheCloseButtonChangesNothing) {
    // Enough to pay for a skip, so an unchanged count shows that closing doesn't buy one.
    Record().gems = 900;
    Open<TrainingSkipPopup>();
    ASSERT_TRUE(Press("@TrainingSkipPopup/CloseButton"));
    EXPECT_EQ(Record().gems, 900);
    EXPECT_EQ(Record().timestampToCompleteTraining, TrainingEnd);
    EXPECT_FALSE(IsOpen<TrainingSkipPopup>());
}

}  // namespace
