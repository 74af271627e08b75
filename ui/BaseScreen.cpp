/*
 * Shows a menu screen at once but hides it in two stages: the flag and input drop immediately,
 * then a coroutine deactivates the object unless Show stops it first.
 */
#include "ui/BaseScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace ui {

void BaseScreen::Show() {
    StopAllCoroutines();  // a pending auto-disable included
    gameObject().SetActive(true);
    SetShown(true);
    OnShow();
}

void BaseScreen::Hide() {
    SetShown(false);
    OnHide();
    // An inactive screen is already where the auto-disable would take it.
    if (isActiveAndEnabled()) StartCoroutine(AutoDisable());
}

engine::Routine BaseScreen::AutoDisable() {
    float elapsed = 0;
    // Waits at least one frame; with frames of 0.5 s the object goes inactive after the fourth.
    do {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    } while (elapsed < AutoDisableDelay);
    gameObject().SetActive(false);
}

void BaseScreen::SetShown(bool value) {
    if (engine::Animator* held = animator.Get()) held->SetBool("Shown", value);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

}  // namespace ui
