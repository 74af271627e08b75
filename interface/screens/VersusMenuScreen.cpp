/*
 * Turns a menu button's index into one of the screen's events, except for LAN play, which goes
 * through a dialog whose two answers come back as the host and client requests.
 */
#include "interface/screens/VersusMenuScreen.h"

#include "ui/PopupManager.h"

namespace interface {

void VersusMenuScreen::VersusMenuItemClick(int itemIndex) {
    switch (itemIndex) {
        case SurvivalItem:
            OnSurvivalButtonPressed();
            return;
        case ArcadeItem:
            OnArcadeButtonPressed();
            return;
        case MultiplayerItem: {
            // A dialog that is already closing does not count as open, so a press during its
            // closing shows a new one.
            if (const OnlineModePopup* open = onlineModePopup.Get(); open && !open->IsClosing()) return;
            ui::PopupManager* popups = ui::PopupManager::Instance();
            OnlineModePopup* dialog = popups ? popups->ShowPopup<OnlineModePopup>() : nullptr;
            if (!dialog) return;
            onlineModePopup = dialog;
            createGameRequest = dialog->OnCreateGameRequest.Subscribe([this] { OnCreateGameRequest(); });
            joinToGameRequest = dialog->OnJoinToGameRequest.Subscribe([this] { OnJoinToGameRequest(); });
            return;
        }
        default:
            OnBackButtonPressed();
            return;
    }
}

}  // namespace interface
