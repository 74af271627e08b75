#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerUpHandler.h"
#include "utility/Event.h"

namespace engine {

// Pointer events bound in the editor to an object without a button of its own.
class EventTrigger : public Component, public PointerUpHandler {
public:
    utility::Event<> onPointerUp;

    void OnPointerUp() override { onPointerUp(); }
};

}  // namespace engine
