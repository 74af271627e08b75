#pragma once

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector.h"

namespace engine {

// Screen points and layout rectangles, for an overlay canvas drawn without a camera: a world
// point's screen point is its x and y.
struct RectTransformUtility {
    static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return worldPoint.xy(); }
    // The point of the rectangle's plane under the screen point (along the view axis, z), in the
    // rectangle's local space. False, with the local point (0, 0), when the plane is edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);

    RectTransformUtility() = delete;
};

}  // namespace engine
