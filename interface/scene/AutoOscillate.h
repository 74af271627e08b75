#pragma once

#include "platform/engine/Component.h"
#include "ui/TransformExtensions.h"

namespace interface {

// Swings its object about one world axis: centerAngle + amplitude x sin(offset + time x frequency)
// degrees, time counted from the scene's load.
class AutoOscillate : public engine::Component {
public:
    ui::TransformAxis axis = ui::TransformAxis::X;
    float centerAngle = 0;
    float amplitude = 5;
    float frequency = 1;
    float offset = 0;

    float AngleAt(float time) const;

protected:
    void Update() override;
};

}  // namespace interface
