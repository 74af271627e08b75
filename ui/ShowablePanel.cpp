/*
 * Looks up the panel's animator and canvas group on creation and works through those held
 * references afterwards.
 */
#include "ui/ShowablePanel.h"

#include "platform/engine/GameObject.h"

namespace ui {

void ShowablePanel::OnCreated() {
    animator = GetComponent<engine::Animator>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

bool ShowablePanel::Shown() const {
    const engine::Animator* held = animator.Get();
    return held && held->GetBool("Shown");
}

bool ShowablePanel::Interactable() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    // Covers a read made while no group is held; being const, the method uses the group it finds
    // without storing it.
    if (!group) group = GetComponent<engine::CanvasGroup>();
    return group && group->interactable();
}

void ShowablePanel::SetInteractable(bool value) {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

}  // namespace ui
