#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/services/ads/Ad.h"
#include "platform/services/ads/AdsBehaviour.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace services {

class BannerView;

// Our stand-in for the mobile advertisement service, a service of the engine
// (engine.Service<AdsService>()). It serves banners, interstitials and rewarded videos from no
// network at all, with the fill, failures, delays and video endings its behaviour gives (made from
// the settings, see AdsBehaviour). Every answer reaches the game on the main thread, through the
// ad object's events, a frame or more after the call and never inside it.
//
// What the player sees is in the UI model: a banner on screen is the object "AdBanner", a shown
// interstitial or video the full-screen object "Advertisement", a dialog of type "AdOverlay" that
// covers every other dialog and screen until it closes (after the display time, or by its "Close"
// button). Both are kept across scene loads.
//
// Every load asked for and every ad shown is logged and appended to the analytics file as its own
// event: "AdRequest" and "AdShow", each with the format and the unit.
//
// Main thread only. Ad objects may outlive the service: they then get no answers.
class AdsService {
public:
    static constexpr const char* RequestEvent = "AdRequest";
    static constexpr const char* ShowEvent = "AdShow";
    static constexpr const char* OverlayName = "Advertisement";
    static constexpr const char* OverlayDialogType = "AdOverlay";
    static constexpr const char* BannerName = "AdBanner";
    static constexpr const char* NoFillMessage = "No fill";
    static constexpr const char* NetworkErrorMessage = "Network error";
    static constexpr const char* InvalidUnitMessage = "Invalid ad unit";
    static constexpr const char* NotInitializedMessage = "The ads service is not initialised";

    explicit AdsService(engine::Engine& owner);
    ~AdsService();
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // Starts the service for the behaviour's application identifier; `done` (when given) runs once
    // that is over. Loads asked for before Initialize fail.
    void Initialize(std::function<void()> done = {});
    bool IsInitialized() const { return initialized; }

    AdsBehaviour& Behaviour() { return behaviour; }
    const AdsBehaviour& Behaviour() const { return behaviour; }

    // Loads asked for and ads shown since the service was made.
    int RequestCount(AdFormat format) const { return requests[static_cast<std::size_t>(format)]; }
    int ShowCount(AdFormat format) const { return shows[static_cast<std::size_t>(format)]; }

    // The full-screen ad on the screen now, if any; ads shown meanwhile wait behind it.
    engine::GameObject* OverlayObject() const;
    // The format of the full-screen ad on the screen now, if any.
    std::optional<AdFormat> OverlayFormat() const;
    int WaitingOverlayCount() const;
    // A banner's object while it is on screen; nullptr otherwise.
    engine::GameObject* BannerObject(const BannerView& banner) const;

    // The player closes the full-screen ad on the screen now, before its end: a video so closed
    // pays nothing. Its events follow on a later frame.
    void CloseShownAd();

    // Answers still to come (full-screen ads on screen or waiting not counted).
    int PendingAnswerCount() const { return static_cast<int>(pending.size()); }

private:
    friend class Ad;
    friend class BannerView;
    friend class InterstitialAd;
    friend class RewardedAd;

    struct PendingAnswer {
        double due;
        std::uint64_t sequence;
        std::uint64_t adId;  // 0: not meant for an ad
        std::function<void(Ad*)> deliver;
    };
    struct Showing {
        std::uint64_t adId;
        AdFormat format;
        std::string unitId;
        engine::Ref<engine::GameObject> overlay;
        double closesAt = 0;
        std::int64_t shownFrame = -1;
    };

    // For the ad objects.
    std::uint64_t Register(Ad& ad);
    void Forget(Ad& ad);
    void Load(Ad& ad);
    // Shows a loaded interstitial or video; false (and a warning) when it is not loaded.
    bool ShowFullScreen(Ad& ad);
    void RefreshBanner(BannerView& banner);

    void AnswerLoad(Ad& ad);
    void Schedule(double delaySeconds, std::uint64_t adId, std::function<void(Ad*)> deliver);
    void EnsurePump();
    void Pump();
    void AdvanceOverlays();
    void PutOnScreen(Showing& showing);
    // Takes the front ad off the screen; `watched` when it ran to its end.
    void Finish(bool watched);
    void DeliverDue();
    // Counts, logs and sends to analytics a load asked for (`request`) or an ad shown.
    void Record(bool request, AdFormat format, const std::string& unitId);
    double Now() const;
    std::int64_t Frame() const;
    Ad* Find(std::uint64_t id) const;

    engine::Engine& engine;
    AdsBehaviour behaviour;
    bool initialized = false;
    std::array<int, AdFormatCount> requests{};
    std::array<int, AdFormatCount> shows{};

    std::map<std::uint64_t, Ad*> ads;
    std::uint64_t nextAdId = 1;
    std::map<std::uint64_t, engine::Ref<engine::GameObject>> bannerObjects;
    std::deque<Showing> showings;  // the front one is on screen once its overlay exists

    std::vector<PendingAnswer> pending;
    std::vector<PendingAnswer> dueScratch;
    std::uint64_t nextSequence = 0;
    bool pumpPosted = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // posts and buttons hold it weakly
};

}  // namespace services
