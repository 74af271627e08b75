/*
 * Serves simulated ads by queueing answers and delivering them from work posted to the engine's
 * main queue. Load and Initialize put entries in `pending`; ShowFullScreen puts entries in
 * `showings`, whose front is the ad on screen. Pump advances that front ad, delivers what is due
 * and posts itself again while either queue has entries. Finish links the two: it removes the
 * front showing and schedules its closing and reward events. Entries name ads by id, so an ad
 * destroyed in the meantime is simply not found, and the `alive` token tells callbacks whether the
 * service still exists.
 */
#include "platform/services/ads/AdsService.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Analytics.h"
#include "platform/services/DueAnswers.h"
#include "platform/services/ads/AdOverlay.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedAd.h"

namespace services {

namespace {

// Above every canvas of the game, the dialogs' included.
constexpr int OverlaySortingOrder = 32000;
constexpr int BannerSortingOrder = 31000;
constexpr float BannerHeight = 150;

const AdReward WatchedReward{"Reward", 1};

std::string Describe(AdFormat format, const std::string& unitId) {
    return std::string(AdFormatName(format)) + " of unit \"" + unitId + "\"";
}

engine::Text& AddLabel(engine::GameObject& parent, std::string name, std::string text) {
    engine::GameObject& label = parent.AddChild(std::move(name));
    engine::RectTransform& rect = label.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({1200, 100});
    engine::Text& shown = label.AddComponent<engine::Text>();
    shown.SetText(std::move(text));
    shown.SetColor(engine::Color::white());
    return shown;
}

}  // namespace

AdsService::AdsService(engine::Engine& owner)
    : engine(owner), behaviour(AdsBehaviour::FromSettings(owner.Settings(), owner.application().headless)) {}

// `alive` is released with the members, so a pump still posted or a Close button still on screen
// finds its weak pointer expired and leaves the service alone.
AdsService::~AdsService() {
    // The game's ad objects may outlive the service: from now on they ask nothing and hear nothing.
    for (auto& [id, ad] : ads) ad->service = nullptr;
}

void AdsService::Initialize(std::function<void()> done) {
    engine::Log::Info("[Ads] Initialising the ads service for the application \"" + behaviour.applicationId +
                      "\".");
    // Set at the call, not when `done` runs: a load asked for right after Initialize already
    // counts as initialised. Id 0 below marks the answer as belonging to no ad, so `done` runs
    // without a lookup.
    initialized = true;
    if (done) Schedule(behaviour.answerDelay, 0, [done = std::move(done)](Ad*) { done(); });
}

// --- Ad objects ---------------------------------------------------------------------------------

std::uint64_t AdsService::Register(Ad& ad) {
    // Ids start at 1 and are not reused, which keeps 0 free for answers without an ad and stops a
    // late answer from reaching a newer object.
    const std::uint64_t id = nextAdId++;
    ads.emplace(id, &ad);
    return id;
}

void AdsService::Forget(Ad& ad) {
    ads.erase(ad.id);
    // Its answers still queued, and the events of its ad on screen, find no one and are dropped.
}

Ad* AdsService::Find(std::uint64_t id) const {
    const auto found = ads.find(id);
    return found == ads.end() ? nullptr : found->second;
}

void AdsService::Load(Ad& ad) {
    Record(true, ad.format, ad.unitId);
    if (ad.loading) {
        engine::Log::Info("[Ads] The " + Describe(ad.format, ad.unitId) +
                          " is loading already; that load answers this request too.");
        return;
    }
    ad.loading = true;
    // The state is taken at the call: with a delay of 0.5 s, an Initialize 0.1 s after the load
    // does not rescue it.
    const bool initializedAtCall = initialized;
    Schedule(behaviour.answerDelay, ad.id, [this, initializedAtCall](Ad* target) {
        if (!initializedAtCall) {
            target->loading = false;
            target->loaded = false;
            engine::Log::Warning("[Ads] The " + Describe(target->format, target->unitId) +
                                 " was asked for before the ads service was initialised.");
            target->OnAdFailedToLoad.Raise(NotInitializedMessage);
            return;
        }
        AnswerLoad(*target);
    });
}

// The first matching cause decides, so an empty unit or an unreachable network does not use up a
// counted failure. With failedLoads at 2, two otherwise good loads get the network error and the
// third goes on to the fill check; -1 is never counted down.
void AdsService::AnswerLoad(Ad& ad) {
    ad.loading = false;
    std::string failure;
    if (ad.unitId.empty()) {
        failure = InvalidUnitMessage;
    } else if (engine.application().internetReachability == engine::NetworkReachability::NotReachable) {
        failure = NetworkErrorMessage;
    } else if (behaviour.failedLoads != 0) {
        failure = NetworkErrorMessage;
        if (behaviour.failedLoads > 0) --behaviour.failedLoads;
    } else if (!behaviour.fill) {
        failure = NoFillMessage;
    }
    // State and banner are settled before the event goes out, because the handler may destroy the
    // ad or ask for another load; `ad` is not touched after Raise. A failed reload also clears an
    // ad loaded earlier and takes its banner down.
    ad.loaded = failure.empty();
    if (ad.format == AdFormat::Banner) RefreshBanner(static_cast<BannerView&>(ad));
    if (failure.empty()) {
        engine::Log::Info("[Ads] The " + Describe(ad.format, ad.unitId) + " has loaded.");
        ad.OnAdLoaded.Raise();
    } else {
        engine::Log::Info("[Ads] The " + Describe(ad.format, ad.unitId) + " failed to load: " + failure +
                          ".");
        ad.OnAdFailedToLoad.Raise(failure);
    }
}

bool AdsService::ShowFullScreen(Ad& ad) {
    if (!ad.loaded) {
        engine::Log::Warning("[Ads] The " + Describe(ad.format, ad.unitId) +
                             " was shown without a loaded ad; nothing is shown.");
        return false;
    }
    ad.loaded = false;  // each load serves one show
    Record(false, ad.format, ad.unitId);
    // Format and unit are copied because the ad object may be destroyed while its showing waits or
    // is on screen. The -1 means not yet on screen.
    showings.push_back({ad.id, ad.format, ad.unitId, {}, 0, -1});
    // On screen at once when nothing else is; behind the ad on screen otherwise.
    if (showings.size() == 1) PutOnScreen(showings.front());
    EnsurePump();
    return true;
}

// --- What the player sees -----------------------------------------------------------------------

void AdsService::RefreshBanner(BannerView& banner) {
    // Brings the screen in line with IsOnScreen, so it can be called after any change; repeated
    // calls build no second strip. A stored reference whose object has gone yields null and is
    // either erased or replaced below.
    const auto found = bannerObjects.find(banner.id);
    engine::GameObject* existing = found == bannerObjects.end() ? nullptr : found->second.Get();
    if (!banner.IsOnScreen()) {
        if (existing) engine.Destroy(existing);
        if (found != bannerObjects.end()) bannerObjects.erase(found);
        return;
    }
    if (existing) return;

    engine::GameObject& object = engine.CreateGameObject(BannerName);
    engine.DontDestroyOnLoad(object);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    const float edge = banner.Position() == AdPosition::Top ? 1.0f : 0.0f;
    rect.SetAnchorMin({0, edge});
    rect.SetAnchorMax({1, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetSizeDelta({0, BannerHeight});
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(BannerSortingOrder);
    canvas.SetOverrideSorting(true);
    object.AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 1});
    AddLabel(object, "Label", "Advertisement");
    bannerObjects[banner.id] = &object;
}

void AdsService::PutOnScreen(Showing& showing) {
    engine::GameObject& root = engine.CreateGameObject(OverlayName);
    engine.DontDestroyOnLoad(root);
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(OverlaySortingOrder);
    canvas.SetOverrideSorting(true);
    root.AddComponent<engine::Image>().SetColor(engine::Color::black());
    root.AddComponent<AdOverlay>();
    AddLabel(root, "Title", showing.format == AdFormat::RewardedVideo ? "Rewarded video" : "Advertisement");
    AddLabel(root, "Unit", showing.unitId);

    engine::GameObject& close = root.AddChild("Close");
    close.AddComponent<engine::RectTransform>().SetSizeDelta({200, 80});
    close.AddComponent<engine::Image>();
    engine::Button& button = close.AddComponent<engine::Button>();
    button.onClick +=
        [this, weak = std::weak_ptr<bool>(alive), overlay = engine::Ref<engine::GameObject>(&root)] {
            // A destroyed overlay lasts until the end of the frame, so a second press on it could
            // arrive when the next ad is already in front. Comparing the overlays keeps that press
            // from closing the wrong ad.
            if (weak.expired() || showings.empty() || showings.front().overlay != overlay.Get()) return;
            Finish(false);
            EnsurePump();
        };
    AddLabel(close, "Label", "Close");

    showing.overlay = &root;
    // Display time starts here, not when the ad was queued: put up at 20 s with showSeconds 5, it
    // closes from 25 s on. A negative value counts as 0.
    showing.closesAt = Now() + std::max(0.0f, behaviour.showSeconds);
    showing.shownFrame = Frame();
    engine::Log::Info("[Ads] The " + Describe(showing.format, showing.unitId) + " is on screen.");
}

engine::GameObject* AdsService::OverlayObject() const {
    return showings.empty() ? nullptr : showings.front().overlay.Get();
}

std::optional<AdFormat> AdsService::OverlayFormat() const {
    if (showings.empty() || !showings.front().overlay) return std::nullopt;
    return showings.front().format;
}

int AdsService::WaitingOverlayCount() const {
    return showings.empty() ? 0 : static_cast<int>(showings.size()) - 1;
}

engine::GameObject* AdsService::BannerObject(const BannerView& banner) const {
    const auto found = bannerObjects.find(banner.id);
    return found == bannerObjects.end() ? nullptr : found->second.Get();
}

void AdsService::CloseShownAd() {
    if (showings.empty() || !showings.front().overlay) return;
    Finish(false);
    EnsurePump();
}

void AdsService::AdvanceOverlays() {
    if (showings.empty()) return;
    Showing& front = showings.front();
    if (front.shownFrame < 0) {
        PutOnScreen(front);
    } else if (!front.overlay) {
        // Its object was destroyed under it: as good as closed by the player.
        Finish(false);
    } else if (Now() >= front.closesAt && Frame() > front.shownFrame) {
        // The frame test keeps an ad up past the frame it appeared in: with showSeconds 0 and
        // shown in frame 100, it closes in frame 101 at the earliest.
        Finish(true);
    }
}

void AdsService::Finish(bool watched) {
    Showing done = std::move(showings.front());
    showings.pop_front();
    if (engine::GameObject* overlay = done.overlay.Get()) engine.Destroy(overlay);
    engine::Log::Info("[Ads] The " + Describe(done.format, done.unitId) + " was closed" +
                      (watched ? " at its end." : " before its end."));

    // Neither cast is checked, so a banner must never enter `showings`: whatever is not an
    // interstitial is treated as a rewarded video.
    auto closed = [](Ad* ad) {
        if (ad->format == AdFormat::Interstitial)
            static_cast<InterstitialAd*>(ad)->OnAdClosed.Raise();
        else
            static_cast<RewardedAd*>(ad)->OnAdClosed.Raise();
    };
    auto earned = [](Ad* ad) { static_cast<RewardedAd*>(ad)->OnUserEarnedReward.Raise(WatchedReward); };
    const RewardedOrder order = behaviour.rewardedOrder;
    // Events are scheduled, not raised, so no handler runs inside Finish or its caller. For a
    // video watched to its end with answerDelay 0.5, the first event is due now and the second 0.5
    // s later; a video closed early gets only `closed`.
    if (done.format != AdFormat::RewardedVideo || !watched || order == RewardedOrder::ClosedWithoutReward) {
        Schedule(0, done.adId, closed);
    } else if (order == RewardedOrder::EarnedThenClosed) {
        Schedule(0, done.adId, earned);
        Schedule(behaviour.answerDelay, done.adId, closed);
    } else {
        Schedule(0, done.adId, closed);
        Schedule(behaviour.answerDelay, done.adId, earned);
    }
    if (!showings.empty()) PutOnScreen(showings.front());
}

// --- Answers ------------------------------------------------------------------------------------

void AdsService::Record(bool request, AdFormat format, const std::string& unitId) {
    (request ? requests : shows)[static_cast<std::size_t>(format)] += 1;
    engine::Log::Info(std::string("[Ads] ") + (request ? "Requested the " : "Showing the ") +
                      Describe(format, unitId) + ".");
    engine.Service<Analytics>().Send(request ? RequestEvent : ShowEvent,
                                     {{"Format", AdFormatName(format)}, {"Unit", unitId}});
}

void AdsService::Schedule(double delaySeconds, std::uint64_t adId, std::function<void(Ad*)> deliver) {
    pending.push_back({Now() + std::max(0.0, delaySeconds), nextSequence++, adId, std::move(deliver)});
    EnsurePump();
}

void AdsService::EnsurePump() {
    // One post at a time is enough, since Pump handles everything due; without the flag each
    // Schedule would add another.
    if (pumpPosted) return;
    pumpPosted = true;
    // Posted work runs at the next drain of the frame loop, never inside the caller's call.
    engine.MainQueue()->Post([this, weak = std::weak_ptr<bool>(alive)] {
        if (!weak.expired()) Pump();
    });
}

void AdsService::Pump() {
    // Cleared first so that a handler's Schedule or ShowFullScreen can post the next pump; left
    // set, EnsurePump would do nothing and answers would stop.
    pumpPosted = false;
    const std::weak_ptr<bool> weak = alive;
    AdvanceOverlays();
    DeliverDue();
    if (weak.expired()) return;  // a handler let go of the service
    if (!pending.empty() || !showings.empty()) EnsurePump();
}

void AdsService::DeliverDue() {
    const double now = Now();
    // The buffer is taken out of the member so that its capacity is reused, while a handler that
    // destroys the service leaves this list intact. New answers scheduled by handlers go to
    // `pending`, not into this loop.
    std::vector<PendingAnswer> due = std::exchange(dueScratch, {});
    TakeDueAnswers(pending, due, now);
    const std::weak_ptr<bool> weak = alive;
    for (PendingAnswer& answer : due) {
        Ad* target = nullptr;
        if (answer.adId != 0) {
            // Looked up just before each delivery, because an earlier handler in this batch may
            // have destroyed the ad.
            target = Find(answer.adId);
            if (!target) continue;  // destroyed meanwhile: the answer is dropped
        }
        engine::Guarded([&] { answer.deliver(target); });  // one failing handler spares the others
        if (weak.expired()) return;
    }
    due.clear();
    dueScratch = std::move(due);
}

double AdsService::Now() const {
    return engine.time().realtimeSinceStartup;
}

std::int64_t AdsService::Frame() const {
    return engine.time().frameCount;
}

}  // namespace services
