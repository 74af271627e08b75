#include "platform/services/ads/RewardedAd.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/AdsService.h"

namespace services {

RewardedAd::RewardedAd(AdsService& service, std::string unitId)
    : Ad(service, AdFormat::RewardedVideo, std::move(unitId)) {}

void RewardedAd::Show() {
    if (AdsService* service = Service(); service && !IsDestroyed()) {
        service->ShowFullScreen(*this);
        return;
    }
    engine::Log::Warning("[Ads] A rewarded video of unit " + UnitId() +
                         " was shown after it was destroyed; nothing is shown.");
}

}  // namespace services
