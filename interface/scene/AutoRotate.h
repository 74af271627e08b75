#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Vector.h"

namespace interface {

// Spins its object about its own axes, in whole turns per second of game time.
class AutoRotate : public engine::Component {
public:
    engine::Vector3 revolutionsPerSecond = engine::Vector3::zero();

protected:
    void Update() override;
};

}  // namespace interface
