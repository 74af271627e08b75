/*
 * Recomputes one coordinate from the level clock each update and hands it to the setter for the
 * chosen axis, in the configured space. With the defaults the value starts at 0 and runs between
 * -5 and 5.
 */
#include "interface/scene/AutoPositionSine.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace interface {

void AutoPositionSine::Update() {
    const float value =
        centerPosition + amplitude * std::sin(offset + engine::Time::timeSinceLevelLoad() * frequency);
    engine::Transform& t = gameObject().transform();
    switch (axis) {
        case ui::TransformAxis::X:
            ui::TransformExtensions::SetPositionX(t, value, space);
            break;
        case ui::TransformAxis::Y:
            ui::TransformExtensions::SetPositionY(t, value, space);
            break;
        case ui::TransformAxis::Z:
            ui::TransformExtensions::SetPositionZ(t, value, space);
            break;
    }
}

}  // namespace interface
