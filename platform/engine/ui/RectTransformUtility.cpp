#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero();
    const Vector3 normal = rect.rotation() * Vector3::forward();
    if (std::fabs(normal.z) < 1e-6f) return false;
    // The line (x, y, 0) + t (0, 0, 1) meets the plane through the rectangle's position.
    const Vector3 origin(screenPoint.x, screenPoint.y, 0);
    const float t = Vector3::Dot(normal, rect.position() - origin) / normal.z;
    localPoint = rect.InverseTransformPoint(origin + Vector3::forward() * t).xy();
    return true;
}

}  // namespace engine
