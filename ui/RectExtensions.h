#pragma once

#include <vector>

#include "platform/engine/ui/Rect.h"

namespace ui {

// Helpers over plain rectangles (x = xMin, y = yMin); each returns a new rectangle.
struct RectExtensions {
    // rectCount strips side by side (stacked), strip i covering i/n to (i+1)/n of the width
    // (height). A count of 0 or less throws ArgumentException.
    static std::vector<engine::Rect> DivideHorizontal(engine::Rect r, int rectCount);
    static std::vector<engine::Rect> DivideVertical(engine::Rect r, int rectCount);
    // The part between two ratios of the width (height), given in either order.
    static engine::Rect HorizontalRange(engine::Rect r, float leftBorderRange, float rightBorderRange);
    static engine::Rect VerticalRange(engine::Rect r, float lowerBorderRange, float upperBorderRange);

    static engine::Rect OffsetX(engine::Rect r, float amount) {
        return {r.x + amount, r.y, r.width, r.height};
    }
    static engine::Rect OffsetY(engine::Rect r, float amount) {
        return {r.x, r.y + amount, r.width, r.height};
    }
    // One edge moved (xMin, xMax, yMin, yMax), the others kept.
    static engine::Rect OffsetLeft(engine::Rect r, float amount) {
        return {r.x + amount, r.y, r.width - amount, r.height};
    }
    static engine::Rect OffsetRight(engine::Rect r, float amount) {
        return {r.x, r.y, r.width + amount, r.height};
    }
    static engine::Rect OffsetTop(engine::Rect r, float amount) {
        return {r.x, r.y + amount, r.width, r.height - amount};
    }
    static engine::Rect OffsetBottom(engine::Rect r, float amount) {
        return {r.x, r.y, r.width, r.height + amount};
    }

    // The size scaled, the position kept.
    static engine::Rect Scale(engine::Rect r, float uniformScale) {
        return {r.x, r.y, r.width * uniformScale, r.height * uniformScale};
    }
    static engine::Rect ScaleWidth(engine::Rect r, float factor) { return ScaleWidth(r, factor, false); }
    static engine::Rect ScaleHeight(engine::Rect r, float factor) { return ScaleHeight(r, factor, false); }
    // With invertPivot the far edge stays where it was.
    static engine::Rect ScaleWidth(engine::Rect r, float factor, bool invertPivot) {
        const float x = invertPivot ? r.x + (1 - factor) * r.width : r.x;
        return {x, r.y, r.width * factor, r.height};
    }
    static engine::Rect ScaleHeight(engine::Rect r, float factor, bool invertPivot) {
        const float y = invertPivot ? r.y + (1 - factor) * r.height : r.y;
        return {r.x, y, r.width, r.height * factor};
    }
    static engine::Rect WithSetWidth(engine::Rect r, float width) { return WithSetWidth(r, width, false); }
    static engine::Rect WithSetHeight(engine::Rect r, float height) {
        return WithSetHeight(r, height, false);
    }
    static engine::Rect WithSetWidth(engine::Rect r, float width, bool invertPivot) {
        const float x = invertPivot ? r.x + (r.width - width) : r.x;
        return {x, r.y, width, r.height};
    }
    static engine::Rect WithSetHeight(engine::Rect r, float height, bool invertPivot) {
        const float y = invertPivot ? r.y + (r.height - height) : r.y;
        return {r.x, y, r.width, height};
    }

    // Every edge moved outwards (inwards) by amount.
    static engine::Rect Expand(engine::Rect r, float amount) {
        return {r.x - amount, r.y - amount, r.width + 2 * amount, r.height + 2 * amount};
    }
    static engine::Rect Shrink(engine::Rect r, float amount) { return Expand(r, -amount); }

    RectExtensions() = delete;
};

}  // namespace ui
