/*
 * Picks an end dialog by the hub's play mode when the fight engine shows its after-battle screen,
 * and goes back to the main menu scene when no dialog comes up. ShowEndDialog hands back null for
 * a mode without a dialog, and OnShow treats that null like a missing hub or popup manager.
 */
#include "fight/results/CustomAfterBattleScreen.h"

#include "core/GameManager.h"
#include "fight/results/EndOfFight.h"
#include "fight/results/StoryModeEndPopup.h"
#include "fight/results/SurvivalModeEndPopup.h"
#include "fight/results/VersusModeEndPopup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace fight {

namespace {

// The end dialog of the play mode; none (logged) for a mode without one.
ui::Popup* ShowEndDialog(ui::PopupManager& popups, core::PlayMode mode) {
    switch (mode) {
        case core::PlayMode::Versus:
        case core::PlayMode::Online:
            return popups.ShowPopup<VersusModeEndPopup>();
        case core::PlayMode::Survival:
            return popups.ShowPopup<SurvivalModeEndPopup>();
        case core::PlayMode::Story:
            return popups.ShowPopup<StoryModeEndPopup>();
        case core::PlayMode::Practice:
            break;
    }
    // Practice breaks out of the switch to get here, as would a value that matches no case; the
    // other modes have returned by now.
    engine::Log::Error(std::string("[CustomAfterBattleScreen] The play mode ") + core::PlayModeName(mode) +
                       " has no end dialog; back to the main menu.");
    return nullptr;
}

}  // namespace

void CustomAfterBattleScreen::OnShow() {
    AfterBattleScreen::OnShow();
    core::GameManager* hub = core::GameManager::Instance();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    // The null tests come first because both pointers are dereferenced to show the dialog.
    if (hub != nullptr && popups != nullptr && ShowEndDialog(*popups, hub->gameMode) != nullptr) return;
    // Nothing would lead the player on from this screen.
    if (hub != nullptr) hub->mainMenuInitialScreen = core::GameScreen::Main;
    engine().LoadScene(EndOfFight::MainMenuScene);
}

void CustomAfterBattleScreen::OnDestroy() {
    OnHide();
}

}  // namespace fight
