#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {

// The dialogs and menu screens are the game's (the ui library, above the engine), yet the
// engine's driver must know which dialog lies on top and which screen is shown. The components
// that own them implement these interfaces beside Component; the driver finds them among the
// live components, so nothing is registered and nothing outlives its owner.

// One dialog as its owner reports it.
struct DialogLayer {
    Ref<GameObject> root;  // the dialog's whole object
    std::string type;      // its component's class name ("MessageBoxPopup")
    bool closing = false;  // closed and waiting out its removal; it takes no input
};

class DialogHost {
public:
    // Appends the host's dialogs, bottom to top.
    virtual void CollectDialogs(std::vector<DialogLayer>& out) const = 0;

protected:
    ~DialogHost() = default;
};

// The menu screen a navigator shows.
struct ScreenState {
    std::string type;        // the screen's class name ("ShopScreen")
    std::string objectName;  // its object's name
    int index = -1;          // its index in the navigator's list
    bool transitioning = false;
};

class ScreenHost {
public:
    // The screen last shown; none before the first.
    virtual std::optional<ScreenState> ShownScreen() const = 0;

protected:
    ~ScreenHost() = default;
};

}  // namespace engine
