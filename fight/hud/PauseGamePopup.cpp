/*
 * Handles the pause dialog's two choices, settings and leaving. ReturnToMainMenu branches on the
 * play mode: a story fight goes through a question to LeaveStory, which stores the fighter's
 * health, and any other goes straight to Leave. Both exits close the dialog, set the menu's first
 * screen on the game manager and only then load the menu scene.
 */
#include "fight/hud/PauseGamePopup.h"

#include <utility>

#include "core/GameManager.h"
#include "core/model/GameTeamMember.h"
#include "core/modes/StoryModeManager.h"
#include "core/services/Localization.h"
#include "fight/FightServices.h"
#include "fight/hud/LifeRatio.h"
#include "fight/results/EndOfFight.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fightengine/CharacterRecord.h"
#include "ui/PopupManager.h"
#include "ui/YesNoPopup.h"

namespace fight {

namespace {

// A function-local static is built on first use, so a dialog can be installed even during static
// initialization.
PauseGamePopup::OptionsDialog& InstalledOptionsDialog() {
    static PauseGamePopup::OptionsDialog dialog;
    return dialog;
}

}  // namespace

void PauseGamePopup::SetOptionsDialog(OptionsDialog dialog) {
    InstalledOptionsDialog() = std::move(dialog);
}

void PauseGamePopup::ShowOptionsPopup() {
    const OptionsDialog& dialog = InstalledOptionsDialog();
    if (!dialog) {
        engine::Log::Warning("[PauseGamePopup] The settings dialog is not in this build.");
        return;
    }
    dialog();
}

void PauseGamePopup::ReturnToMainMenu() {
    core::GameManager* hub = core::GameManager::Instance();
    // Without a game manager there is no story state to keep, so the plain exit serves that case
    // too.
    if (hub == nullptr || hub->gameMode != core::PlayMode::Story) {
        Leave();
        return;
    }
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::YesNoPopup* question = popups ? popups->ShowPopup<ui::YesNoPopup>() : nullptr;
    if (question == nullptr) {
        engine::Log::Error("[PauseGamePopup] The question before leaving a story fight cannot be shown.");
        return;
    }
    question->SetTitleText(core::Localization::GetString("Popup.LeavingStoryBattle.Title"));
    question->SetCaptionText(core::Localization::GetString("Popup.LeavingStoryBattle.Caption"));
    question->SetNegativeButtonText(core::Localization::GetString("UI.Button.Leave"));
    question->SetPositiveButtonText(core::Localization::GetString("UI.Button.Stay"));
    // The question can outlive this dialog, so the handler holds a Ref and does nothing once the
    // dialog is gone. Staying needs no handler, as the pause dialog is still open beneath.
    question->OnNegativeResponse += [self = engine::Ref<PauseGamePopup>(this)] {
        if (PauseGamePopup* popup = self.Get()) popup->LeaveStory();
    };
}

void PauseGamePopup::Leave() {
    ShowInterstitial();
    Close();
    if (core::GameManager* hub = core::GameManager::Instance())
        hub->mainMenuInitialScreen = core::GameScreen::Main;
    engine().LoadScene(EndOfFight::MainMenuScene);
}

void PauseGamePopup::LeaveStory() {
    ShowInterstitial();
    Close();
    core::GameManager* hub = core::GameManager::Instance();
    if (hub == nullptr) return;
    // Neither won nor lost: the fighter keeps the damage taken, the node stays open and the
    // energy stays spent.
    core::StoryModeManager* story = hub->StoryModeManager();
    core::GameTeamMember* fighter = story ? story->PlayerTeam().SelectedMember() : nullptr;
    const fightengine::CharacterRecord* record = EndOfFight::Player(1);
    if (fighter != nullptr && record != nullptr) {
        // 350 of 1000 life points are stored as 0.35; a maximum of 0 stores 0. The ratio must be
        // set before the team is converted below, or the record would keep the health from before
        // the fight.
        fighter->SetHealthRatio(ShareOf(record->currentLifePoints, record->lifePoints));
        // Kept in the record too, where the chapter map reads the team back from.
        hub->PersistentData().currentChapterTeam = story->PlayerTeam().ConvertToPersistentData();
    }
    // Leads back to the story progress screen, where Leave picks the main one.
    hub->mainMenuInitialScreen = core::GameScreen::StoryProgress;
    engine().LoadScene(EndOfFight::MainMenuScene);
}

}  // namespace fight
