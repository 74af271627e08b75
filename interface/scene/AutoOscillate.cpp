/*
 * Computes the angle from the level clock alone and writes it outright each update, so no error
 * builds up from one frame to the next.
 */
#include "interface/scene/AutoOscillate.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace interface {

float AutoOscillate::AngleAt(float time) const {
    return centerAngle + amplitude * std::sin(offset + time * frequency);
}

void AutoOscillate::Update() {
    ui::TransformExtensions::SetRotationEulerByAxis(
        gameObject().transform(), axis, AngleAt(engine::Time::timeSinceLevelLoad()), engine::Space::World);
}

}  // namespace interface
