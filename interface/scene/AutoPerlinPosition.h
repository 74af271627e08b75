#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Vector.h"

namespace interface {

// Drifts its object around where it started with smooth noise, on the chosen world axes. Noise is
// never negative, so the object only moves to the positive side of its start.
class AutoPerlinPosition : public engine::Component {
public:
    bool xAxis = true;
    bool yAxis = true;
    bool zAxis = false;
    float amplitude = 5;
    float frequency = 1;
    // Taken from the object at start, as is the offset (random, -100 to 100) that keeps objects
    // carrying this from moving in step.
    engine::Vector3 centerPosition = engine::Vector3::zero();
    float offset = 0;

    // Where the object is put at that time since the scene's load.
    engine::Vector3 PositionAt(float time) const;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace interface
