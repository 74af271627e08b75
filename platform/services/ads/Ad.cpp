/*
 * Ties an advertisement object to the service that answers it. Construction registers the object
 * under an id, LoadAd forwards to the service, and Destroy or the destructor removes the
 * registration, after which queued answers find no target.
 */
#include "platform/services/ads/Ad.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/AdsService.h"

namespace services {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::RewardedVideo:
            return "RewardedVideo";
    }
    return "Unknown";
}

Ad::Ad(AdsService& givenService, AdFormat givenFormat, std::string givenUnitId)
    : service(&givenService), format(givenFormat), unitId(std::move(givenUnitId)) {
    id = givenService.Register(*this);
}

Ad::~Ad() {
    // A derived class has let go already (its own destructor runs first); this only makes sure.
    if (!destroyed && service) service->Forget(*this);
}

void Ad::LoadAd() {
    if (destroyed || !service) {
        engine::Log::Warning(std::string("[Ads] A load of the ") + AdFormatName(format) + " of unit " +
                             unitId + " was asked for after it was destroyed; nothing is loaded.");
        return;
    }
    service->Load(*this);
}

void Ad::Destroy() {
    if (destroyed) return;
    destroyed = true;
    loaded = false;
    loading = false;
    // The flags change first because a banner's override asks the service to refresh it, and the
    // strip is removed only if IsOnScreen is already false.
    OnDestroyed();
    if (service) service->Forget(*this);
}

}  // namespace services
