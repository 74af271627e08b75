#include "ui/BaseDecoration.h"

#include "platform/engine/GameObject.h"

namespace ui {

void BaseDecoration::OnCreated() {
    animator = GetComponent<engine::Animator>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

bool BaseDecoration::Shown() const {
    const engine::Animator* held = animator.Get();
    return held && held->GetBool("Shown");
}

void BaseDecoration::SetShown(bool value) {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* held = animator.Get()) held->SetBool("Shown", value);
    SetInteractable(value);
}

bool BaseDecoration::Interactable() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) group = GetComponent<engine::CanvasGroup>();
    return group && group->interactable();
}

void BaseDecoration::SetInteractable(bool value) {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

}  // namespace ui
