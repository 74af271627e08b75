#pragma once

#include "platform/engine/ui/Rect.h"
#include "platform/engine/ui/Transform.h"

namespace engine {

// The layout rectangle of a user-interface element: anchors (fractions of the parent's
// rectangle), the anchored position of the pivot relative to the anchors, the size beyond the
// anchors' span, and the pivot. A fill bar is horizontal anchors 0 .. ratio.
//
// Headless there is no layout pass: the anchored position is the layout's own coordinate and
// is not folded into the transform's local position. `rect()` is computed from the parents'
// rectangles when asked.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMinValue; }
    void SetAnchorMin(Vector2 value) { anchorMinValue = value; }
    Vector2 anchorMax() const { return anchorMaxValue; }
    void SetAnchorMax(Vector2 value) { anchorMaxValue = value; }
    Vector2 anchoredPosition() const { return anchoredPositionValue; }
    void SetAnchoredPosition(Vector2 value) { anchoredPositionValue = value; }
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    void SetSizeDelta(Vector2 value) { sizeDeltaValue = value; }
    Vector2 pivot() const { return pivotValue; }
    void SetPivot(Vector2 value) { pivotValue = value; }

    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in this element's own space (its pivot at the origin). The parent's size comes
    // from the parent's layout rectangle; an element without one has a parent of size 0.
    Rect rect() const;

private:
    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 anchoredPositionValue;
    Vector2 sizeDeltaValue{100.0f, 100.0f};
    Vector2 pivotValue{0.5f, 0.5f};
};

}  // namespace engine
