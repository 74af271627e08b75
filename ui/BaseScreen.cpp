#include "ui/BaseScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace ui {

void BaseScreen::OnCreated() {
    animator = GetComponent<engine::Animator>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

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
    do {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    } while (elapsed < AutoDisableDelay);
    gameObject().SetActive(false);
}

bool BaseScreen::Shown() const {
    const engine::Animator* held = animator.Get();
    return held && held->GetBool("Shown");
}

void BaseScreen::SetShown(bool value) {
    if (engine::Animator* held = animator.Get()) held->SetBool("Shown", value);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

bool BaseScreen::Interactable() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) group = GetComponent<engine::CanvasGroup>();
    return group && group->interactable();
}

void BaseScreen::SetInteractable(bool value) {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

}  // namespace ui
