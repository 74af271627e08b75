#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/startup/IBannerControl.h"
#include "platform/engine/Routine.h"
#include "ui/ScreenManager.h"
#include "ui/Singleton.h"
#include "utility/Event.h"

namespace core {
class PersistentData;
}
namespace services {
class AdsService;
class BannerView;
class InterstitialAd;
class RewardedAd;
struct AdReward;
}  // namespace services

namespace VorquelEntity {

// The kinds of advertisement, by their stored numbers. Nothing uses it.
enum class AdsType : std::int32_t { Banner = 0, Interstitial = 1, SkippableVideo = 2, RewardedVideo = 3 };

// The game's advertisements: a banner at the bottom of the screen, interstitials between screens
// and rewarded videos that the player watches for an item. A watched video's item is applied here,
// by the placement the caller names, and the record saved.
//
// It lives on its own object under the framework root (VorquelUnit::Ads()), or is made from its
// template; either way it is kept across scene loads. Its events belong to the current engine.
// Main thread only.
class AdsManager final : public ui::Singleton<AdsManager>, public core::IBannerControl {
public:
    static constexpr ui::TemplateAttribute Template{"AdsManager"};

    // The advertisement units of the three formats (settings).
    static constexpr const char* BannerIdKey = "AdsManager.adMobBannerID";
    static constexpr const char* InterstitialIdKey = "AdsManager.adMobInterstitialID";
    static constexpr const char* RewardedIdKey = "AdsManager.admobRewardedID";
    static constexpr const char* BannerIdDefault = "fendrel-banner";
    static constexpr const char* InterstitialIdDefault = "fendrel-interstitial";
    static constexpr const char* RewardedIdDefault = "fendrel-rewarded";

    // A rewarded video that failed to load is asked for again after a delay that doubles from the
    // first to the longest; a video that loads starts the count again.
    static constexpr float FirstRetryDelay = 1.0f;
    static constexpr float LongestRetryDelay = 60.0f;
    // OnVideoCompleted follows the close of a rewarded video after this much game time.
    static constexpr float CompletionDelay = 0.5f;

    // Raised 0.5 s after a rewarded video that earned its reward has closed.
    static utility::Event<>& OnVideoCompleted();
    // Raised right after OnVideoCompleted with the placement whose item the video granted, so a
    // dialog waiting for its own video can tell it from another's.
    static utility::Event<std::string>& OnVideoCompletedFor();
    // Raised when a rewarded video asked for cannot be shown, or fails to load after
    // IsRewardedVideoAvaliable asked for one.
    static utility::Event<>& OnVideoFailed();
    // Never raised.
    static utility::Event<>& OnVideoSkipped();

    AdsManager();
    ~AdsManager() override;

    // Shows the banner; without one, asks for one instead (it shows itself once it has loaded).
    void ShowBanner();
    void HideBanner() override;
    // Shows an interstitial when one has loaded, and always asks for the next one.
    void ShowInterstitial();
    // Shows a loaded interstitial; else asks for one and goes through ShowInterstitial.
    void ForceInterstitial();
    // Plays a rewarded video for the placement `rewards` ("energy", "gems", "heal", ...): its item
    // is applied when the player has earned it. Without a loaded video OnVideoFailed is raised.
    void ShowRewardedVideo(const std::string& rewards);
    // Whether a rewarded video has loaded; when none has, one is asked for (and OnVideoFailed
    // raised should that load fail).
    bool IsRewardedVideoAvaliable();

    // Applies the item of a rewarded video of that placement (compared ignoring case) to the
    // record; false for a placement that grants nothing. Saving is the caller's.
    static bool ApplyGrant(const std::string& placement, core::PersistentData& record);
    // Whether the placement's item shows on the shop's top bar.
    static bool GrantUpdatesTopBar(const std::string& placement);

    // The top bar is a menu widget, above this library, so the menus name its class: once
    // UseTopBar<UpperBarDecoration>() has run, the shop's grants redraw the one the scene's
    // ScreenManager finds (GetDecorationOfType<UpperBarDecoration>().UpdateUI()). Until then, and in
    // a scene without a ScreenManager or that top bar, the grants only save.
    template <class Bar>
    static void UseTopBar() {
        topBarUpdater = [](ui::ScreenManager& screens) {
            if (Bar* bar = screens.template GetDecorationOfType<Bar>()) bar->UpdateUI();
        };
    }
    static void ForgetTopBar() { topBarUpdater = nullptr; }

    // State, for the screens and tests.
    const std::string& RewardIdentifier() const { return rewardIdentifier; }
    bool HasBanner() const { return admobBannerView != nullptr; }
    bool HasInterstitial() const { return admobInterstitial != nullptr; }
    bool IsRetryingRewardedVideo() const { return retryDue; }
    // The wait before the next retry of a rewarded video that fails to load.
    float NextRetryDelay() const { return retryDelay; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroyed() override;

private:
    using TopBarUpdater = void (*)(ui::ScreenManager&);
    static inline TopBarUpdater topBarUpdater = nullptr;

    services::AdsService* Service();
    void InitializeAds();
    void RequestAdmobBanner();
    void RequestAdmobInterstitial();
    void RequestAdmobRewarded();

    void AdmobRewardedAdLoaded();
    void AdmobRewardedAdFailedToLoad(const std::string& message);
    void AdmobRewardedAdCompleted(const services::AdReward& reward);
    void AdmobRewardedAdClosed();
    void GrantReward();
    void UpdateTopBar();
    // Raises OnVideoCompleted once the delay after the close (game time) has passed.
    engine::Routine OnAdVideoCompletedRetarded(double closedAt, std::string placement);
    engine::Routine RetryRewarded(float delay);

    std::unique_ptr<services::BannerView> admobBannerView;
    std::unique_ptr<services::InterstitialAd> admobInterstitial;
    std::unique_ptr<services::RewardedAd> admobRewarded;
    bool rewardBasedEventHandlersSet = false;
    bool completedAdmobVideo = false;
    std::string rewardIdentifier;

    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    bool isCurrentBannerControl = false;

    // The video shown last. Its reward and its close may come in either order, and each at most
    // once counts: the grant and OnVideoCompleted follow once both are in.
    std::uint64_t shownVideo = 0;  // counted by ShowRewardedVideo
    bool videoPlaying = false;     // shown and not yet closed
    bool videoRewarded = false;    // its reward has been granted
    bool videoClosed = false;
    double videoClosedAt = 0;       // game time
    std::string rewardedPlacement;  // the placement the video's reward was granted for

    // A load failure is reported only for a video that a caller asked for.
    bool videoAskedFor = false;
    bool retryDue = false;
    float retryDelay = FirstRetryDelay;
};

}  // namespace VorquelEntity
