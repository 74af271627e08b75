#include "platform/services/ads/AdOverlay.h"

#include "platform/engine/GameObject.h"
#include "platform/services/ads/AdsService.h"

namespace services {

void AdOverlay::CollectDialogs(std::vector<engine::DialogLayer>& out) const {
    engine::GameObject& object = gameObject();
    // Taken off the screen, it waits out the end of the frame like a closing dialog.
    out.push_back(
        {engine::Ref<engine::GameObject>(&object), AdsService::OverlayDialogType, object.IsBeingDestroyed()});
}

}  // namespace services
