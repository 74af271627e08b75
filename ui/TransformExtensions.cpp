#include "ui/TransformExtensions.h"

namespace ui {

namespace {

bool IsAxis(TransformAxis axis) {
    return axis == TransformAxis::X || axis == TransformAxis::Y || axis == TransformAxis::Z;
}

}  // namespace

void TransformExtensions::DestroyChildren(engine::Transform& t) {
    const auto& children = t.gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(it->get());
}

void TransformExtensions::SetPositionAxis(engine::Transform& t, int axis, float value, engine::Space space) {
    if (space == engine::Space::Self) {
        engine::Vector3 position = t.localPosition();
        position[axis] = value;
        t.SetLocalPosition(position);
    } else {
        engine::Vector3 position = t.position();
        position[axis] = value;
        t.SetPosition(position);
    }
}

void TransformExtensions::RotateByAxis(engine::Transform& t, TransformAxis axis, float angle) {
    if (!IsAxis(axis)) return;
    engine::Vector3 unit;
    unit[static_cast<int>(axis)] = 1;
    t.SetRotation(t.rotation() * engine::Quaternion::AngleAxis(angle, unit));
}

void TransformExtensions::SetRotationEulerByAxis(engine::Transform& t, TransformAxis axis, float value,
                                                 engine::Space space) {
    if (!IsAxis(axis)) return;
    const bool world = space == engine::Space::World;
    engine::Vector3 euler = world ? t.eulerAngles() : t.localEulerAngles();
    euler[static_cast<int>(axis)] = value;
    if (world)
        t.SetEulerAngles(euler);
    else
        t.SetLocalEulerAngles(euler);
}

}  // namespace ui
