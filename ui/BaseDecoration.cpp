/*
 * Switches an overlay's animator flag and its interactable state together, leaving the object
 * itself active.
 */
#include "ui/BaseDecoration.h"

#include "platform/engine/GameObject.h"

namespace ui {

void BaseDecoration::SetShown(bool value) {
    if (!animator) animator = GetComponent<engine::Animator>();
    // Without an animator the interactable state still changes.
    if (engine::Animator* held = animator.Get()) held->SetBool("Shown", value);
    SetInteractable(value);
}

}  // namespace ui
