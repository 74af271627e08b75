/*
 * Decides whether an element may be used, joining its own state with what the canvas groups around
 * its object allow.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactableValue && CanvasGroup::GroupsAllowInteraction(gameObject());
}

bool Selectable::TakesInput() const {
    return isActiveAndEnabled() && IsInteractable() && CanvasGroup::GroupsBlockRaycasts(gameObject());
}

}  // namespace engine
