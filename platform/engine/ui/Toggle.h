#pragma once

#include "platform/engine/ui/Selectable.h"
#include "utility/Event.h"

namespace engine {

// An on/off switch. onValueChanged is raised whenever isOn changes, by a press or from code;
// setting the value it already has raises nothing.
class Toggle : public Selectable {
public:
    utility::Event<bool> onValueChanged;

    bool isOn() const { return isOnValue; }
    void SetIsOn(bool value);
    // For building and restoring state without telling the listeners.
    void SetIsOnWithoutNotify(bool value) { isOnValue = value; }
    // What a press does: flip the value.
    void Click() { SetIsOn(!isOnValue); }

private:
    bool isOnValue = true;
};

}  // namespace engine
