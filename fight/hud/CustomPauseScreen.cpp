/*
 * Showing the screen ends in a resumed fight by one of two paths, at once or when the pause dialog
 * closes, and both go through OnPausePopupClosed.
 */
#include "fight/hud/CustomPauseScreen.h"

#include "fight/hud/PauseGamePopup.h"
#include "fight/results/StoryModeEndPopup.h"
#include "fight/results/SurvivalModeEndPopup.h"
#include "fight/results/VersusModeEndPopup.h"
#include "platform/fightengine/FightRoot.h"
#include "ui/PopupManager.h"

namespace fight {

void CustomPauseScreen::OnShow() {
    PauseScreen::OnShow();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    if (popups == nullptr) return;
    // Resuming here keeps the fight from staying paused with no pause dialog whose closing would
    // release it.
    if (popups->HasPopup<PauseGamePopup>() || popups->HasPopup<VersusModeEndPopup>() ||
        popups->HasPopup<SurvivalModeEndPopup>() || popups->HasPopup<StoryModeEndPopup>()) {
        OnPausePopupClosed();
        return;
    }
    PauseGamePopup* dialog = popups->ShowPopup<PauseGamePopup>();
    if (dialog == nullptr) return;
    pauseClosed = dialog->OnPopupClose.Subscribe([this] { OnPausePopupClosed(); });
}

void CustomPauseScreen::OnPausePopupClosed() {
    if (fightengine::FightRoot* fight = Fight()) fight->PauseGame(false);
}

// A screen destroyed while still showing goes through the hide step as well.
void CustomPauseScreen::OnDestroy() {
    OnHide();
}

}  // namespace fight
