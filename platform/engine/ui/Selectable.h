#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Base of the elements a player presses (buttons, toggles).
class Selectable : public Component {
public:
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value) { interactableValue = value; }

    // The element's own flag and every enclosing canvas group's.
    bool IsInteractable() const;
    // Whether a press reaches it: its object active in the hierarchy, the element enabled and
    // interactable, and every enclosing canvas group interactable and blocking pointer rays.
    bool TakesInput() const;

private:
    bool interactableValue = true;
};

}  // namespace engine
