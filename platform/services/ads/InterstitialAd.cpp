/*
 * Passes a show request to the service, which queues the ad behind any full-screen one; once the
 * ad is destroyed or the service is gone, the request is only logged.
 */
#include "platform/services/ads/InterstitialAd.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/AdsService.h"

namespace services {

InterstitialAd::InterstitialAd(AdsService& owner, std::string unit)
    : Ad(owner, AdFormat::Interstitial, std::move(unit)) {}

void InterstitialAd::Show() {
    if (AdsService* owner = Service(); owner && !IsDestroyed()) {
        owner->ShowFullScreen(*this);
        return;
    }
    engine::Log::Warning("[Ads] An interstitial of unit " + UnitId() +
                         " was shown after it was destroyed; nothing is shown.");
}

}  // namespace services
