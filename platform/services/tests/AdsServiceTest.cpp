#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/services/Analytics.h"
#include "platform/services/ads/AdsBehaviour.h"
#include "platform/services/ads/AdsService.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedAd.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace services {
namespace {

// Frames of a power of two, so that the clock adds up exactly.
constexpr float Frame = 0.125f;

// What an ad object told the game, in order, with the real time it was told.
class AdJournal {
public:
    // The handlers keep a pointer to this journal, so it must outlive each ad it watches. The
    // fixture owns the journal and the tests own their ads, which gives that order.
    void Watch(Ad& ad) {
        ad.OnAdLoaded += [this] { Note("loaded"); };
        ad.OnAdFailedToLoad += [this](const std::string& why) { Note("failed: " + why); };
    }
    void Watch(InterstitialAd& ad) {
        // The cast selects the overload for the base class; without it this method would call
        // itself without end.
        Watch(static_cast<Ad&>(ad));
        ad.OnAdClosed += [this] { Note("closed"); };
    }
    void Watch(RewardedAd& ad) {
        Watch(static_cast<Ad&>(ad));
        ad.OnUserEarnedReward += [this](const AdReward&) { Note("earned"); };
        ad.OnAdClosed += [this] { Note("closed"); };
    }

    std::vector<std::string> entries;
    std::vector<double> times;

private:
    void Note(std::string entry) {
        entries.push_back(std::move(entry));
        // Real time since startup, so that tests can measure the gap between two events exactly.
        times.push_back(engine::Engine::Current().time().realtimeSinceStartup);
    }
};

class AdsStandIn : public ::testing::Test {
protected:
    // Starts from default behaviour, whatever the service had set up for itself. With a display
    // time of 0 an ad closes on the next frame, so tests that do not care about the display need
    // not wait for it.
    AdsStandIn() {
        ads.Behaviour() = AdsBehaviour{};
        ads.Behaviour().showSeconds = 0;
        ads.Initialize();
    }

    void Run(double seconds) {
        // Rounds up to whole frames: Run(1) makes 8 steps of 0.125, and Run(3 - Frame) makes 23.
        for (double done = 0; done < seconds; done += Frame) engine.Step(Frame);
    }
    // Steps until the ad has answered its load.
    void LoadNow(Ad& ad) {
        ad.LoadAd();
        // The limit of 100 frames, 12.5 seconds, turns a load that gets no answer into a failed
        // assertion instead of an endless loop.
        for (int frame = 0; frame < 100 && ad.IsLoading(); ++frame) engine.Step(Frame);
        ASSERT_FALSE(ad.IsLoading());
    }
    std::optional<engine::DialogLayer> TopDialog() const { return engine::UiDriver(engine).TopOpenDialog(); }
    std::string Dump() const { return engine::UiDriver(engine).Dump(); }

    // Reads the events back from the file that analytics writes, one JSON object per line, in the
    // order written. Lines that do not parse are skipped, and a missing file gives an empty list.
    std::vector<engine::Json> AnalyticsOf(const std::string& eventName) const {
        std::vector<engine::Json> events;
        std::ifstream in(engine.DataDirectory() / Analytics::FileName);
        for (std::string line; std::getline(in, line);) {
            const auto parsed = engine::ParseJson(line);
            if (parsed && parsed->value("event", std::string()) == eventName) events.push_back(*parsed);
        }
        return events;
    }

    // The order of these members matters. The log capture comes first, so it covers the engine's
    // construction and destruction, and `ads` can be bound only once the engine exists. The engine
    // is mutable because the const helpers above hand it to a UiDriver.
    testsupport::LogCapture log{true};
    mutable testsupport::TestEngine engine;
    AdsService& ads = engine.Service<AdsService>();
    AdJournal journal;
};

// --- Loads --------------------------------------------------------------------------------------

TEST_F(AdsStandIn, ALoadIsAnsweredAfterItsDelayAndNeverInsideTheCall) {
    InterstitialAd ad(ads, "unit");
    journal.Watch(ad);
    ad.LoadAd();
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(ad.IsLoading());

    // Stops one frame short of the delay, so the single step below shows that the answer comes
    // exactly on time and not merely at some point.
    Run(AdsBehaviour::DefaultAnswerDelay - Frame);
    EXPECT_TRUE(journal.entries.empty());
    engine.Step(Frame);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad.IsLoaded());
}

// Even with a delay of 0 the handler must not run inside LoadAd, so callers may rely on the call
// returning first.
TEST_F(AdsStandIn, AnAnswerWithoutDelayStillWaitsForTheNextFrame) {
    ads.Behaviour().answerDelay = 0;
    InterstitialAd ad(ads, "unit");
    journal.Watch(ad);
    ad.LoadAd();
    EXPECT_TRUE(journal.entries.empty());
    engine.Step(Frame);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"loaded"});
}

// One way a load can end: `arrange` sets up the service or the engine before the ad is created,
// and `expected` is the single journal entry that must follow.
struct LoadCase {
    const char* name;
    std::function<void(AdsService&, engine::Engine&)> arrange;
    std::string unit;
    std::string expected;
};

class AdLoads : public AdsStandIn, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdLoads, AnswerAsTheBehaviourSays) {
    GetParam().arrange(ads, engine);
    RewardedAd ad(ads, GetParam().unit);
    journal.Watch(ad);
    LoadNow(ad);
    EXPECT_EQ(journal.entries, std::vector<std::string>{GetParam().expected});
    // The ad's own state has to agree with the event: it is loaded exactly when the entry says so.
    EXPECT_EQ(ad.IsLoaded(), GetParam().expected == "loaded");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdLoads,
    ::testing::Values(
        LoadCase{"Filled", [](AdsService&, engine::Engine&) {}, "unit", "loaded"},
        LoadCase{"NoFill", [](AdsService& ads, engine::Engine&) { ads.Behaviour().fill = false; }, "unit",
                 "failed: No fill"},
        LoadCase{"FailingNetwork", [](AdsService& ads, engine::Engine&) { ads.Behaviour().failedLoads = -1; },
                 "unit", "failed: Network error"},
        LoadCase{"Offline",
                 [](AdsService&, engine::Engine& engine) {
                     engine.application().internetReachability = engine::NetworkReachability::NotReachable;
                 },
                 "unit", "failed: Network error"},
        LoadCase{"EmptyUnit", [](AdsService&, engine::Engine&) {}, "", "failed: Invalid ad unit"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdsStandIn, ALoadAskedForBeforeInitialisingFails) {
    // The next Service call makes a new service on which Initialize has not been called. The
    // fixture's `ads` still refers to the removed one, so the test uses `fresh` from here on.
    engine.RemoveService<AdsService>();
    AdsService& fresh = engine.Service<AdsService>();
    BannerView banner(fresh, "unit", AdSize::Banner, AdPosition::Bottom);
    journal.Watch(banner);
    LoadNow(banner);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"failed: The ads service is not initialised"});
}

TEST_F(AdsStandIn, FailedLoadsCountDownThenLoadsFill) {
    // Each failure uses up one: the first load fails and leaves 1, the second leaves 0, and the
    // third fills. The count then stays at 0 and does not go negative.
    ads.Behaviour().failedLoads = 2;
    InterstitialAd ad(ads, "unit");
    journal.Watch(ad);
    for (int load = 0; load < 3; ++load) LoadNow(ad);
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"failed: Network error", "failed: Network error", "loaded"}));
    EXPECT_EQ(ads.Behaviour().failedLoads, 0);
}

TEST_F(AdsStandIn, ALoadWhileOneIsUnderWayIsCountedButAnsweredOnce) {
    InterstitialAd ad(ads, "unit");
    journal.Watch(ad);
    ad.LoadAd();
    // The second call adds to the request count but starts no second answer, so two requests give
    // one "loaded".
    ad.LoadAd();
    Run(2);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"loaded"});
    EXPECT_EQ(ads.RequestCount(AdFormat::Interstitial), 2);
}

TEST_F(AdsStandIn, ADestroyedAdHearsNothingMore) {
    auto ad = std::make_unique<RewardedAd>(ads, "unit");
    bool heard = false;
    ad->OnAdLoaded += [&heard] { heard = true; };
    ad->LoadAd();
    // Destroyed while its answer is still pending. The service has to drop that answer, which the
    // pending count of 0 confirms, or it would later reach an ad that no longer exists.
    ad.reset();
    Run(2);
    EXPECT_FALSE(heard);
    EXPECT_EQ(ads.PendingAnswerCount(), 0);
}

TEST_F(AdsStandIn, AHandlerMayDestroyTheAdThatRaisedIt) {
    auto ad = std::make_unique<InterstitialAd>(ads, "unit");
    int raised = 0;
    ad->OnAdLoaded += [&] {
        // Counted before the reset: the ad owns the event that holds this handler, so nothing
        // captured is used once the ad is gone.
        ++raised;
        ad.reset();
    };
    ad->LoadAd();
    Run(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ad, nullptr);
}

TEST_F(AdsStandIn, AdObjectsMayOutliveTheService) {
    auto ad = std::make_unique<InterstitialAd>(ads, "unit");
    ad->LoadAd();
    // The service goes while a load is pending. The ad's later calls must neither reach it nor
    // crash; they leave a log entry, and the ad stays unloaded.
    engine.RemoveService<AdsService>();
    ad->LoadAd();
    ad->Show();
    Run(1);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(log.Contains("after it was destroyed"));
}

// --- What the player sees -----------------------------------------------------------------------

TEST_F(AdsStandIn, AShownInterstitialCoversTheScreenForItsDisplayTime) {
    // A display time of 3 seconds is 24 frames: the overlay must still be there after 23 and be
    // gone after the next.
    ads.Behaviour().showSeconds = 3;
    InterstitialAd ad(ads, "unit-7");
    journal.Watch(ad);
    LoadNow(ad);
    ad.Show();
    EXPECT_FALSE(ad.IsLoaded()) << "a load serves one show";

    ASSERT_TRUE(TopDialog().has_value());
    EXPECT_EQ(TopDialog()->type, AdsService::OverlayDialogType);
    EXPECT_NE(Dump().find("text Advertisement/Unit \"unit-7\""), std::string::npos) << Dump();
    EXPECT_NE(Dump().find("button Advertisement/Close input"), std::string::npos) << Dump();

    // Both sides of the limit are checked: at 2.875 seconds the journal holds no "closed" yet, and
    // the step to 3 seconds brings it together with the removal of the overlay.
    Run(3 - Frame);
    EXPECT_TRUE(TopDialog().has_value());
    EXPECT_EQ(journal.entries, std::vector<std::string>{"loaded"});
    engine.Step(Frame);
    EXPECT_FALSE(TopDialog().has_value());
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"loaded", "closed"}));
    EXPECT_EQ(ads.OverlayObject(), nullptr);
}

TEST_F(AdsStandIn, AnAdOnScreenOutlastsASceneLoad) {
    engine::SceneRegistry::Register("AdsNextScene", 901, [](engine::Scene&) {});
    ads.Behaviour().showSeconds = 1;
    InterstitialAd ad(ads, "unit");
    journal.Watch(ad);
    LoadNow(ad);
    ad.Show();
    // The scene changes during the next step, so the overlay is looked for after it. It must not
    // belong to the scene that was left, and its display time goes on, so the ad still closes by
    // itself.
    engine.LoadScene("AdsNextScene");
    engine.Step(Frame);
    EXPECT_EQ(engine.activeScene().name(), "AdsNextScene");
    EXPECT_NE(ads.OverlayObject(), nullptr);
    Run(1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"loaded", "closed"}));
}

// `stored` is the value written to the settings, or empty when the setting is absent; `headless`
// picks the default that applies then.
struct DisplayCase {
    const char* name;
    bool headless;
    std::optional<float> stored;
    float expected;
};

// Needs no ads service: each case writes the setting into an engine of its own and reads the
// behaviour straight from it.
class AdDisplayTimes : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(AdDisplayTimes, ComeFromTheSettingOrTheKindOfRun) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    if (GetParam().stored) {
        ASSERT_TRUE(engine.Settings().SetFloat(AdsBehaviour::ShowSecondsKey, *GetParam().stored).Ok());
    }
    EXPECT_EQ(AdsBehaviour::FromSettings(engine.Settings(), GetParam().headless).showSeconds,
              GetParam().expected);
}

// Without a usable setting a headless run gets 0 seconds and a window 5. A stored value wins in
// both, including a stored 0, which differs from no setting. The refused values -1 and 1e9 fall
// back to the default of their kind of run.
INSTANTIATE_TEST_SUITE_P(Cases, AdDisplayTimes,
                         ::testing::Values(DisplayCase{"HeadlessRunsCloseOnTheNextFrame", true, {}, 0},
                                           DisplayCase{"AWindowShowsAdsForSeconds", false, {}, 5},
                                           DisplayCase{"TheSettingHoldsHeadless", true, 2.5f, 2.5f},
                                           DisplayCase{"TheSettingHoldsInAWindow", false, 0, 0},
                                           DisplayCase{"ANegativeTimeIsRefused", true, -1, 0},
                                           DisplayCase{"AnEndlessTimeIsRefused", false, 1e9f, 5}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdsStandIn, AHeadlessAdClosesOnTheFrameAfterItWasShown) {
    InterstitialAd ad(ads, "unit");
    journal.Watch(ad);
    LoadNow(ad);
    ad.Show();
    // Even with a display time of 0 the overlay exists right after Show, and the close is told on
    // the next frame, not inside the call.
    EXPECT_NE(ads.OverlayObject(), nullptr);
    engine.Step(Frame);
    EXPECT_EQ(ads.OverlayObject(), nullptr);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(AdsStandIn, TheOverlayTakesEveryPressWhileItIsOnScreen) {
    // Long enough that the overlay cannot run out within the test, so its removal after one step
    // comes from the press on Close.
    ads.Behaviour().showSeconds = 10;
    engine::GameObject& below = engine.CreateGameObject("Below");
    below.AddComponent<engine::RectTransform>();
    InterstitialAd ad(ads, "unit");
    LoadNow(ad);
    ad.Show();
    const engine::UiDriver driver(engine);
    EXPECT_FALSE(driver.CanReach(below).Ok());
    ASSERT_TRUE(driver.Press("Advertisement/Close").Ok());
    engine.Step(Frame);
    EXPECT_TRUE(driver.CanReach(below).Ok());
}

TEST_F(AdsStandIn, AdsShownMeanwhileWaitForTheOneOnScreen) {
    ads.Behaviour().showSeconds = 1;
    InterstitialAd first(ads, "first");
    RewardedAd second(ads, "second");
    // Both ads are loaded before the first is shown, so the second Show finds an ad ready and has
    // to wait only for the screen.
    LoadNow(first);
    LoadNow(second);
    first.Show();
    second.Show();
    EXPECT_EQ(ads.OverlayFormat(), AdFormat::Interstitial);
    EXPECT_EQ(ads.WaitingOverlayCount(), 1);
    // The first ad ends after 8 frames and the second takes its place on that same frame. The
    // second's own second starts then and not at its Show call, or it would be over by now.
    Run(1);
    EXPECT_EQ(ads.OverlayFormat(), AdFormat::RewardedVideo);
    EXPECT_NE(Dump().find("text Advertisement/Title \"Rewarded video\""), std::string::npos) << Dump();
    Run(1);
    EXPECT_EQ(ads.OverlayFormat(), std::nullopt);
}

// The refused show leaves no overlay, does not add to the show count and is reported in the log.
TEST_F(AdsStandIn, AnAdShownWithoutALoadShowsNothing) {
    InterstitialAd ad(ads, "unit");
    ad.Show();
    EXPECT_EQ(ads.OverlayObject(), nullptr);
    EXPECT_EQ(ads.ShowCount(AdFormat::Interstitial), 0);
    EXPECT_TRUE(log.Contains("without a loaded ad"));
}

// How one rewarded video ends: the order set in the behaviour, whether the player closes it early,
// and the events that must follow.
struct EndingCase {
    const char* name;
    RewardedOrder order;
    bool closedByPlayer;
    std::vector<std::string> expected;
};

class RewardedEndings : public AdsStandIn, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RewardedEndings, FollowTheBehavioursOrder) {
    ads.Behaviour().showSeconds = 2;
    ads.Behaviour().rewardedOrder = GetParam().order;
    RewardedAd video(ads, "unit");
    LoadNow(video);
    // Watched only after the load, so the journal holds just the ending and its first time is that
    // of the ending.
    journal.Watch(video);
    video.Show();
    const double shownAt = engine.time().realtimeSinceStartup;
    if (GetParam().closedByPlayer) {
        // Half of the 2 seconds, so the player closes the video before its end.
        Run(1);
        ASSERT_TRUE(engine::UiDriver(engine).Press("Advertisement/Close").Ok());
    }
    Run(4);
    EXPECT_EQ(journal.entries, GetParam().expected);
    // Only the endings with both events have a gap to measure; the second event follows the first
    // by the default answer delay. The times compare exactly because the frame length is a power
    // of two.
    if (journal.times.size() == 2) {
        EXPECT_DOUBLE_EQ(journal.times[1] - journal.times[0], AdsBehaviour::DefaultAnswerDelay);
    }
    // A video that the player left alone ends when its 2 seconds are over, whichever event comes
    // first.
    if (!GetParam().closedByPlayer && !journal.times.empty()) {
        EXPECT_DOUBLE_EQ(journal.times[0] - shownAt, 2);
    }
}

// The last case uses the same order as the first but is closed by the player after 1 second, so
// the reward is lost and "closed" is the only event.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedEndings,
    ::testing::Values(
        EndingCase{"EarnedThenClosed", RewardedOrder::EarnedThenClosed, false, {"earned", "closed"}},
        EndingCase{"ClosedThenEarned", RewardedOrder::ClosedThenEarned, false, {"closed", "earned"}},
        EndingCase{"ClosedWithoutReward", RewardedOrder::ClosedWithoutReward, false, {"closed"}},
        EndingCase{"ClosedByThePlayerBeforeItsEnd", RewardedOrder::EarnedThenClosed, true, {"closed"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdsStandIn, RewardedOrdersReadAsTheSettingWritesThem) {
    // Each order must survive being written as text and parsed again, so the two functions cannot
    // drift apart.
    for (const RewardedOrder order : {RewardedOrder::EarnedThenClosed, RewardedOrder::ClosedThenEarned,
                                      RewardedOrder::ClosedWithoutReward})
        EXPECT_EQ(ParseRewardedOrder(RewardedOrderText(order)), order);
    // Half of a valid text is not accepted as an order.
    EXPECT_EQ(ParseRewardedOrder("earned"), std::nullopt);
    ASSERT_TRUE(engine.Settings().SetString(AdsBehaviour::RewardedOrderKey, "closed,earned").Ok());
    EXPECT_EQ(AdsBehaviour::FromSettings(engine.Settings(), true).rewardedOrder,
              RewardedOrder::ClosedThenEarned);
    // An unknown text falls back to EarnedThenClosed, and the warning quotes it so that the wrong
    // setting can be found.
    ASSERT_TRUE(engine.Settings().SetString(AdsBehaviour::RewardedOrderKey, "sometimes").Ok());
    EXPECT_EQ(AdsBehaviour::FromSettings(engine.Settings(), true).rewardedOrder,
              RewardedOrder::EarnedThenClosed);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"sometimes\""));
}

TEST_F(AdsStandIn, ABannerIsOnScreenWhileItIsLoadedAndVisible) {
    BannerView banner(ads, "unit", AdSize::Banner, AdPosition::Bottom);
    banner.LoadAd();
    EXPECT_EQ(ads.BannerObject(banner), nullptr) << "nothing to show before the load";
    Run(1);
    engine::GameObject* shown = ads.BannerObject(banner);
    ASSERT_NE(shown, nullptr);
    // An upper anchor of 0 ties the banner to the bottom edge of its parent.
    EXPECT_EQ(shown->GetComponent<engine::RectTransform>()->anchorMax().y, 0) << "at the bottom";
    EXPECT_NE(Dump().find("text AdBanner/Label \"Advertisement\""), std::string::npos) << Dump();

    banner.Hide();
    // The step lets the removal take effect before the object and the dump are checked.
    engine.Step(Frame);
    EXPECT_EQ(ads.BannerObject(banner), nullptr);
    EXPECT_EQ(Dump().find("AdBanner"), std::string::npos) << Dump();
    banner.Show();
    // Show brings the banner back at once, without another load: hiding does not use up the loaded
    // ad.
    EXPECT_NE(ads.BannerObject(banner), nullptr);
    banner.Destroy();
    engine.Step(Frame);
    EXPECT_EQ(Dump().find("AdBanner"), std::string::npos) << Dump();
}

TEST_F(AdsStandIn, ABannerHiddenBeforeItsLoadStaysOffScreen) {
    BannerView banner(ads, "unit", AdSize::Banner, AdPosition::Bottom);
    banner.LoadAd();
    // Hidden while the load is pending. The load still completes, but its answer must not put the
    // banner on screen.
    banner.Hide();
    Run(1);
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_EQ(ads.BannerObject(banner), nullptr);
}

TEST_F(AdsStandIn, EveryRequestAndShowIsAnAnalyticsEventOfItsOwn) {
    BannerView banner(ads, "banner-unit", AdSize::Banner, AdPosition::Bottom);
    RewardedAd video(ads, "video-unit");
    // The banner's request is made first, so it is the first event in the file; running the
    // video's load also gives the banner time to load.
    banner.LoadAd();
    LoadNow(video);
    video.Show();
    Run(2);

    const std::vector<engine::Json> requests = AnalyticsOf(AdsService::RequestEvent);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].at("payload"), engine::Json({{"Format", "Banner"}, {"Unit", "banner-unit"}}));
    EXPECT_EQ(requests[1].at("payload").at("Format"), "RewardedVideo");
    const std::vector<engine::Json> shows = AnalyticsOf(AdsService::ShowEvent);
    // The banner came on screen without a show event of its own; the single event belongs to the
    // video.
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].at("payload").at("Unit"), "video-unit");
    EXPECT_EQ(ads.ShowCount(AdFormat::RewardedVideo), 1);
    EXPECT_EQ(log.CountContaining("[Ads] Requested the "), 2);
    EXPECT_EQ(log.CountContaining("[Ads] Showing the "), 1);
}

TEST_F(AdsStandIn, InitialisingAnswersOnALaterFrame) {
    bool done = false;
    // The fixture has initialised the service already, so this also covers a repeated call: its
    // callback must still run, and not before Initialize has returned.
    ads.Initialize([&done] { done = true; });
    EXPECT_FALSE(done);
    Run(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace services
