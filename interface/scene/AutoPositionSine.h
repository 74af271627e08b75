#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Transform.h"
#include "ui/TransformExtensions.h"

namespace interface {

// Moves one coordinate of its object along a sine: centerPosition + amplitude x
// sin(offset + time x frequency), time counted from the scene's load.
class AutoPositionSine : public engine::Component {
public:
    ui::TransformAxis axis = ui::TransformAxis::X;
    engine::Space space = engine::Space::World;
    float centerPosition = 0;
    float amplitude = 5;
    float frequency = 1;
    float offset = 0;

protected:
    void Update() override;
};

}  // namespace interface
