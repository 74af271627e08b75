#include "platform/services/ads/InterstitialAd.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/AdsService.h"

namespace services {

InterstitialAd::InterstitialAd(AdsService& service, std::string unitId)
    : Ad(service, AdFormat::Interstitial, std::move(unitId)) {}

void InterstitialAd::Show() {
    if (AdsService* service = Service(); service && !IsDestroyed()) {
        service->ShowFullScreen(*this);
        return;
    }
    engine::Log::Warning("[Ads] An interstitial of unit " + UnitId() +
                         " was shown after it was destroyed; nothing is shown.");
}

}  // namespace services
