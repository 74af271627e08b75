#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "utility/Event.h"

namespace interface {

// The main menu's moves between screens, until the menu's controller takes over the screens'
// events: splash to home, home to the versus menu, gym and collection, the hero pick and the stage
// pick, and back again, each as the player's button says. It sets the play mode the versus menu
// and the gym choose, and starts no fight, dialog or scene load. It listens to the screens of the
// scene's navigator from its first frame on.
class MainMenuNavigation : public engine::Component {
protected:
    void Start() override;

private:
    template <class T>
    void SwitchTo();
    void BackFromHeroPick();

    std::vector<utility::Connection> connections;
};

}  // namespace interface
