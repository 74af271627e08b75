/*
 * Implements the node helpers that destroy or list children and change one axis of a position,
 * rotation or scale. The axis setters share one pattern: read the whole vector, change one
 * component and write it back, which leaves the other two as they were. Operations taking a
 * TransformAxis first pass it through IsAxis and return without touching the node when it fails.
 */
#include "ui/TransformExtensions.h"

#include <cmath>

#include "utility/Random.h"

namespace ui {

namespace {

// An enum variable can hold a cast value outside X, Y and Z. Since callers use the axis as a
// vector index, this check has to come before any indexing.
bool IsAxis(TransformAxis axis) {
    return axis == TransformAxis::X || axis == TransformAxis::Y || axis == TransformAxis::Z;
}

engine::Vector3 UnitAxis(TransformAxis axis) {
    engine::Vector3 unit;
    unit[static_cast<int>(axis)] = 1;
    return unit;
}

}  // namespace

void TransformExtensions::DestroyChildren(engine::Transform& t) {
    const auto& children = t.gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(it->get());
}

// The axis is a plain index with no check here; the public setters pass only 0, 1 or 2.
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
    // The factor order matters: with the turn on the right it acts about the node's own axis, on
    // the left it would act about the world's.
    t.SetRotation(t.rotation() * engine::Quaternion::AngleAxis(angle, UnitAxis(axis)));
}

void TransformExtensions::SetRotationEulerByAxis(engine::Transform& t, TransformAxis axis, float value,
                                                 engine::Space space) {
    if (!IsAxis(axis)) return;
    const bool world = space == engine::Space::World;
    // Setting Y to 90 on angles (10, 20, 30) writes back (10, 90, 30).
    engine::Vector3 euler = world ? t.eulerAngles() : t.localEulerAngles();
    euler[static_cast<int>(axis)] = value;
    if (world)
        t.SetEulerAngles(euler);
    else
        t.SetLocalEulerAngles(euler);
}

void TransformExtensions::DestroyChildrenImmediate(engine::Transform& t) {
    // Works on a copy because immediate destruction changes the node's own child list during the
    // loop.
    const std::vector<engine::Transform*> children = GetChildren(t);
    for (engine::Transform* child : children) t.gameObject().engine().DestroyImmediate(&child->gameObject());
}

engine::Transform* TransformExtensions::RandomChild(const engine::Transform& t) {
    // With no children there is no valid index to draw.
    if (t.childCount() == 0) return nullptr;
    return &t.GetChild(utility::Random::Shared().Next(t.childCount()));
}

std::vector<engine::Transform*> TransformExtensions::GetChildren(const engine::Transform& t) {
    std::vector<engine::Transform*> children;
    children.reserve(static_cast<size_t>(t.childCount()));
    for (const auto& child : t.gameObject().children()) children.push_back(&child->transform());
    return children;
}

void TransformExtensions::Reset(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3::zero());
    t.SetLocalRotation(engine::Quaternion::identity());
    t.SetLocalScale(engine::Vector3::one());
}

void TransformExtensions::RotateByAxis(engine::Transform& t, TransformAxis axis, float angle,
                                       engine::Space space) {
    if (!IsAxis(axis)) return;
    if (space == engine::Space::Self)
        t.Rotate(UnitAxis(axis), angle, engine::Space::Self);
    else
        RotateByAxis(t, axis, angle);
}

void TransformExtensions::SetScaleFlipByAxis(engine::Transform& t, TransformAxis axis, bool flipped) {
    if (!IsAxis(axis)) return;
    engine::Vector3 scale = t.localScale();
    // Taking the size without its sign makes repeated calls harmless: -2 flipped again stays -2,
    // and unflipped becomes 2.
    const float size = std::fabs(scale[static_cast<int>(axis)]);
    scale[static_cast<int>(axis)] = flipped ? -size : size;
    t.SetLocalScale(scale);
}

void TransformExtensions::FlipScaleByAxis(engine::Transform& t, TransformAxis axis) {
    if (!IsAxis(axis)) return;
    engine::Vector3 scale = t.localScale();
    scale[static_cast<int>(axis)] = -scale[static_cast<int>(axis)];
    t.SetLocalScale(scale);
}

void TransformExtensions::TranslateByAxis(engine::Transform& t, TransformAxis axis, float value,
                                          engine::Space space) {
    if (!IsAxis(axis)) return;
    if (space == engine::Space::World) {
        t.Translate(UnitAxis(axis) * value, engine::Space::World);
    } else {
        // The value is added along the parent's axes, whatever the node's own rotation: X by 5
        // takes (1, 2, 3) to (6, 2, 3).
        engine::Vector3 position = t.localPosition();
        position[static_cast<int>(axis)] += value;
        t.SetLocalPosition(position);
    }
}

}  // namespace ui
