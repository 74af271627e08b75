/*
 * Raises onClick first, so its handlers can still change the argument tested afterwards.
 */
#include "platform/engine/ui/Button.h"

namespace engine {

void Button::Click() {
    onClick();
    if (argument) onClickArgument(*argument);
}

}  // namespace engine
