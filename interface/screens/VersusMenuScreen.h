#pragma once

#include "interface/dialogs/OnlineModePopup.h"
#include "platform/engine/Object.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace interface {

// The menu of the fights against one opponent: survival, arcade, LAN play and back. LAN play
// first asks whether this device creates the game or joins one.
class VersusMenuScreen : public ui::BaseScreen {
public:
    static constexpr int SurvivalItem = 0;
    static constexpr int ArcadeItem = 1;
    static constexpr int MultiplayerItem = 2;

    utility::Event<> OnSurvivalButtonPressed;
    utility::Event<> OnArcadeButtonPressed;
    utility::Event<> OnBackButtonPressed;
    utility::Event<> OnMultiplayerHostRequest;
    utility::Event<> OnMultiplayerClientRequest;

    // Bound to the menu's buttons with their index; any index but the three above is back. The
    // LAN choice opens once: a press while its dialog is open does nothing.
    void VersusMenuItemClick(int itemIndex);

    void OnCreateGameRequest() { OnMultiplayerHostRequest(); }
    void OnJoinToGameRequest() { OnMultiplayerClientRequest(); }

private:
    engine::Ref<OnlineModePopup> onlineModePopup;
    // End with the screen, so a dialog that outlives the scene calls nobody.
    utility::Connection createGameRequest;
    utility::Connection joinToGameRequest;
};

}  // namespace interface
