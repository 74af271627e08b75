#pragma once

#include "platform/fightengine/Screen.h"

namespace fight {

// The fight engine's connection-lost screen: back to the main menu, on whatever screen it was
// told to open.
class CustomConnectionLostScreen : public fightengine::ConnectionLostScreen {
protected:
    void OnShow() override;
};

}  // namespace fight
