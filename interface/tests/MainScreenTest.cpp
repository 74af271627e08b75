/*
 * Tests the home screen: what it offers on being shown and how it reacts to the time service.
 * Showing the screen may request an interstitial and open the rate-me dialog, depending on the
 * time since start-up, and it sets the prestige marks. It also asks for the time and keeps the
 * daily reward button hidden until an answer arrives, which the tests deliver by hand. An answer
 * is compared by date with the time of the last reward in the player record, so record and clock
 * are set before the screen is shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/PersistentData.h"
#include "framework/ads/AdsManager.h"
#include "interface/screens/MainScreen.h"
#include "interface/tests/MenuTestHub.h"
#include "interface/widgets/ChildEnabler.h"
#include "platform/engine/Settings.h"
#include "platform/services/ads/Ad.h"
#include "platform/services/ads/AdsService.h"
#include "utility/DateTimeExtensions.h"
#include "utility/EventRecorder.h"

using engine::GameObject;
using interface::MainScreen;
using menutest::Frame;
using utility::DateTime;
using utility::DateTimeKind;

namespace {

// Shared by the builder and the cases, so the expected cap moves along with the number of marks
// built.
constexpr int MarkCount = 5;

class HomeScreen : public ::testing::Test {
protected:
    // The interstitial requests counted below go through the ads manager, so one exists before any
    // screen is made.
    HomeScreen() { engine().CreateGameObject("Ads").AddComponent<VorquelEntity::AdsManager>(); }

    engine::Engine& engine() { return menu.Engine(); }

    // Assembles the screen while its root is inactive and activates it last, so that it wakes with
    // its button and prestige display assigned. The marks are children of the object that carries
    // the enabler, because that is where the enabler switches them.
    MainScreen& Make() {
        GameObject& root = engine().CreateGameObject("MainScreen");
        root.SetActive(false);
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>();
        auto& screen = root.AddComponent<MainScreen>();
        screen.dailyRewardButton = &root.AddChild("DailyRewardButton");
        GameObject& marks = root.AddChild("Prestige");
        for (int i = 0; i < MarkCount; ++i) marks.AddChild("Mark" + std::to_string(i + 1));
        screen.prestigeDisplay = &marks.AddComponent<interface::ChildEnabler>();
        root.SetActive(true);
        return screen;
    }
    // A running total for the whole service, so a test has to compare the values before and after
    // the step it is interested in.
    int InterstitialRequests() {
        return engine().Service<services::AdsService>().RequestCount(services::AdFormat::Interstitial);
    }
    static bool DailyButtonShown(const MainScreen& screen) { return screen.dailyRewardButton->activeSelf(); }
    // Reads each mark's own active flag, so the count does not depend on whether its parents are
    // active.
    static int MarksShown(const MainScreen& screen) {
        int shown = 0;
        for (const auto& mark : screen.prestigeDisplay->gameObject().children())
            shown += mark->activeSelf() ? 1 : 0;
        return shown;
    }
    // The record keeps the last reward as milliseconds since the Unix epoch, so dates are
    // converted before they are stored or compared.
    static std::int64_t UnixMillis(DateTime date) {
        return utility::DateTimeExtensions::ToUnixMillisecs(date);
    }

    // The last list names the dialog templates whose openings the tests count through the menu.
    menutest::MenuHub menu{
        {1, 2}, {1}, {MainScreen::DailyRewardPopupTemplate, MainScreen::RateMePopupTemplate}};
};

struct GateCase {
    const char* name;
    // Written straight into the engine's clock, so the limits can be hit exactly without stepping
    // through minutes of frames.
    double secondsSinceStart;
    bool interstitialsOff;
    int rateMeShown;  // the setting; -1 for unset
    int interstitials;
    // The number of rate-me dialogs open after the screen is shown once, either 0 or 1.
    int rateMeDialogs;
};

class HomeScreenGates : public HomeScreen, public ::testing::WithParamInterface<GateCase> {};

// Both offers are decided in the same call to Show but by separate conditions, so each case states
// the outcome for both.
TEST_P(HomeScreenGates, ShowAnInterstitialAndTheRateMeDialogOnlyPastTheirTimes) {
    const GateCase& gate = GetParam();
    menu.Record().interstitialsOff = gate.interstitialsOff;
    // A negative value leaves the setting absent, which differs from storing 0.
    if (gate.rateMeShown >= 0) engine::Settings::SetInt(MainScreen::RateMeShownKey, gate.rateMeShown);
    MainScreen& screen = Make();
    // The frame comes before the clock is set. Stepping afterwards could move the time past the
    // exact limit that a case is about.
    engine().Step(Frame);
    engine().time().realtimeSinceStartup = gate.secondsSinceStart;
    const int before = InterstitialRequests();
    screen.Show();
    EXPECT_EQ(InterstitialRequests() - before, gate.interstitials);
    EXPECT_EQ(menu.OpenDialogs(MainScreen::RateMePopupTemplate), gate.rateMeDialogs);
}

// Both limits are exclusive: nothing happens at exactly 20 s but an interstitial is requested at
// 25 s, and the dialog stays closed at exactly 300 s but opens at 400 s. Switching interstitials
// off does not affect the dialog. A rate-me setting of 1 suppresses the dialog, whereas 0 acts
// like an unset one.
INSTANTIATE_TEST_SUITE_P(Times, HomeScreenGates,
                         ::testing::Values(GateCase{"TenSecondsIn", 10, false, -1, 0, 0},
                                           GateCase{"ExactlyTwentySeconds", 20, false, -1, 0, 0},
                                           GateCase{"TwentyFiveSecondsIn", 25, false, -1, 1, 0},
                                           GateCase{"ExactlyThreeHundredSeconds", 300, false, -1, 1, 0},
                                           GateCase{"FourHundredSecondsIn", 400, false, -1, 1, 1},
                                           GateCase{"InterstitialsOffAtFourHundred", 400, true, -1, 0, 1},
                                           GateCase{"RateMeAnsweredAtFourHundred", 400, false, 1, 1, 0},
                                           GateCase{"RateMeSettingOtherThanOne", 400, false, 0, 1, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct DailyCase {
    const char* name;
    DateTime lastReward;
    // The time the service will answer with, set on the test clock before the screen asks for it.
    DateTime answer;
    bool shown;
};

class HomeScreenDailyReward : public HomeScreen, public ::testing::WithParamInterface<DailyCase> {};

// The order is essential: the screen asks when shown and the answer waits until it is delivered,
// which allows the hidden state in between to be checked.
TEST_P(HomeScreenDailyReward, ShowsTheButtonOnlyWhenTheAnswerIsOnALaterDate) {
    menu.Record().timestampOfLastDailyReward = UnixMillis(GetParam().lastReward);
    menu.clock->Set(GetParam().answer);
    MainScreen& screen = Make();
    screen.Show();
    EXPECT_FALSE(DailyButtonShown(screen)) << "hidden until the time answers";
    menu.DeliverTimeAnswers();
    ASSERT_TRUE(screen.lastTime.has_value());
    EXPECT_EQ(DailyButtonShown(screen), GetParam().shown);
}

// Calendar dates decide, not elapsed time. From 23:59 to 00:01 just two minutes pass, yet the
// reward is due, while from 00:01 to 23:59 on the same day it is not. An answer from an earlier
// date must not show the button either, so the dates merely being different is not enough.
INSTANTIATE_TEST_SUITE_P(
    Dates, HomeScreenDailyReward,
    ::testing::Values(DailyCase{"TakenLateYesterday", DateTime{2026, 12, 25, 23, 59, 0, DateTimeKind::Utc},
                                DateTime{2026, 12, 26, 0, 1, 0, DateTimeKind::Utc}, true},
                      DailyCase{"TakenEarlierToday", DateTime{2026, 12, 26, 0, 1, 0, DateTimeKind::Utc},
                                DateTime{2026, 12, 26, 23, 59, 0, DateTimeKind::Utc}, false},
                      DailyCase{"AnswerOlderThanTheReward",
                                DateTime{2026, 12, 26, 8, 0, 0, DateTimeKind::Utc},
                                DateTime{2026, 12, 25, 10, 0, 0, DateTimeKind::Utc}, false},
                      DailyCase{"NeverTaken", DateTime{2000, 1, 1, 0, 0, 0, DateTimeKind::Utc},
                                DateTime{2026, 12, 26, 9, 0, 0, DateTimeKind::Utc}, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HomeScreen, AnAnswerAskedForElsewhereUpdatesTheButtonWhileTheScreenExists) {
    // The reward counts as taken today, so the first answer leaves the button hidden and the later
    // change can come from the second answer alone.
    menu.Record().timestampOfLastDailyReward = UnixMillis(menutest::MenuHub::Today);
    MainScreen& screen = Make();
    screen.Show();
    menu.DeliverTimeAnswers();
    ASSERT_FALSE(DailyButtonShown(screen));

    // A full day moves the clock to the next date, whatever the time of day was.
    menu.clock->Advance(utility::TimeSpan::FromSeconds(24 * 3600.0));
    menu.time->RequestTime();  // the hub's 30-s clock, say
    menu.DeliverTimeAnswers();
    EXPECT_TRUE(DailyButtonShown(screen));
}

TEST_F(HomeScreen, TakingTheRewardHidesTheButtonOpensTheDialogAndStampsTheAnswersTime) {
    MainScreen& screen = Make();
    screen.Show();
    menu.DeliverTimeAnswers();
    ASSERT_TRUE(DailyButtonShown(screen));

    screen.DailyRewardButtonAction();
    EXPECT_FALSE(DailyButtonShown(screen));
    EXPECT_EQ(menu.OpenDialogs(MainScreen::DailyRewardPopupTemplate), 1);
    // The stamp equals the time that the service answered with. The next answer on the same date
    // will therefore keep the button hidden.
    EXPECT_EQ(menu.Record().timestampOfLastDailyReward, UnixMillis(menutest::MenuHub::Today));
}

// An old answer must not be reused. After Hide and Show the button is hidden again, even though
// the reward was due a moment ago, and just the new answer brings it back.
TEST_F(HomeScreen, ShowingTheScreenAgainHidesTheButtonUntilTheNextAnswer) {
    MainScreen& screen = Make();
    screen.Show();
    menu.DeliverTimeAnswers();
    ASSERT_TRUE(DailyButtonShown(screen));
    screen.Hide();
    screen.Show();
    EXPECT_FALSE(DailyButtonShown(screen));
    menu.DeliverTimeAnswers();
    EXPECT_TRUE(DailyButtonShown(screen));
}

TEST_F(HomeScreen, ALateAnswerAfterTheScreenIsGoneReachesNobody) {
    MainScreen& first = Make();
    first.Show();
    // The request made by Show is still open when the screen goes, which is the situation this
    // test needs.
    engine().Destroy(&first.gameObject());
    engine().Step(Frame);
    menu.DeliverTimeAnswers();  // would call into the destroyed screen without its connection
    // The answer was delivered and used up although nobody listened, so it cannot reach the second
    // screen by mistake.
    EXPECT_EQ(menu.time->PendingAnswerCount(), 0);

    MainScreen& second = Make();
    second.Show();
    menu.DeliverTimeAnswers();
    EXPECT_TRUE(DailyButtonShown(second));
}

struct PrestigeCase {
    const char* name;
    int prestige;
    int marks;
};

class HomeScreenPrestige : public HomeScreen, public ::testing::WithParamInterface<PrestigeCase> {};

// The total alone would also be right if the wrong marks were lit, so the loop checks each
// position: for a prestige of 2, marks 0 and 1 are on and marks 2 to 4 off.
TEST_P(HomeScreenPrestige, ShowsTheFirstMarksUpToThePrestige) {
    menu.Record().prestige = GetParam().prestige;
    MainScreen& screen = Make();
    screen.Show();
    EXPECT_EQ(MarksShown(screen), GetParam().marks);
    for (int i = 0; i < MarkCount; ++i)
        EXPECT_EQ(screen.prestigeDisplay->gameObject().children()[static_cast<size_t>(i)]->activeSelf(),
                  i < GetParam().marks);
}

// A prestige of 9 exceeds the five marks and must light all of them without reaching past the last
// child.
INSTANTIATE_TEST_SUITE_P(Counts, HomeScreenPrestige,
                         ::testing::Values(PrestigeCase{"None", 0, 0}, PrestigeCase{"Two", 2, 2},
                                           PrestigeCase{"MoreThanTheMarks", 9, MarkCount}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// All four events are recorded while just two buttons are used, so an action wired to the wrong
// event shows up as a count in the wrong place. Pressing collection twice checks that each press
// raises the event again.
TEST_F(HomeScreen, EachModeButtonRaisesItsOwnEvent) {
    MainScreen& screen = Make();
    utility::EventRecorder<> story(screen.OnStoryModeButtonPress);
    utility::EventRecorder<> versus(screen.OnVersusModeButtonPress);
    utility::EventRecorder<> training(screen.OnTrainingModeButtonPress);
    utility::EventRecorder<> collection(screen.OnCollectionButtonPress);
    screen.VersusModeButtonAction();
    screen.CollectionButtonAction();
    screen.CollectionButtonAction();
    EXPECT_EQ(story.Count(), 0u);
    EXPECT_EQ(versus.Count(), 1u);
    EXPECT_EQ(training.Count(), 0u);
    EXPECT_EQ(collection.Count(), 2u);
}

}  // namespace
