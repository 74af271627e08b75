#pragma once

#include "platform/engine/ui/RectTransform.h"

namespace ui {

// Helpers over layout rectangles. The two-value SetAnchorX with minimum 0 draws every fill bar:
// the maximum anchor is the fill ratio.
struct LayoutRectExtensions {
    static void SetAnchorX(engine::RectTransform& rt, float anchorX) { SetAnchorX(rt, anchorX, anchorX); }
    static void SetAnchorX(engine::RectTransform& rt, float anchorMinX, float anchorMaxX) {
        rt.SetAnchorMin({anchorMinX, rt.anchorMin().y});
        rt.SetAnchorMax({anchorMaxX, rt.anchorMax().y});
    }
    static void SetAnchoredPositionX(engine::RectTransform& rt, float posX) {
        rt.SetAnchoredPosition({posX, rt.anchoredPosition().y});
    }

    LayoutRectExtensions() = delete;
};

}  // namespace ui
