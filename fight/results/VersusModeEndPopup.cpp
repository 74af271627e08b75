/*
 * Judges a versus or LAN fight by the life of the device's own fighter, rewards a win and fills in
 * the dialog. On a LAN client that fighter is player 2, so one flag turns around whose life is
 * read, which hero gains, whose level sets the reward and how the statistics are laid out. The
 * outcome stays in `won`, which the main menu button reads later to decide on the tutorial
 * message.
 */
#include "fight/results/VersusModeEndPopup.h"

#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/services/Localization.h"
#include "fight/results/EndOfFight.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"

namespace fight {

namespace {

// A win must leave more than a sliver of life.
constexpr float WinningLife = 0.001f;

}  // namespace

// The bands are tested from the top down, so their order matters: level 5 gives 50, level 3 gives
// 35, and level 1 or anything lower gives 20.
std::int32_t VersusModeEndPopup::ExperienceFor(std::int32_t foeLevel) {
    if (foeLevel >= 4) return 50;
    if (foeLevel >= 2) return 35;
    return 20;
}

void VersusModeEndPopup::OnCreated() {
    Popup::OnCreated();
    core::GameManager* hub = core::GameManager::Instance();
    const bool online = hub != nullptr && hub->gameMode == core::PlayMode::Online;
    // `online` is false without a hub, so the hub is not dereferenced in that case.
    const bool client = online && !hub->isNetworkHost;
    const float life = EndOfFight::CurrentLife(client ? 2 : 1);

    // A life of exactly 0.001 is still a loss, and so is the 0 that CurrentLife returns when there
    // is no fight.
    if (life > WinningLife) {
        won = true;
        // Both sides prepare the fight with the host's hero as player 1: on the client its own
        // hero is player 2, and its foe the host's hero.
        core::FightManager* fights = hub ? hub->FightManager() : nullptr;
        const core::GameCharacter* own = fights == nullptr ? nullptr
                                         : client          ? fights->foeGameCharacter
                                                           : fights->playerGameCharacter;
        // The reward follows the other side's level. A client that beats a level 3 host hero reads
        // it as the player's level and gets 35.
        const std::int32_t foeLevel = fights == nullptr ? 0
                                      : client          ? fights->PlayerEffectiveLevel()
                                                        : fights->FoeEffectiveLevel();
        const std::int32_t experience = ExperienceFor(foeLevel);
        // A hero found here implies a hub, because the fight manager it came from was reached
        // through one.
        if (own != nullptr)
            hub->PersistentData().AddExperiencePoints(own->Identifier(), experience);
        else
            engine::Log::Error(
                "[VersusModeEndPopup] A fight was won without a prepared hero; no experience given.");
        if (engine::Text* label = titleText.Get())
            label->SetText(core::Localization::GetString("VersusMode.Title.Win"));
        if (engine::Text* label = experienceText.Get())
            label->SetText(core::Localization::GetStringFormatted("VersusMode.Experience.Win", experience));
    } else {
        if (engine::Text* label = titleText.Get())
            label->SetText(core::Localization::GetString("VersusMode.Title.Lose"));
        if (engine::Text* label = experienceText.Get())
            label->SetText(core::Localization::GetStringFormatted("VersusMode.Experience.Lose"));
    }

    EndOfFight::ShowStatistics({statsText_Left, statsText_Right, statsText_ComboInfo}, client);
    EndOfFight::HideTouchControls();
    // A LAN fight cannot be fought again or with another hero from here.
    if (online) {
        if (engine::GameObject* button = repeatButton.Get()) button->SetActive(false);
        if (engine::GameObject* button = charactersButton.Get()) button->SetActive(false);
    }
    EndOfFight::ShowInterstitialUnlessOff();
}

// No heroes are picked or prepared here; the loader scene works from the fight already held.
void VersusModeEndPopup::RetryButtonAction() {
    Close();
    engine().LoadScene(EndOfFight::FightLoaderScene);
}

void VersusModeEndPopup::CharacterButtonAction() {
    Close();
    if (core::GameManager* hub = core::GameManager::Instance())
        hub->mainMenuInitialScreen = core::GameScreen::CharacterSelection;
    engine().LoadScene(EndOfFight::MainMenuScene);
}

// Members are still used after Close, so the dialog object has to stay alive until this handler
// returns.
void VersusModeEndPopup::MainMenuButtonAction() {
    Close();
    if (core::GameManager* hub = core::GameManager::Instance())
        hub->mainMenuInitialScreen = core::GameScreen::Main;
    engine().LoadScene(EndOfFight::MainMenuScene);
    if (!won) return;
    // The first win of the installation explains what experience is for.
    ui::PopupManager* popups = ui::PopupManager::Instance();
    // Null means that no message box was opened, whether for lack of a popup manager or because
    // ShowPopupOnce gave none, so there is nothing to fill in.
    ui::MessageBoxPopup* tutorial =
        popups ? popups->ShowPopupOnce<ui::MessageBoxPopup>(TutorialPopupIdentifier) : nullptr;
    if (tutorial == nullptr) return;
    tutorial->SetTitleText(core::Localization::GetString("Popup.TutorialXP.Title"));
    tutorial->SetCaptionText(core::Localization::GetString("Popup.TutorialXP.Caption"));
    tutorial->SetButtonText(core::Localization::GetString("UI.Button.OK"));
}

}  // namespace fight
