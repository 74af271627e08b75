/*
 * Stores the new value before raising onValueChanged, so a listener reading isOn sees it.
 */
#include "platform/engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOnValue) return;
    isOnValue = value;
    onValueChanged(value);
}

}  // namespace engine
