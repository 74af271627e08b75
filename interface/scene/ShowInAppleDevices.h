#pragma once

#include "platform/engine/Component.h"

namespace interface {

// Keeps its object only on iOS: anywhere else it deactivates the object at start.
class ShowInAppleDevices : public engine::Component {
protected:
    void Start() override;
};

}  // namespace interface
