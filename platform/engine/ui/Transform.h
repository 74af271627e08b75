#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Quaternion.h"
#include "platform/engine/ui/Vector.h"

namespace engine {

// The engine's two transform spaces.
enum class Space { World = 0, Self = 1 };

// Where an object sits: a local position, rotation and scale relative to its parent. Every
// GameObject carries exactly one, made with the object (GameObject::transform()); it cannot be
// destroyed on its own. A layout rectangle (RectTransform) is a transform of the derived kind:
// adding one replaces the plain transform and keeps its local values.
//
// Only local values are stored; world values are composed through the parents when asked, so a
// parent's move is seen by every child at once.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPositionValue; }
    void SetLocalPosition(Vector3 value) { localPositionValue = value; }
    Quaternion localRotation() const { return localRotationValue; }
    void SetLocalRotation(Quaternion value) { localRotationValue = value; }
    Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 value) { localScaleValue = value; }
    Vector3 localEulerAngles() const { return localRotationValue.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotationValue = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the tree, as the world scale is commonly approximated.
    Vector3 lossyScale() const;

    // A local point of this node in world space, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    // Self: rotation := rotation x turn (about the node's own axes); World: turn x rotation.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    // Self: along the node's own axes; World: along the world axes.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);

    // The parent's transform, none for a root.
    Transform* parent() const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // The engine's re-parenting keeps the world placement with these.
    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    WorldPlacement CaptureWorld() const { return {position(), rotation(), lossyScale()}; }
    void RestoreWorld(const WorldPlacement& placement);

protected:
    // The plain transform it replaces hands its local values over.
    void CopyLocalFrom(const Transform& other);

private:
    Vector3 localPositionValue;
    Quaternion localRotationValue;
    Vector3 localScaleValue = Vector3::one();
    friend class GameObject;
};

}  // namespace engine
