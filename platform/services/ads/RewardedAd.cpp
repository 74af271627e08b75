/*
 * Hands a rewarded video to the ads service for full-screen display while that service is there
 * and the ad is not destroyed; otherwise it only logs a warning.
 */
#include "platform/services/ads/RewardedAd.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/AdsService.h"

namespace services {

RewardedAd::RewardedAd(AdsService& owner, std::string unit)
    : Ad(owner, AdFormat::RewardedVideo, std::move(unit)) {}

void RewardedAd::Show() {
    if (AdsService* owner = Service(); owner && !IsDestroyed()) {
        owner->ShowFullScreen(*this);
        return;
    }
    engine::Log::Warning("[Ads] A rewarded video of unit " + UnitId() +
                         " was shown after it was destroyed; nothing is shown.");
}

}  // namespace services
