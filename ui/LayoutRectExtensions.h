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

    static void SetAnchorY(engine::RectTransform& rt, float anchorY) { SetAnchorY(rt, anchorY, anchorY); }
    static void SetAnchorY(engine::RectTransform& rt, float anchorMinY, float anchorMaxY) {
        rt.SetAnchorMin({rt.anchorMin().x, anchorMinY});
        rt.SetAnchorMax({rt.anchorMax().x, anchorMaxY});
    }
    static void SetAnchoredPositionY(engine::RectTransform& rt, float posY) {
        rt.SetAnchoredPosition({rt.anchoredPosition().x, posY});
    }
    // The size beyond the anchors' span.
    static void SetWidth(engine::RectTransform& rt, float width) {
        rt.SetSizeDelta({width, rt.sizeDelta().y});
    }
    static void SetHeight(engine::RectTransform& rt, float height) {
        rt.SetSizeDelta({rt.sizeDelta().x, height});
    }

    // Margins are the corners' offsets from their anchors, measured inwards.
    static void SetAllMargins(engine::RectTransform& rt, float margin) {
        rt.SetOffsetMin({margin, margin});
        rt.SetOffsetMax({-margin, -margin});
    }
    static void SetLeftMargin(engine::RectTransform& rt, float left) {
        rt.SetOffsetMin({left, rt.offsetMin().y});
    }
    static void SetBottomMargin(engine::RectTransform& rt, float bottom) {
        rt.SetOffsetMin({rt.offsetMin().x, bottom});
    }
    static void SetRightMargin(engine::RectTransform& rt, float right) {
        rt.SetOffsetMax({-right, rt.offsetMax().y});
    }
    static void SetTopMargin(engine::RectTransform& rt, float top) {
        rt.SetOffsetMax({rt.offsetMax().x, -top});
    }

    // The size delta scaled by the pivot.
    static engine::Vector2 GetPivotAnchoredPosition(const engine::RectTransform& rt) {
        return engine::Vector2::Scale(rt.sizeDelta(), rt.pivot());
    }
    // The anchored position at which `rect` would sit on rt's pivot: rt's pivot taken to the screen
    // and into rect's plane, as an overlay canvas maps points without a camera.
    static engine::Vector2 GetAnchoredPositionRelativeTo(const engine::RectTransform& rt,
                                                         const engine::RectTransform& rect);

    LayoutRectExtensions() = delete;
};

}  // namespace ui
