#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Vector.h"

namespace interface {

// Turns its object about the world's vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 100;

    // The world Euler angles it keeps, taken from the object at start.
    engine::Vector3 angle = engine::Vector3::zero();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace interface
