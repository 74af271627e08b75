/*
 * Finds the anchored position that puts one layout rectangle on another's pivot, going by way of
 * screen space.
 */
#include "ui/LayoutRectExtensions.h"

#include "platform/engine/ui/RectTransformUtility.h"

namespace ui {

namespace {

// The pivot's place inside the element's own rectangle.
engine::Vector2 PivotInRect(const engine::RectTransform& rt) {
    const engine::Rect rect = rt.rect();
    // The pivot is a fraction of the size: xMin -50, width 200 and pivot 0.25 give x = 0.
    return {rect.xMin() + rect.width * rt.pivot().x, rect.yMin() + rect.height * rt.pivot().y};
}

}  // namespace

engine::Vector2 LayoutRectExtensions::GetAnchoredPositionRelativeTo(const engine::RectTransform& rt,
                                                                    const engine::RectTransform& rect) {
    const engine::Vector2 screenPoint =
        engine::RectTransformUtility::WorldToScreenPoint(rt.position()) + PivotInRect(rt);
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local);
    // local is a displacement, so it is added to the position rect already has.
    return rect.anchoredPosition() + local - PivotInRect(rect);
}

}  // namespace ui
