/*
 * Adds a turn scaled by frame time: 0.5 revolutions per second over 0.02 s gives 3.6 degrees.
 */
#include "interface/scene/AutoRotate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace interface {

void AutoRotate::Update() {
    gameObject().transform().Rotate(revolutionsPerSecond * (engine::Time::deltaTime() * 360.0f),
                                    engine::Space::Self);
}

}  // namespace interface
