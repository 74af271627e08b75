/*
 * Advances a stored yaw every frame and writes all three stored angles back, so a rotation set
 * elsewhere after start is overwritten.
 */
#include "interface/scene/Rotate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace interface {

void Rotate::Start() {
    angle = gameObject().transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * DegreesPerSecond;
    gameObject().transform().SetEulerAngles(angle);
}

}  // namespace interface
