#include "fight/hud/GameplayBar.h"

#include <algorithm>
#include <cmath>

#include "fight/hud/CustomBattleGUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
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
    if (targetFillRatio != currentfillRatio) Wake();
}

void GameplayBar::Wake() {
    restingFrames = 0;
    SetEnabled(true);
}

void GameplayBar::SetFillImmediate(float fillRatio) {
    targetFillRatio = Unit(fillRatio);
    currentfillRatio = targetFillRatio;
    Draw();
}

void GameplayBar::Awake() {
    if (engine::Image* image = fill.Get())
        fillRect = image->gameObject().GetComponent<engine::RectTransform>();
}

void GameplayBar::Update() {
    // A bar its display steps leaves the engine's frame loop for good.
    if (ticker != nullptr) {
        engine::Component::Update();
        return;
    }
    Tick();
}

void GameplayBar::OnEnable() {
    if (ticker != nullptr) ticker->SetWidgetAwake(tickerBit, true);
}

void GameplayBar::OnDisable() {
    if (ticker != nullptr) ticker->SetWidgetAwake(tickerBit, false);
}

void GameplayBar::OnDestroy() {
    if (ticker != nullptr) ticker->ForgetWidget(tickerBit);
    ticker = nullptr;
}

void GameplayBar::Tick() {
    if (drawn && currentfillRatio == targetFillRatio) {
        // A fight's bars rest most of the time: a bar at rest leaves the frame loop until it is
        // given another ratio. It waits a frame first, so the engine has seen its other hooks.
        if (++restingFrames >= RestingFramesBeforeSleep) SetEnabled(false);
        return;
    }
    restingFrames = 0;
    // The frame time read from the bar's own engine, without a call for the running one.
    const float step = std::max(0.0f, maximumFillSpeed * engine().time().deltaTime);
    const float change = std::clamp((targetFillRatio - currentfillRatio) * fillChangeRatio, -step, step);
    currentfillRatio += change;
    // Halving the distance never quite arrives in floats; the last sliver, far below a pixel,
    // is covered at once.
    if (std::fabs(targetFillRatio - currentfillRatio) < ArrivedWithin) currentfillRatio = targetFillRatio;
    Draw();
}

void GameplayBar::Draw() {
    engine::RectTransform* rect = fillRect.Get();
    if (rect == nullptr && (rect = FindFillRect()) == nullptr) return;
    const float right = minimumFillX + (maximumFillX - minimumFillX) * currentfillRatio;
    ui::LayoutRectExtensions::SetAnchorX(*rect, 0.0f, right);
    drawn = true;
}

engine::RectTransform* GameplayBar::FindFillRect() {
    // A fill set after the bar was made.
    engine::Image* image = fill.Get();
    if (image == nullptr) return nullptr;
    fillRect = image->gameObject().GetComponent<engine::RectTransform>();
    return fillRect.Get();
}

}  // namespace fight
