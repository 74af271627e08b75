#include "fight/results/SurvivalModeEndPopup.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/Localization.h"
#include "fight/FightServices.h"
#include "fight/results/EndOfFight.h"
#include "framework/services/AchievementIdentifiers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "ui/CanvasGroupExtensions.h"
#include "utility/StringExtensions.h"

namespace fight {

namespace {

constexpr float CrossedOutBelow = 0.00001f;
constexpr std::int32_t AchievementCombat = 8;
constexpr int TeamSize = 3;

void Show(const engine::Ref<engine::CanvasGroup>& group, bool shown) {
    if (engine::CanvasGroup* canvas = group.Get()) {
        if (shown)
            ui::CanvasGroupExtensions::ShowAndActivate(*canvas);
        else
            ui::CanvasGroupExtensions::HideAndDeactivate(*canvas);
    }
}

core::SurvivalModeManager* Survival() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub ? hub->SurvivalModeManager() : nullptr;
}

}  // namespace

void SurvivalModeEndPopup::OnCreated() {
    Popup::OnCreated();
    core::GameManager* hub = core::GameManager::Instance();
    core::SurvivalModeManager* survival = Survival();
    if (hub == nullptr || survival == nullptr) {
        engine::Log::Error("[SurvivalModeEndPopup] There is no survival run to show.");
        return;
    }
    EndOfFight::ShowStatistics({statsText_Left, statsText_Right, statsText_ComboInfo});
    const std::int32_t combat = survival->CurrentCombat();
    const std::int32_t experience = survival->CurrentExperiencePoints();
    if (engine::Text* label = subtitleText.Get())
        label->SetText(utility::StringExtensions::UnescapeBasic(
            core::Localization::GetStringFormatted("SurvivalMode.Subtitle", combat, experience)));

    if (survival->IsTeamAbleToContinue()) {
        Show(winGroup, true);
        Show(defeatGroup, false);
        if (engine::Text* label = titleText.Get())
            label->SetText(core::Localization::GetString(
                survival->LastBattleWasVictory() ? "SurvivalMode.Title.Win" : "SurvivalMode.Title.Lose"));
        core::CharacterManager* characters = hub->CharacterManager();
        for (std::size_t i = 0; i < characterPortraits.size(); ++i) {
            CharacterPortrait* portrait = characterPortraits[i].Get();
            if (portrait == nullptr) continue;
            const auto status = survival->GetCharacterStatus(static_cast<int>(i));
            if (characters != nullptr)
                portrait->SetCharacterSprite(characters->GetCharacter(status.Item1()).Portrait());
            portrait->SetHealthRatio(status.Item2());
            portrait->SetCrossedOut(status.Item2() < CrossedOutBelow);
        }
        if (engine::GameObject* button = continueButton.Get()) button->SetActive(true);
    } else {
        Show(winGroup, false);
        Show(defeatGroup, true);
        if (engine::Text* label = titleText.Get())
            label->SetText(core::Localization::GetString("SurvivalMode.Title.GameOver"));
        // The run is over: every member gains what it was worth, dead or not.
        for (int i = 0; i < TeamSize; ++i)
            hub->PersistentData().AddExperiencePoints(survival->GetCharacterStatus(i).Item1(), experience);
        if (engine::GameObject* button = continueButton.Get()) button->SetActive(false);
    }
    if (combat == AchievementCombat)
        UnlockAchievement(VorquelEntity::AchievementIdentifiers::EighthSurvivalCombat());

    EndOfFight::HideTouchControls();
    EndOfFight::ShowInterstitialUnlessOff();
}

void SurvivalModeEndPopup::RetreatButtonAction() {
    Close();
    engine().LoadScene(EndOfFight::MainMenuScene);
}

void SurvivalModeEndPopup::ContinueButtonAction() {
    core::SurvivalModeManager* survival = Survival();
    if (survival == nullptr) return;
    survival->RecoverHealth(0.1f);
    requestSuccess = survival->OnFightRequestSuccess.Subscribe([this] { OnFightRequestSucceded(); });
    requestFail = survival->OnFightRequestFail.Subscribe(
        [this](const std::string& message) { OnFightRequestFailed(message); });
    survival->RequestFight();
}

void SurvivalModeEndPopup::OnFightRequestSucceded() {
    StopListening();
    Close();
    engine().LoadScene(EndOfFight::FightLoaderScene);
}

void SurvivalModeEndPopup::OnFightRequestFailed(const std::string& message) {
    (void)message;
    StopListening();
    Close();
    engine().LoadScene(EndOfFight::FightLoaderScene);
}

void SurvivalModeEndPopup::StopListening() {
    requestSuccess.Disconnect();
    requestFail.Disconnect();
}

}  // namespace fight
