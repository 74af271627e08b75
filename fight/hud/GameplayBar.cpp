#include "fight/hud/GameplayBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/LayoutRectExtensions.h"
#include "utility/FloatExtensions.h"

namespace fight {

namespace {

// NaN, which the clamp lets through, would stick in the easing and the anchor for good.
float Unit(float value) {
    return std::isnan(value) ? 0.0f : utility::FloatExtensions::ClampToUnit(value);
}

}  // namespace

void GameplayBar::SetFillRatio(float value) {
    targetFillRatio = Unit(value);
}

void GameplayBar::SetFillImmediate(float fillRatio) {
    targetFillRatio = Unit(fillRatio);
    currentfillRatio = targetFillRatio;
    Draw();
}

void GameplayBar::Update() {
    const float step = std::max(0.0f, maximumFillSpeed * engine::Time::deltaTime());
    const float change = std::clamp((targetFillRatio - currentfillRatio) * fillChangeRatio, -step, step);
    currentfillRatio += change;
    Draw();
}

void GameplayBar::Draw() {
    engine::Image* image = fill.Get();
    if (image == nullptr) return;
    auto* rect = image->gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const float right = minimumFillX + (maximumFillX - minimumFillX) * currentfillRatio;
    ui::LayoutRectExtensions::SetAnchorX(*rect, 0.0f, right);
}

}  // namespace fight
