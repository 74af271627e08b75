#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Transform.h"

namespace fight {

// Turns a fighter model's head by a fixed angle about its own Z axis every frame after the
// animation has posed it, for the models whose clips hold the head at a poor angle.
class HeadFixer : public engine::Component {
public:
    float angle = 0.0f;  // degrees
    // The first head hit box of the fighter's body, found when created; none leaves the model alone.
    engine::Ref<engine::Transform> headTransform;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace fight
