#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Vector.h"

namespace interface {

// Jitters its object around its local start: one movement after another, each towards a random
// point of the disc of radius submovementAmplitude (on the local x-y plane), each lasting the
// period give or take its variation.
class NoisePosition : public engine::Component {
public:
    float submovementAmplitude = 0.5f;
    float submovementPeriod = 1;
    float subMovementPeriodVariation = 0.2f;
    engine::Vector3 initialLocalPosition = engine::Vector3::zero();
    engine::Vector3 offsetPosition = engine::Vector3::zero();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine Noise();
};

}  // namespace interface
