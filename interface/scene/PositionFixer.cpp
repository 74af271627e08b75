/*
 * Awake looks up the rectangle, and enabling starts a loop that waits and then calls FixNow until
 * disabling stops it. Size and position are tested apart, so a valid size survives a broken
 * position.
 */
#include "interface/scene/PositionFixer.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace interface {

void PositionFixer::Awake() {
    rectTrans = gameObject().GetComponent<engine::RectTransform>();
}

void PositionFixer::OnEnable() {
    check = StartCoroutine(FixingCheck());
}

void PositionFixer::OnDisable() {
    if (check) StopCoroutine(check);
    check = {};
}

engine::Routine PositionFixer::FixingCheck() {
    while (true) {
        co_await engine::WaitForSeconds(CheckInterval);
        FixNow();
    }
}

void PositionFixer::FixNow() {
    engine::RectTransform* rect = rectTrans.Get();
    // Without a rectangle the check does nothing and the loop carries on.
    if (!rect) return;
    const engine::Vector2 size = rect->sizeDelta();
    if (std::isnan(size.x) || std::isnan(size.y)) rect->SetSizeDelta(RepairedSize);
    // The anchored 3-D position is the anchored position with the local depth.
    const engine::Vector2 anchored = rect->anchoredPosition();
    // A NaN in the depth alone is enough to reset x and y as well.
    if (std::isnan(anchored.x) || std::isnan(anchored.y) || std::isnan(rect->localPosition().z)) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalPosition(engine::Vector3::zero());
    }
}

}  // namespace interface
