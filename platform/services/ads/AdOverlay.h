#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/UiLayers.h"

namespace services {

// Marks the full-screen advertisement's object as the topmost dialog while it is on screen, so that
// nothing below it takes a press and the screen dump lists it (as "AdOverlay"). The service builds
// the object and takes it away.
class AdOverlay final : public engine::Component, public engine::DialogHost {
public:
    void CollectDialogs(std::vector<engine::DialogLayer>& out) const override;
};

}  // namespace services
