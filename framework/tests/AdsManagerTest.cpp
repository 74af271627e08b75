/*
 * Runs the advertisements manager under the framework root, with an ads service on the test clock,
 * and checks its requests, shows, grants, saves and events. The fixture wires up storage, the
 * player's record and a top bar; tests script the service through Behaviour(), show a video for a
 * placement and step the clock past its end. The placement held when the reward comes decides the
 * grant, and completion follows the close after a delay. The manager sends its first requests on
 * its first frame, so tests step the engine before they rely on those.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/startup/IBannerControl.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/ads/AdsService.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/BaseDecoration.h"
#include "ui/ScreenManager.h"
#include "utility/EventRecorder.h"

namespace VorquelEntity {
namespace {

using services::AdFormat;
using services::AdsService;
using services::RewardedOrder;

// Frames of a power of two, so that the clock adds up exactly.
constexpr float Frame = 1.0f / 16.0f;

// A storage back end that counts the saves it is asked for.
class CountingStorage : public StorageAdapter {
public:
    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return initialized; }
    float Timeout() const override { return 10.0f; }
    void Initialize() override { initialized = true; }
    // Raised in SaveData alone, which the own-GUI save also goes through, so a save counts once by
    // either route.
    int saves = 0;

protected:
    // Loads and saves are answered inside the call, so no storage request is left waiting while
    // frames run.
    void LoadData() override { NotifyLoadEmpty(); }
    void LoadDataWithOwnGUI() override { NotifyLoadEmpty(); }
    void SaveData(std::vector<std::byte>) override {
        ++saves;
        NotifySaveSuccess();
    }
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override { SaveData(std::move(data)); }

private:
    bool initialized = false;
};

// The shop's top bar, as far as the grants see it.
class FakeUpperBar : public ui::BaseDecoration {
public:
    void UpdateUI() { ++updates; }
    int updates = 0;
};

// The framework root with its storage and advertisements, the hub's record, and a menu scene's
// navigator with the top bar.
class Advertisements : public ::testing::Test {
protected:
    // The template and the top bar type are registered before any object is built, then comes the
    // root with its storage, and the record is touched last. Both registrations are static, so the
    // destructor has to undo them.
    Advertisements() {
        engine::TemplateRegistry::Register(
            "GameManager", [](engine::GameObject& root) { root.AddComponent<core::GameManager>(); });
        AdsManager::UseTopBar<FakeUpperBar>();
        ads.Behaviour() = services::AdsBehaviour{};
        ads.Behaviour().showSeconds = ShowSeconds;

        engine.Instantiate(
            [this](engine::GameObject& root) {
                root.AddComponent<VorquelUnit>();
                engine::GameObject& storageObject = root.AddChild("Storage");
                storage = &storageObject.AddComponent<StorageManager>();
                storageObject.AddComponent<PlayerRecordStorage>();
                backend = &storageObject.AddComponent<CountingStorage>();
                root.AddChild("Ads").AddComponent<AdsManager>();
            },
            "VorquelUnit");
        storage->Initialize();
        // Storage may need some frames before it is ready, and the adapter is made current only
        // after them. These frames move the clock, so tests that time a video measure from Now().
        for (int frame = 0; frame < 5 && !storage->IsInitialized(); ++frame) engine.Step(Frame);
        storage->SetCurrentAdapter<CountingStorage>();

        engine::GameObject& menu = engine.CreateGameObject("Menu");
        bar = &menu.AddChild("TopBar").AddComponent<FakeUpperBar>();
        menu.AddComponent<ui::ScreenManager>().decorations.push_back(bar);

        // These values leave room for the grants: energy goes from 3 to 5, and the training
        // timestamp drops by 1'800'000 to 8'200'000.
        Record().currentEnergy = 3;
        Record().timestampToCompleteTraining = 10'000'000;
    }
    ~Advertisements() override {
        // The engine goes down while the template and the top bar type are still registered; both
        // are then removed so that they do not reach the next test.
        engine.Shutdown();
        AdsManager::ForgetTopBar();
        engine::TemplateRegistry::Remove("GameManager");
    }

    AdsManager& Manager() { return *VorquelUnit::Ads(); }
    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    double Now() const { return engine.time().time; }

    void Run(double seconds) {
        // Run(2) is 32 steps of 1/16 s. An end that falls between two frames is passed by less
        // than one frame.
        const double end = Now() + seconds;
        while (Now() < end) engine.Step(Frame);
    }
    // Runs until a rewarded video has loaded.
    void UntilAVideoIsLoaded() {
        // 2000 frames are 125 seconds, a bound that turns a video that does not load into a failed
        // check instead of an endless loop.
        for (int frame = 0; frame < 2000 && !Manager().IsRewardedVideoAvaliable(); ++frame)
            engine.Step(Frame);
        ASSERT_TRUE(Manager().IsRewardedVideoAvaliable());
    }
    // Shows a video for the placement and runs well past its end.
    void Watch(const std::string& placement) {
        UntilAVideoIsLoaded();
        Manager().ShowRewardedVideo(placement);
        // Six seconds in all: 2 for the video and 4 for its events and the delayed completion.
        Run(ShowSeconds + 4);
    }

    static constexpr float ShowSeconds = 2;
    // Members are built downwards and destroyed upwards: the log is there before the engine, ads
    // needs the engine, and the recorders on the static events go first.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    AdsService& ads = engine.Service<AdsService>();
    StorageManager* storage = nullptr;
    CountingStorage* backend = nullptr;
    FakeUpperBar* bar = nullptr;
    utility::EventRecorder<> completed{AdsManager::OnVideoCompleted()};
    utility::EventRecorder<> failed{AdsManager::OnVideoFailed()};
    utility::EventRecorder<std::string> completedFor{AdsManager::OnVideoCompletedFor()};
};

// --- Start and the framework root ---------------------------------------------------------------

TEST_F(Advertisements, StartAsksForEveryFormatAndHidesTheBanner) {
    engine.Step(Frame);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.RequestCount(AdFormat::Banner), 1);
    EXPECT_EQ(ads.RequestCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads.RequestCount(AdFormat::RewardedVideo), 1);
    EXPECT_TRUE(log.Contains("Hiding banner"));
    Run(2);
    EXPECT_EQ(engine.Find(AdsService::BannerName), nullptr) << "the banner loaded hidden";

    // The loaded banner cannot be found in the scene until it is shown, and showing it sends no
    // new request.
    Manager().ShowBanner();
    EXPECT_TRUE(log.Contains("Showing banner"));
    EXPECT_NE(engine.Find(AdsService::BannerName), nullptr);
    EXPECT_EQ(ads.RequestCount(AdFormat::Banner), 1) << "a banner there is shown, not asked for again";
}

TEST_F(Advertisements, TheManagerUnderTheRootIsTheSingletonAndHidesTheBannerBeforeAFight) {
    AdsManager* underRoot = VorquelUnit::Ads();
    ASSERT_NE(underRoot, nullptr);
    EXPECT_EQ(underRoot, AdsManager::Instance());
    EXPECT_TRUE(underRoot->gameObject().IsChildOf(*VorquelUnit::Instance()->gameObject().root()));
    EXPECT_EQ(core::IBannerControl::Current(), underRoot);
    Run(1);
    Manager().ShowBanner();
    // Hidden through the interface and not the manager, which shows that the registered control
    // acts on the same banner.
    core::IBannerControl::Current()->HideBanner();
    engine.Step(Frame);
    EXPECT_EQ(engine.Find(AdsService::BannerName), nullptr);
}

TEST_F(Advertisements, ASecondManagerGoesAndTheFirstServesOn) {
    engine.Step(Frame);
    AdsManager& second = engine.CreateGameObject("MoreAds").AddComponent<AdsManager>();
    // The Ref turns false once the component is destroyed, while the plain reference would dangle,
    // so only the Ref may be used after the run.
    const engine::Ref<AdsManager> secondRef(&second);
    Run(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdsManager::Instance(), VorquelUnit::Ads());
    EXPECT_EQ(ads.RequestCount(AdFormat::Interstitial), 1) << "only the first one asked for ads";
}

TEST_F(Advertisements, TheManagerOutlastsASceneLoad) {
    // An empty scene is enough, since what counts is that loading it does not take the manager
    // away.
    engine::SceneRegistry::Register("AdsNextScene", 902, [](engine::Scene&) {});
    engine.Step(Frame);
    engine.LoadScene("AdsNextScene");
    engine.Step(Frame);
    EXPECT_NE(VorquelUnit::Ads(), nullptr);
}

// --- Interstitials and the banner ---------------------------------------------------------------

TEST_F(Advertisements, AnInterstitialIsShownOnceLoadedAndTheNextIsAlwaysAskedFor) {
    engine.Step(Frame);
    // Request 1 went out on the first frame and is still unanswered, so this show only sends
    // request 2. A second later an ad is loaded, and showing it sends request 3.
    Manager().ShowInterstitial();
    EXPECT_TRUE(log.Contains("Interstitial not loaded, we request interstitial"));
    EXPECT_EQ(ads.OverlayObject(), nullptr);
    EXPECT_EQ(ads.RequestCount(AdFormat::Interstitial), 2);

    Run(1);
    Manager().ShowInterstitial();
    EXPECT_TRUE(log.Contains("Interstitial loaded an prepared to show"));
    EXPECT_EQ(ads.OverlayFormat(), AdFormat::Interstitial);
    EXPECT_EQ(ads.ShowCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads.RequestCount(AdFormat::Interstitial), 3) << "the shown one is replaced at once";
    Run(ShowSeconds + 1);
    EXPECT_EQ(ads.OverlayObject(), nullptr);
}

// The first frame's request plus two from forcing with nothing loaded make 3. With an ad loaded,
// forcing shows it and the count stays at 3, whereas ShowInterstitial would ask for a replacement.
TEST_F(Advertisements, AForcedInterstitialWithoutALoadAsksTwice) {
    engine.Step(Frame);
    Manager().ForceInterstitial();
    EXPECT_EQ(log.CountContaining("Interstitial not loaded, we request interstitial"), 2);
    EXPECT_EQ(ads.RequestCount(AdFormat::Interstitial), 3);
    Run(1);
    Manager().ForceInterstitial();
    EXPECT_EQ(ads.ShowCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads.RequestCount(AdFormat::Interstitial), 3) << "a loaded one is only shown";
}

// No frame is stepped, so the manager has not sent its first requests. ShowBanner then sends one
// itself, and HasBanner is true right after it.
TEST(AdsManagerBeforeItsFirstFrame, HasNoInterstitialToShowAndAsksForABannerInsteadOfShowingOne) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    AdsManager& manager = engine.Spawn<AdsManager>();
    AdsService& ads = engine.Service<AdsService>();

    manager.ShowInterstitial();
    EXPECT_TRUE(log.Contains("There nos initialized interstitial"));
    EXPECT_EQ(ads.ShowCount(AdFormat::Interstitial), 0);
    manager.ShowBanner();
    EXPECT_FALSE(log.Contains("Showing banner"));
    EXPECT_EQ(ads.RequestCount(AdFormat::Banner), 1);
    EXPECT_TRUE(manager.HasBanner());
}

// --- The grant table ----------------------------------------------------------------------------

struct GrantCase {
    const char* name;
    std::string placement;
    std::function<void(core::PersistentData&)> expectedChange;
    bool saved;
    bool topBar;
};

class Grants : public Advertisements, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(Grants, ApplyTheItemOfTheWatchedVideo) {
    const GrantCase& c = GetParam();
    ads.Behaviour().rewardedOrder = RewardedOrder::EarnedThenClosed;
    // A copy taken before the video with only the case's change applied, so the comparison also
    // fails when a grant touches another field.
    core::PersistentData expected = Record();
    c.expectedChange(expected);
    const int savesBefore = backend->saves;

    Watch(c.placement);
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(backend->saves - savesBefore, c.saved ? 1 : 0);
    EXPECT_EQ(bar->updates, c.topBar ? 1 : 0);
    EXPECT_EQ(completed.Count(), 1u) << "every watched video completes, whatever it grants";
    EXPECT_EQ(Manager().RewardIdentifier(), "");
}

// For placements whose video completes without a grant; those cases also expect no save and no
// refresh of the bar.
auto Unchanged = [](core::PersistentData&) {};

// "GEMS" grants the same 100 as "gems", so letter case is ignored, while "gemsgems" grants
// nothing, so the whole text has to match. "heal" and the shop's health capsule raise the same
// counter and differ only in refreshing the bar.
INSTANTIATE_TEST_SUITE_P(
    Cases, Grants,
    ::testing::Values(
        GrantCase{"EnergyFromPopup", "energyFromPopup", [](auto& r) { r.currentEnergy += 2; }, true, false},
        GrantCase{"Heal", "heal", [](auto& r) { r.lifeCapsules += 1; }, true, false},
        GrantCase{"Revive", "revive", [](auto& r) { r.plutoniumCapsules += 1; }, true, false},
        // The shortened training is saved like every other grant.
        GrantCase{"Training", "training", [](auto& r) { r.timestampToCompleteTraining -= 30 * 60'000; }, true,
                  false},
        GrantCase{"Energy", "energy", [](auto& r) { r.currentEnergy += 2; }, true, true},
        GrantCase{"Gems", "gems", [](auto& r) { r.gems += 100; }, true, true},
        GrantCase{"GemsInCapitals", "GEMS", [](auto& r) { r.gems += 100; }, true, true},
        GrantCase{"ShopReviveCapsule", "mm_puCapsule", [](auto& r) { r.plutoniumCapsules += 1; }, true, true},
        GrantCase{"ShopHealthCapsule", "MM_HealthCapsule", [](auto& r) { r.lifeCapsules += 1; }, true, true},
        GrantCase{"DailyReward", "dailyreward", Unchanged, false, false},
        GrantCase{"Test", "test", Unchanged, false, false},
        GrantCase{"Unknown", "gemsgems", Unchanged, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Grants stop at the limit instead of overflowing: 100 gems on top of the maximum minus 50 end at
// 2'147'483'647, and energy one below its maximum takes 1 of the 2. ApplyGrant still returns true
// for a clamped grant, and it needs no engine or manager.
TEST(AdGrants, KeepCountersWithinTheirRange) {
    core::PersistentData record(utility::DateTime(2026, 1, 1, utility::DateTimeKind::Utc));
    record.lifeCapsules = std::numeric_limits<std::int32_t>::max();
    record.gems = std::numeric_limits<std::int32_t>::max() - 50;
    record.currentEnergy = core::PersistentData::MaxEnergy - 1;
    EXPECT_TRUE(AdsManager::ApplyGrant("heal", record));
    EXPECT_TRUE(AdsManager::ApplyGrant("gems", record));
    EXPECT_TRUE(AdsManager::ApplyGrant("energy", record));
    EXPECT_EQ(record.lifeCapsules, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(record.gems, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(record.currentEnergy, core::PersistentData::MaxEnergy);
}

// --- The endings of a rewarded video ------------------------------------------------------------

struct OrderCase {
    const char* name;
    RewardedOrder order;
    float gap;  // seconds between the video's two events
    bool rewarded;
};

class VideoEndings : public Advertisements, public ::testing::WithParamInterface<OrderCase> {};

// Take a 2-second video started at t. Reward first and close 0.5 s later completes at t + 3, both
// in one frame at t + 2.5, and a reward 2 s after the close at t + 4, since it comes later than
// the delay. Without a reward, nothing may complete at all.
TEST_P(VideoEndings, GrantOnceAndCompleteOnceHalfASecondAfterTheClose) {
    const OrderCase& c = GetParam();
    ads.Behaviour().rewardedOrder = c.order;
    ads.Behaviour().answerDelay = c.gap;
    const int gemsBefore = Record().gems;
    UntilAVideoIsLoaded();
    // Counted after the load and before the show, so a later rise comes from asking for the next
    // video.
    const int requestsBefore = ads.RequestCount(AdFormat::RewardedVideo);

    Manager().ShowRewardedVideo("gems");
    const double end = Now() + ShowSeconds;
    // Completion 0.5 s after the close, or at the reward when that comes later still.
    const double closedAt = c.order == RewardedOrder::EarnedThenClosed ? end + c.gap : end;
    const double rewardAt = c.order == RewardedOrder::EarnedThenClosed ? end : end + c.gap;
    const double completesAt = std::max(closedAt + AdsManager::CompletionDelay, rewardAt);
    // Stops one frame short of the expected moment to prove that the completion is not early. The
    // 4 seconds after it only show that it comes, and comes once.
    Run(completesAt - Now() - Frame);
    EXPECT_EQ(completed.Count(), 0u) << "not before " << completesAt;
    Run(4);

    EXPECT_EQ(Record().gems, gemsBefore + (c.rewarded ? 100 : 0));
    EXPECT_EQ(completed.Count(), c.rewarded ? 1u : 0u);
    EXPECT_EQ(failed.Count(), 0u);
    EXPECT_GT(ads.RequestCount(AdFormat::RewardedVideo), requestsBefore) << "the next video is asked for";

    // A later video closed without its reward neither grants nor completes.
    ads.Behaviour().rewardedOrder = RewardedOrder::ClosedWithoutReward;
    // A reward or placement left over from the first video would show up here as a second grant or
    // completion.
    Watch("gems");
    EXPECT_EQ(Record().gems, gemsBefore + (c.rewarded ? 100 : 0));
    EXPECT_EQ(completed.Count(), c.rewarded ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VideoEndings,
    ::testing::Values(OrderCase{"RewardThenClose", RewardedOrder::EarnedThenClosed, 0.5f, true},
                      OrderCase{"CloseThenRewardInOneFrame", RewardedOrder::ClosedThenEarned, 0, true},
                      OrderCase{"CloseThenRewardSecondsLater", RewardedOrder::ClosedThenEarned, 2, true},
                      OrderCase{"CloseWithoutReward", RewardedOrder::ClosedWithoutReward, 0.5f, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Advertisements, AVideoClosedByThePlayerBeforeItsEndGrantsNothing) {
    UntilAVideoIsLoaded();
    Manager().ShowRewardedVideo("gems");
    const int gemsBefore = Record().gems;
    Run(ShowSeconds / 2);
    // One second into the 2-second video, before the reward is due. The run that follows passes
    // the point where the video would have ended, so a late reward would be caught.
    ads.CloseShownAd();
    Run(ShowSeconds + 2);
    EXPECT_EQ(Record().gems, gemsBefore);
    EXPECT_EQ(completed.Count(), 0u);
}

// The first show uses up the loaded video. The second finds none and fails, yet still replaces the
// stored placement, so the first video's reward is booked as "heal": one life capsule and no gems.
TEST_F(Advertisements, OfTwoShowsBeforeARewardTheSecondPlacementWins) {
    UntilAVideoIsLoaded();
    const core::PersistentData before = Record();
    Manager().ShowRewardedVideo("gems");
    Manager().ShowRewardedVideo("heal");
    EXPECT_EQ(failed.Count(), 1u) << "the second finds no loaded video";
    Run(ShowSeconds + 2);
    EXPECT_EQ(Record().gems, before.gems);
    EXPECT_EQ(Record().lifeCapsules, before.lifeCapsules + 1);
    EXPECT_EQ(completed.Count(), 1u);
    ASSERT_EQ(completedFor.Count(), 1u);
    EXPECT_EQ(std::get<0>(completedFor.Last()), "heal") << "the completion names the placement granted";
}

TEST_F(Advertisements, ACompletionNamesItsVideosPlacementInEitherOrder) {
    ads.Behaviour().rewardedOrder = RewardedOrder::ClosedThenEarned;
    // "dailyreward" grants nothing, yet its completion must still carry the name, here with the
    // reward coming after the close.
    Watch("dailyreward");
    ads.Behaviour().rewardedOrder = RewardedOrder::EarnedThenClosed;
    Watch("energy");
    ASSERT_EQ(completedFor.Count(), 2u);
    EXPECT_EQ(std::get<0>(completedFor.Records()[0]), "dailyreward");
    EXPECT_EQ(std::get<0>(completedFor.Records()[1]), "energy");
    EXPECT_EQ(completed.Count(), 2u);
}

TEST_F(Advertisements, AVideoAskedForBeforeOneHasLoadedFailsAtOnce) {
    engine.Step(Frame);
    // The request from the first frame has no answer yet, so the failure is raised inside this
    // call, before another frame.
    Manager().ShowRewardedVideo("energy");
    EXPECT_EQ(failed.Count(), 1u);
    EXPECT_EQ(Manager().RewardIdentifier(), "energy") << "the placement stays until the next reward";
    EXPECT_TRUE(log.Contains("ShowRewardedVideo: Admob"));
    EXPECT_FALSE(log.Contains("ShowRewardedVideo: OK"));
    EXPECT_EQ(ads.OverlayObject(), nullptr);
}

TEST_F(Advertisements, AWatchedVideoLogsEachStep) {
    Watch("test");
    // The second line marks a show that found a loaded video; a show that fails logs only the
    // first. The loop checks that each line is there, not the order.
    for (const char* line : {"ShowRewardedVideo: Admob", "ShowRewardedVideo: OK", "AdmobRewardAdCompleted",
                             "AdmobRewardAdClosed", "OnAdVideoCompletedRetarded"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

// --- A failing network --------------------------------------------------------------------------

TEST_F(Advertisements, FailedVideoLoadsRetryAfterADelayThatDoublesToAMinute) {
    // Loads keep failing from here until the value is set back to 0 below.
    ads.Behaviour().failedLoads = -1;
    std::vector<double> requests;
    int seen = 0;
    while (Now() < 300) {
        engine.Step(Frame);
        // Notes the time of each request, even if one frame brings several. The loop must not call
        // IsRewardedVideoAvaliable, because that counts as asking for a video and would raise the
        // failure event checked below.
        for (; seen < ads.RequestCount(AdFormat::RewardedVideo); ++seen) requests.push_back(Now());
    }
    // The wait doubles from 1 to 32 s and is then held at 60 instead of 64. The nine waits add up
    // to 243 s, which with the answer delays has to fit into the 300 s run.
    const std::vector<double> retryDelays{1, 2, 4, 8, 16, 32, 60, 60, 60};
    ASSERT_GE(requests.size(), retryDelays.size() + 1);
    for (size_t i = 0; i < retryDelays.size(); ++i)
        EXPECT_NEAR(requests[i + 1] - requests[i],
                    services::AdsBehaviour::DefaultAnswerDelay + retryDelays[i], Frame)
            << "retry " << i + 1;
    EXPECT_EQ(failed.Count(), 0u) << "nobody asked for these videos";
    EXPECT_TRUE(log.Contains("AdmobRewardedAdFailedToLoad"));

    // The network comes back: the next retry loads, and the delays start again from the first.
    ads.Behaviour().failedLoads = 0;
    // 61 s outlasts the longest wait of 60 s, so a retry falls within it wherever the clock
    // stands. Its success puts the next wait back to the first one.
    Run(61);
    ASSERT_TRUE(Manager().IsRewardedVideoAvaliable());
    EXPECT_EQ(Manager().NextRetryDelay(), AdsManager::FirstRetryDelay);
}

TEST_F(Advertisements, AFailedLoadIsReportedToTheCallerWhoAskedForAVideo) {
    ads.Behaviour().failedLoads = -1;
    Run(3);
    EXPECT_EQ(failed.Count(), 0u);
    // This query is what asks for the video: no show is called, yet failures before it stay silent
    // and one is reported after it.
    EXPECT_FALSE(Manager().IsRewardedVideoAvaliable());
    EXPECT_TRUE(log.Contains("AdmobRewarded is not loaded"));
    Run(10);
    EXPECT_EQ(failed.Count(), 1u) << "once, for the load that was asked for";
}

}  // namespace
}  // namespace VorquelEntity
