/*
 * Composes world placement from the stored local values by walking up the parents on each call,
 * and converts world values back to local ones when they are set. A root has no parent, so its
 * local and world values are the same. The tree itself is kept by GameObject, to which the
 * hierarchy calls are passed on.
 */
#include "platform/engine/ui/Transform.h"

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

// Component-wise division, with 0 where the divisor is 0 (a flattened parent).
Vector3 DivideSafely(Vector3 value, Vector3 by) {
    return {by.x != 0 ? value.x / by.x : 0.0f, by.y != 0 ? value.y / by.y : 0.0f,
            by.z != 0 ? value.z / by.z : 0.0f};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then offset: with scale 2, no rotation and position (10, 0, 0), the
    // point (1, 0, 0) becomes (12, 0, 0) in the parent's space.
    const Vector3 inParent = localPositionValue + localRotationValue * Vector3::Scale(localScaleValue, point);
    const Transform* up = parent();
    return up ? up->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* up = parent();
    // The ancestors are undone first, from the root down, then this node's offset, rotation and
    // scale, the reverse of TransformPoint. An axis flattened by scale 0 comes back as 0.
    const Vector3 inParent = up ? up->InverseTransformPoint(point) : point;
    return DivideSafely(Quaternion::Inverse(localRotationValue) * (inParent - localPositionValue),
                        localScaleValue);
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(localPositionValue) : localPositionValue;
}

void Transform::SetPosition(Vector3 value) {
    const Transform* up = parent();
    localPositionValue = up ? up->InverseTransformPoint(value) : value;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * localRotationValue : localRotationValue;
}

void Transform::SetRotation(Quaternion value) {
    const Transform* up = parent();
    // World is parent x local, so local is inverse(parent) x world; the order matters because
    // quaternion products do not commute.
    localRotationValue = up ? Quaternion::Inverse(up->rotation()) * value : value;
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? Vector3::Scale(up->lossyScale(), localScaleValue) : localScaleValue;
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // A turn about the node's own axes needs no parent; a world turn goes through the world
    // rotation and back.
    if (relativeTo == Space::Self)
        localRotationValue = localRotationValue * turn;
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        localRotationValue = localRotationValue * turn;
    else
        SetRotation(turn * rotation());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // The distance is in world units, whatever the scales: under an unrotated parent of scale 2,
    // moving by 1 changes the local position by 0.5.
    if (relativeTo == Space::Self)
        SetPosition(position() + rotation() * translation);
    else
        SetPosition(position() + translation);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject().childCount();
}

Transform& Transform::GetChild(int index) const {
    return gameObject().GetChild(index)->transform();
}

int Transform::GetSiblingIndex() const {
    return gameObject().GetSiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    gameObject().SetSiblingIndex(index);
}

// Reads the parent as it is now, so a placement captured under the old parent must be restored
// after the new one is set.
void Transform::RestoreWorld(const WorldPlacement& placement) {
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    const Transform* up = parent();
    // A world scale of 2 under a parent of lossy scale 4 is stored as 0.5.
    localScaleValue = up ? DivideSafely(placement.scale, up->lossyScale()) : placement.scale;
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPositionValue = other.localPositionValue;
    localRotationValue = other.localRotationValue;
    localScaleValue = other.localScaleValue;
}

}  // namespace engine
