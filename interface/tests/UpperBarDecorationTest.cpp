/*
 * Checks the top bar that shows energy, gems, heals and revives from the player record. The bar
 * holds its own counts: setters change and redraw them directly, while UpdateUI, also run by the
 * bar once per second of game time, copies them from the record. Most tests change the record or
 * call a setter and read the label texts and the fill's anchor. The rest cover screen visibility,
 * the events behind the buttons, and the shop button hiding the advertisement banner before its
 * event goes out.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "framework/ads/AdsManager.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/ads/AdsService.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"

using engine::GameObject;
using engine::Text;
using interface::UpperBarDecoration;

namespace {

// A sixteenth of a second is exact in binary, so 16 frames add up to exactly one second. With 1/60
// the rounding could move a redraw by a frame.
constexpr float Frame = 1.0f / 16.0f;

// The hub's record, and a top bar with its fill and labels as the template lays them out.
class TopBar : public ::testing::Test {
protected:
    TopBar() {
        // Registered before the first Record() call, which goes through GameManager::Instance().
        // The record is then reset to its defaults, so a test starts from known values.
        engine::TemplateRegistry::Register("GameManager",
                                           [](GameObject& root) { root.AddComponent<core::GameManager>(); });
        Record() = core::PersistentData();
    }
    ~TopBar() override { engine::TemplateRegistry::Remove("GameManager"); }

    // A reference to the live record: a change made through it reaches the labels only at the
    // bar's next redraw.
    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }

    UpperBarDecoration& MakeBar() {
        GameObject& root = engine.CreateGameObject("TopBar");
        // Inactive while it is put together, so the bar doesn't start before its labels and fill
        // are assigned.
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>();
        auto& bar = root.AddComponent<UpperBarDecoration>();
        GameObject& energy = root.AddChild("Energy");
        bar.energyBarFill = &energy.AddChild("Fill").AddComponent<engine::RectTransform>();
        bar.energyBarText = &energy.AddChild("Count").AddComponent<Text>();
        bar.energyBarTime = &energy.AddChild("Time").AddComponent<Text>();
        bar.gemDisplayText = &root.AddChild("Gems").AddComponent<Text>();
        bar.healAmountText = &root.AddChild("Heals").AddComponent<Text>();
        bar.reviveAmountText = &root.AddChild("Revives").AddComponent<Text>();
        root.SetActive(true);
        return bar;
    }
    static std::string Shown(const engine::Ref<Text>& label) { return label->text(); }
    // The fill's width is its right anchor, a fraction of the parent from 0 to 1.
    static float Fill(const UpperBarDecoration& bar) { return bar.energyBarFill->anchorMax().x; }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
};

// The first group is what goes into the record, the second what the bar has to draw from it.
struct RecordCase {
    const char* name;
    int energy;
    int secondsToRecharge;
    int gems;
    int heals;
    int revives;
    const char* count;
    const char* time;
    float fill;
    const char* gemText;
    const char* healText;
    const char* reviveText;
};

class TopBarFormats : public TopBar, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(TopBarFormats, DrawTheRecord) {
    const RecordCase& c = GetParam();
    UpperBarDecoration& bar = MakeBar();
    Record().currentEnergy = c.energy;
    Record().secondsToRechargeEnergy = c.secondsToRecharge;
    Record().gems = c.gems;
    Record().lifeCapsules = c.heals;
    Record().plutoniumCapsules = c.revives;
    // Draws at once, without waiting for the one-second timer.
    bar.UpdateUI();
    EXPECT_EQ(Shown(bar.energyBarText), c.count);
    EXPECT_EQ(Shown(bar.energyBarTime), c.time);
    EXPECT_FLOAT_EQ(Fill(bar), c.fill);
    // The left edge stays at 0, so the fill grows from the left.
    EXPECT_EQ(bar.energyBarFill->anchorMin().x, 0.0f);
    EXPECT_EQ(Shown(bar.gemDisplayText), c.gemText);
    EXPECT_EQ(Shown(bar.healAmountText), c.healText);
    EXPECT_EQ(Shown(bar.reviveAmountText), c.reviveText);
}

// The maximum is 10 here, so 7 gives a fill of 0.7, and 125 seconds give 2 minutes and a padded
// 05. At 10 or more the time is blank; 12 still reads "12/10", but its fill stops at 1.0. Negative
// counts and a negative countdown are drawn as zero, so -125 seconds read "0:00".
INSTANTIATE_TEST_SUITE_P(
    Cases, TopBarFormats,
    ::testing::Values(RecordCase{"SevenOfTenWithTwoMinutesFive", 7, 125, 50, 2, 1, "7/10", "2:05", 0.7f, "50",
                                 "<size=75%>x</size>2", "<size=75%>x</size>1"},
                      RecordCase{"ThreeMinutesSeven", 7, 187, 0, 0, 0, "7/10", "3:07", 0.7f, "0",
                                 "<size=75%>x</size>0", "<size=75%>x</size>0"},
                      RecordCase{"NineWithTenMinutes", 9, 600, 1234, 12, 3, "9/10", "10:00", 0.9f, "1234",
                                 "<size=75%>x</size>12", "<size=75%>x</size>3"},
                      RecordCase{"FullHidesTheTime", 10, 125, 50, 0, 0, "10/10", "", 1.0f, "50",
                                 "<size=75%>x</size>0", "<size=75%>x</size>0"},
                      RecordCase{"AboveTheRechargeLimitFillsTheBar", 12, 125, 50, 0, 0, "12/10", "", 1.0f,
                                 "50", "<size=75%>x</size>0", "<size=75%>x</size>0"},
                      RecordCase{"NegativeCountsDrawnAsZero", 0, 0, -5, -1, -2, "0/10", "0:00", 0.0f, "0",
                                 "<size=75%>x</size>0", "<size=75%>x</size>0"},
                      RecordCase{"NegativeCountdownDrawnAsNoTime", 3, -125, 50, 0, 0, "3/10", "0:00", 0.3f,
                                 "50", "<size=75%>x</size>0", "<size=75%>x</size>0"}),
    [](const ::testing::TestParamInfo<RecordCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TopBar, AMaximumOfZeroDrawsAFullBar) {
    UpperBarDecoration& bar = MakeBar();
    bar.SetCurrentEnergy(3);
    // The maximum is clamped from -4 to 0, which would make the ratio 3 / 0. It is defined as 1 in
    // that case, so the bar is full while the label reads "3/0".
    bar.SetMaximumEnergy(-4);
    EXPECT_EQ(bar.MaximumEnergy(), 0);
    EXPECT_EQ(bar.CurrentEnergyRatio(), 1.0f);
    EXPECT_EQ(Fill(bar), 1.0f);
    EXPECT_EQ(Shown(bar.energyBarText), "3/0");
}

TEST_F(TopBar, TheSettersClampTheCountsAndRedrawTheirLabels) {
    UpperBarDecoration& bar = MakeBar();
    // No UpdateUI here: the setters redraw their own labels. Calling it would copy the record over
    // the values just set.
    bar.SetCurrentGems(-3);
    bar.SetCurrentHeals(4);
    bar.SetCurrentRevives(-1);
    EXPECT_EQ(bar.CurrentGems(), 0);
    EXPECT_EQ(Shown(bar.gemDisplayText), "0");
    EXPECT_EQ(Shown(bar.healAmountText), "<size=75%>x</size>4");
    EXPECT_EQ(bar.CurrentRevives(), 0);
    EXPECT_EQ(Shown(bar.reviveAmountText), "<size=75%>x</size>0");
}

TEST_F(TopBar, ShowsTheCountsItHoldsUntilItsFirstRedrawOneSecondAfterItIsMade) {
    Record().currentEnergy = 7;
    Record().gems = 80;
    UpperBarDecoration& bar = MakeBar();
    // The record already has 7 and 80, but the bar draws its own zero counts until the timer first
    // fires.
    EXPECT_EQ(Shown(bar.energyBarText), "0/10");
    EXPECT_EQ(Shown(bar.gemDisplayText), "0");
    // 15 frames are 0.9375 seconds, just short of the redraw; the next one reaches 1.0.
    for (int frame = 0; frame < 15; ++frame) engine.Step(Frame);
    EXPECT_EQ(Shown(bar.gemDisplayText), "0");
    engine.Step(Frame);
    EXPECT_EQ(Shown(bar.energyBarText), "7/10");
    EXPECT_EQ(Shown(bar.gemDisplayText), "80");
}

TEST_F(TopBar, RedrawsEverySecondOfGameTime) {
    UpperBarDecoration& bar = MakeBar();
    // Uses up the first interval, so the changes below fall right after a redraw and have to wait
    // a full second.
    engine.RunFor(1.0, Frame);
    Record().gems = 99;
    Record().currentEnergy = 4;
    Record().secondsToRechargeEnergy = 61;
    engine.RunFor(0.5, Frame);
    // 50 is the gem count of a fresh record, drawn by the first redraw. The 99 shows only after
    // the second half of the interval, when 61 seconds also read "1:01".
    EXPECT_EQ(Shown(bar.gemDisplayText), "50");
    engine.RunFor(0.5, Frame);
    EXPECT_EQ(Shown(bar.gemDisplayText), "99");
    EXPECT_EQ(Shown(bar.energyBarTime), "1:01");
}

TEST_F(TopBar, ARedrawThatChangesNothingKeepsEveryText) {
    UpperBarDecoration& bar = MakeBar();
    Record().lifeCapsules = 1234567;
    bar.UpdateUI();
    const char* before = bar.healAmountText->text().data();
    bar.UpdateUI();
    // Compares the address of the characters, not their content: it shows that the label kept its
    // string and wasn't given a newly built one. The large count makes the text 25 characters
    // long, more than common string implementations store inside the object.
    EXPECT_EQ(bar.healAmountText->text().data(), before);
}

TEST_F(TopBar, IsShownOnEveryScreenButTheFirst) {
    UpperBarDecoration& bar = MakeBar();
    EXPECT_FALSE(bar.VisibleInScreen(0));
    for (int screen : {1, 2, 3, 4, 7}) EXPECT_TRUE(bar.VisibleInScreen(screen)) << screen;
}

TEST_F(TopBar, RaisesTheEventOfEachElementAndButton) {
    UpperBarDecoration& bar = MakeBar();
    utility::EventRecorder<std::int32_t> elements(bar.OnBarElementButtonPressed);
    utility::EventRecorder<> settings(bar.OnSettingsButtonPressed);
    bar.BarElementButtonAction(2);
    bar.SettingsButtonAction();
    ASSERT_EQ(elements.Count(), 1u);
    // The element's index is passed on unchanged, so one event serves all the elements.
    EXPECT_EQ(std::get<0>(elements.Last()), 2);
    EXPECT_EQ(settings.Count(), 1u);
}

// The advertisement manager with a banner on screen.
class TopBarWithBanner : public TopBar {
protected:
    TopBarWithBanner() {
        engine.CreateGameObject("Ads").AddComponent<VorquelEntity::AdsManager>();
        // The service and the banner need some frames to appear. The limit of 100 frames, 6.25
        // seconds, keeps a banner that never comes from hanging the run; the tests then fail on
        // their first assertion.
        for (int frame = 0; frame < 100 && !ads.IsInitialized(); ++frame) engine.Step(Frame);
        VorquelEntity::AdsManager::Instance()->ShowBanner();
        for (int frame = 0; frame < 100 && !BannerOnScreen(); ++frame) engine.Step(Frame);
        log.Clear();  // the manager hides the banner once at its start
    }
    bool BannerOnScreen() const { return engine.Find(services::AdsService::BannerName) != nullptr; }
    // The banner's object goes at the end of the frame; the manager says at once that it hides it.
    bool BannerHidden() const { return log.Contains("Hiding banner"); }

    // Initialised before the constructor body runs, which already uses it in its first loop. The
    // engine belongs to the base class and so exists by then.
    services::AdsService& ads = engine.Service<services::AdsService>();
};

TEST_F(TopBarWithBanner, TheShopButtonHidesTheBannerBeforeTheShopOpens) {
    ASSERT_TRUE(BannerOnScreen());
    UpperBarDecoration& bar = MakeBar();
    bool hiddenWhenTheShopOpened = false;
    // Samples the state at the moment the event is raised, which proves the order. It has to ask
    // the log, since the banner's object is still in the scene until the frame ends.
    const utility::Connection shop =
        bar.OnShopButtonPressed.Subscribe([&] { hiddenWhenTheShopOpened = BannerHidden(); });
    bar.ShopButtonAction();
    EXPECT_TRUE(hiddenWhenTheShopOpened);
    // Ends the frame, so that the banner's object is really gone.
    engine.Step(Frame);
    EXPECT_FALSE(BannerOnScreen());
}

TEST_F(TopBarWithBanner, TheElementsAndTheSettingsButtonLeaveTheBanner) {
    ASSERT_TRUE(BannerOnScreen());
    UpperBarDecoration& bar = MakeBar();
    bar.BarElementButtonAction(0);
    bar.SettingsButtonAction();
    // A frame has to pass before the object check means anything, as a hidden banner would still
    // be found until then.
    engine.Step(Frame);
    EXPECT_FALSE(BannerHidden());
    EXPECT_TRUE(BannerOnScreen());
}

}  // namespace
