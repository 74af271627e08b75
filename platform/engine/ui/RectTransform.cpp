/*
 * Derives corner offsets and the local rectangle from the stored position, size, anchors and
 * pivot. The offset setters write back to position and size, so each moves one corner and leaves
 * the opposite one in place.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace engine {

Vector2 RectTransform::offsetMin() const {
    return anchoredPositionValue - Vector2::Scale(sizeDeltaValue, pivotValue);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // With pivot 0.5, position 0 and size 100, moving the minimum from -50 to -30 gives size 80
    // and position 10; the maximum stays 50.
    const Vector2 offset = value - offsetMin();
    sizeDeltaValue -= offset;
    anchoredPositionValue += Vector2::Scale(offset, Vector2::one() - pivotValue);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPositionValue + Vector2::Scale(sizeDeltaValue, Vector2::one() - pivotValue);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDeltaValue += offset;
    anchoredPositionValue += Vector2::Scale(offset, pivotValue);
}

Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (const GameObject* up = gameObject().parent())
        if (const auto* parentRect = dynamic_cast<const RectTransform*>(&up->transform()))
            parentSize = parentRect->rect().size();
    // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give 180. Equal anchors leave
    // just the size delta.
    const Vector2 size = Vector2::Scale(parentSize, anchorMaxValue - anchorMinValue) + sizeDeltaValue;
    return Rect(-Vector2::Scale(pivotValue, size), size);
}

}  // namespace engine
