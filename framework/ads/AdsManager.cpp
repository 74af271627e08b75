/*
 * Requests and shows the three ad formats, and turns a watched rewarded video into a saved change
 * of the player record. Awake settles which manager serves and reads the unit ids; Start then
 * initialises the ads service and makes the first requests. A rewarded video runs from
 * ShowRewardedVideo through the reward and close callbacks to a delayed completion event, and the
 * flags reset at each show hold it to one grant and one completion. A failed load comes back
 * through RetryRewarded. The Grants table alone ties a placement to its item.
 */
#include "framework/ads/AdsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "framework/services/PlayerRecordStorage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/services/ads/AdsService.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedAd.h"
#include "utility/StringExtensions.h"

namespace VorquelEntity {

namespace {

// The events shared by every AdsManager of one engine.
struct SharedEvents {
    utility::Event<> onVideoCompleted;
    utility::Event<> onVideoFailed;
    utility::Event<> onVideoSkipped;
    utility::Event<std::string> onVideoCompletedFor;
};

// The events sit in an engine service, not in the manager, so a listener can subscribe before a
// manager exists and stays subscribed after one is destroyed.
SharedEvents& Events() {
    return engine::Engine::Current().Service<SharedEvents>();
}

// A stored record can hold anything: one more stays within the field.
void AddOne(std::int32_t& count) {
    // Signed overflow is undefined in C++, so a count already at 2147483647 stays there.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

// What a watched video of each placement gives. Every grant is saved; the shop's placements show
// on its top bar too.
struct Grant {
    const char* placement;
    // A plain function pointer: the lambdas in the table capture nothing, so a grant can depend on
    // the record alone.
    void (*apply)(core::PersistentData&);
    bool updatesTopBar;
};

// Names are compared whole, so "energy" does not match "energyFromPopup"; both recharge by 2, but
// only "energy" redraws the top bar. No two rows share a name, so their order does not matter.
const Grant Grants[] = {
    {"energyFromPopup", [](core::PersistentData& record) { record.RechargeEnergy(2); }, false},
    {"heal", [](core::PersistentData& record) { AddOne(record.lifeCapsules); }, false},
    {"revive", [](core::PersistentData& record) { AddOne(record.plutoniumCapsules); }, false},
    {"training", [](core::PersistentData& record) { record.DecreaseTrainingTime(30); }, false},
    {"energy", [](core::PersistentData& record) { record.RechargeEnergy(2); }, true},
    {"gems", [](core::PersistentData& record) { record.AddGems(100); }, true},
    {"mm_puCapsule", [](core::PersistentData& record) { AddOne(record.plutoniumCapsules); }, true},
    {"mm_healthcapsule", [](core::PersistentData& record) { AddOne(record.lifeCapsules); }, true},
};

// The result points into the constant table, so it stays valid and nobody frees it; null means an
// unknown placement.
const Grant* FindGrant(const std::string& placement) {
    for (const Grant& grant : Grants)
        if (utility::StringExtensions::EqualsIgnoreCase(placement, grant.placement)) return &grant;
    return nullptr;
}

}  // namespace

utility::Event<>& AdsManager::OnVideoCompleted() {
    return Events().onVideoCompleted;
}
utility::Event<std::string>& AdsManager::OnVideoCompletedFor() {
    return Events().onVideoCompletedFor;
}
utility::Event<>& AdsManager::OnVideoFailed() {
    return Events().onVideoFailed;
}
utility::Event<>& AdsManager::OnVideoSkipped() {
    return Events().onVideoSkipped;
}

AdsManager::AdsManager() = default;

// Covers a manager that goes without OnDestroyed, which clears the flag. The registration is
// dropped only while it still names this object, so a control registered later is left alone.
AdsManager::~AdsManager() {
    if (isCurrentBannerControl && core::IBannerControl::Current() == this)
        core::IBannerControl::SetCurrent(nullptr);
}

bool AdsManager::ApplyGrant(const std::string& placement, core::PersistentData& record) {
    const Grant* grant = FindGrant(placement);
    if (!grant) return false;
    grant->apply(record);
    return true;
}

bool AdsManager::GrantUpdatesTopBar(const std::string& placement) {
    const Grant* grant = FindGrant(placement);
    return grant && grant->updatesTopBar;
}

// --- Lifecycle ----------------------------------------------------------------------------------

void AdsManager::Awake() {
    // This check comes before the registration below, so a second manager never takes the banner
    // control from the first.
    AdsManager* kept = Instance();
    if (kept && kept != this) {
        // A second manager; the first one serves.
        engine::Destroy(&gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    const engine::SettingsStore& settings = engine().Settings();
    // The ids are copied here, before Start builds the ads from them; a setting changed later is
    // not picked up by this manager.
    bannerId = settings.GetString(BannerIdKey, BannerIdDefault);
    interstitialId = settings.GetString(InterstitialIdKey, InterstitialIdDefault);
    rewardedId = settings.GetString(RewardedIdKey, RewardedIdDefault);
    core::IBannerControl::SetCurrent(this);
    isCurrentBannerControl = true;
}

void AdsManager::Start() {
    if (Instance() != this) return;  // a second manager, waiting for its end of frame
    // The service is initialised before the ad objects that are built on it make their first
    // requests.
    Service()->Initialize();
    InitializeAds();
}

void AdsManager::OnDestroyed() {
    Singleton<AdsManager>::OnDestroyed();
    if (isCurrentBannerControl && core::IBannerControl::Current() == this)
        core::IBannerControl::SetCurrent(nullptr);
    isCurrentBannerControl = false;
}

services::AdsService* AdsManager::Service() {
    return &engine().Service<services::AdsService>();
}

void AdsManager::InitializeAds() {
    RequestAdmobBanner();
    RequestAdmobInterstitial();
    RequestAdmobRewarded();
    // The banner is hidden straight after its request, so it is at hand for a later ShowBanner
    // without being asked for on screen at start.
    HideBanner();
}

// --- Banner -------------------------------------------------------------------------------------

void AdsManager::RequestAdmobBanner() {
    // Assigning the new view alone would build it while the old one still exists; the reset makes
    // sure there is one banner at a time.
    admobBannerView.reset();
    admobBannerView = std::make_unique<services::BannerView>(*Service(), bannerId, services::AdSize::Banner,
                                                             services::AdPosition::Bottom);
    admobBannerView->LoadAd();
}

void AdsManager::ShowBanner() {
    if (!admobBannerView) {
        RequestAdmobBanner();
        return;
    }
    engine::Log::Info("Showing banner");
    admobBannerView->Show();
}

void AdsManager::HideBanner() {
    if (!admobBannerView) return;
    engine::Log::Info("Hiding banner");
    admobBannerView->Hide();
}

// --- Interstitial -------------------------------------------------------------------------------

void AdsManager::RequestAdmobInterstitial() {
    // As with the banner, the old object goes before its successor is built.
    admobInterstitial.reset();
    admobInterstitial = std::make_unique<services::InterstitialAd>(*Service(), interstitialId);
    admobInterstitial->LoadAd();
}

void AdsManager::ShowInterstitial() {
    if (!admobInterstitial) {
        engine::Log::Info("There nos initialized interstitial");
    } else if (admobInterstitial->IsLoaded()) {
        engine::Log::Info("Interstitial loaded an prepared to show");
        admobInterstitial->Show();
    } else {
        engine::Log::Info("Interstitial not loaded, we request interstitial");
    }
    // The one on screen plays to its end; the next one loads meanwhile.
    RequestAdmobInterstitial();
}

void AdsManager::ForceInterstitial() {
    if (admobInterstitial && admobInterstitial->IsLoaded()) {
        engine::Log::Info("Interstitial loaded an prepared to show");
        admobInterstitial->Show();
        return;
    }
    engine::Log::Info(admobInterstitial ? "Interstitial not loaded, we request interstitial"
                                        : "There nos initialized interstitial");
    RequestAdmobInterstitial();
    ShowInterstitial();
}

// --- Rewarded video -----------------------------------------------------------------------------

void AdsManager::RequestAdmobRewarded() {
    // While a failed load waits out its delay, that retry is the next load.
    if (retryDue) return;
    // Unlike the other two formats, one RewardedAd is kept and loaded again for each video, so its
    // handlers stay attached.
    if (!admobRewarded) admobRewarded = std::make_unique<services::RewardedAd>(*Service(), rewardedId);
    admobRewarded->LoadAd();
    // Attaching the handlers again at each load would run them several times for one callback.
    if (rewardBasedEventHandlersSet) return;
    admobRewarded->OnAdLoaded += [this] { AdmobRewardedAdLoaded(); };
    admobRewarded->OnAdFailedToLoad +=
        [this](const std::string& message) { AdmobRewardedAdFailedToLoad(message); };
    admobRewarded->OnUserEarnedReward +=
        [this](const services::AdReward& reward) { AdmobRewardedAdCompleted(reward); };
    admobRewarded->OnAdClosed += [this] { AdmobRewardedAdClosed(); };
    rewardBasedEventHandlersSet = true;
}

bool AdsManager::IsRewardedVideoAvaliable() {
    if (admobRewarded && admobRewarded->IsLoaded()) {
        engine::Log::Info("AdmobRewarded is loaded");
        return true;
    }
    engine::Log::Info("AdmobRewarded is not loaded");
    // Set even when a retry is already pending and the request below returns at once: should that
    // retry fail, the caller still gets OnVideoFailed.
    videoAskedFor = true;
    RequestAdmobRewarded();
    return false;
}

void AdsManager::ShowRewardedVideo(const std::string& rewards) {
    // Kept until the reward arrives, because the reward callback does not say which placement the
    // video was shown for.
    rewardIdentifier = rewards;
    engine::Log::Info("ShowRewardedVideo: Admob");
    if (!admobRewarded || !admobRewarded->IsLoaded()) {
        OnVideoFailed().Raise();
        return;
    }
    engine::Log::Info("ShowRewardedVideo: OK");
    ++shownVideo;
    // The state of the previous video is cleared before Show, so that a callback of the new one
    // finds fresh flags.
    videoPlaying = true;
    videoRewarded = false;
    videoClosed = false;
    completedAdmobVideo = false;
    admobRewarded->Show();
}

void AdsManager::AdmobRewardedAdLoaded() {
    // The next failure waits 1 s again, however long the delay had grown.
    retryDelay = FirstRetryDelay;
    videoAskedFor = false;
}

void AdsManager::AdmobRewardedAdFailedToLoad(const std::string& message) {
    engine::Log::Info("AdmobRewardedAdFailedToLoad");
    // Only a caller who asked for a video waits for word of it; the loads the manager makes on its
    // own (at start, after a video, the retries) fail quietly.
    if (videoAskedFor) {
        // Cleared before the event, so a listener that asks for a video again from its handler has
        // its new request remembered.
        videoAskedFor = false;
        OnVideoFailed().Raise();
    }
    // Asking again at once would loop as fast as the answers come while the network is down.
    const float delay = retryDelay;
    // This failure uses the delay read above and the doubled one is for the next: 1, 2, 4, 8, 16,
    // 32, then 60 s, since 64 is cut to the limit.
    retryDelay = std::min(retryDelay * 2, LongestRetryDelay);
    retryDue = true;
    engine::Log::Info("[AdsManager] The rewarded video did not load (" + message + "); asking again in " +
                      std::to_string(static_cast<int>(delay)) + " s.");
    StartCoroutine(RetryRewarded(delay));
}

engine::Routine AdsManager::RetryRewarded(float delay) {
    // Real time, so the retry still comes while the game time is stopped.
    co_await engine::WaitForSecondsRealtime(delay);
    // Must be cleared before the request, which returns at once while a retry is due; the other
    // way round, no rewarded video would load again.
    retryDue = false;
    RequestAdmobRewarded();
}

void AdsManager::AdmobRewardedAdCompleted(const services::AdReward&) {
    engine::Log::Info("AdmobRewardAdCompleted");
    if (shownVideo == 0 || videoRewarded) {
        engine::Log::Warning(
            "[AdsManager] A reward came for no video shown, or twice for one; nothing more is granted.");
        return;
    }
    // Marked before the grant, so a second reward for the same video stops at the check above.
    videoRewarded = true;
    completedAdmobVideo = true;
    // Copied because rewardIdentifier is cleared below, while the completion event still needs the
    // placement. GrantReward reads rewardIdentifier, so the clearing has to come after it.
    rewardedPlacement = rewardIdentifier;
    GrantReward();
    rewardIdentifier.clear();
    // The close may have come first: the completion then follows the reward.
    if (videoClosed) {
        completedAdmobVideo = false;
        StartCoroutine(OnAdVideoCompletedRetarded(videoClosedAt, rewardedPlacement));
    }
}

void AdsManager::AdmobRewardedAdClosed() {
    engine::Log::Info("AdmobRewardAdClosed");
    // Runs ahead of the check for a repeated close, so any close asks for the next video, unless a
    // retry is pending.
    RequestAdmobRewarded();
    if (!videoPlaying) return;  // a second close of the same video
    videoPlaying = false;
    videoClosed = true;
    videoClosedAt = engine().time().time;
    // Without a reward so far nothing is scheduled here: a late reward starts the completion
    // itself, and a video closed early raises no completion event.
    if (completedAdmobVideo) {
        completedAdmobVideo = false;
        StartCoroutine(OnAdVideoCompletedRetarded(videoClosedAt, rewardedPlacement));
    }
}

// The placement is taken by value, since the coroutine can still be waiting when the next video
// overwrites rewardedPlacement.
engine::Routine AdsManager::OnAdVideoCompletedRetarded(double closedAt, std::string placement) {
    // The delay counts from the close, not from the reward. For a close at 10.0 and a reward at
    // 10.2 the wait is 10.0 + 0.5 - 10.2 = 0.3 s; for a reward at 11.0 it is negative and the
    // events are raised without waiting.
    const double wait = closedAt + CompletionDelay - engine().time().time;
    if (wait > 0) co_await engine::WaitForSeconds(static_cast<float>(wait));
    engine::Log::Info("OnAdVideoCompletedRetarded");
    OnVideoCompleted().Raise();
    OnVideoCompletedFor().Raise(placement);
}

void AdsManager::GrantReward() {
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) {
        engine::Log::Error("[AdsManager] There is no game manager: the reward of \"" + rewardIdentifier +
                           "\" is not granted.");
        // The item is lost, but the caller carries on, so the completion events still follow.
        return;
    }
    core::PersistentData& record = hub->PersistentData();
    // An unknown placement leaves the record as it was, so there is nothing to save.
    if (!ApplyGrant(rewardIdentifier, record)) return;
    PlayerRecordStorage::SaveRecord(record);
    if (GrantUpdatesTopBar(rewardIdentifier)) UpdateTopBar();
}

void AdsManager::UpdateTopBar() {
    if (!topBarUpdater) return;
    // Found, never made: a scene without a navigator has no top bar to redraw.
    if (ui::ScreenManager* screens = engine().FindObjectOfType<ui::ScreenManager>()) topBarUpdater(*screens);
}

}  // namespace VorquelEntity
