/*
 * Shows how a survival run stands after a fight and drives the request for the next one. OnCreated
 * either presents the team with a continue button or, when the run is over, pays out its
 * experience. ContinueButtonAction listens for the run's answer before asking for a fight, and
 * whichever handler is called drops both subscriptions before it loads the fight loader or shows
 * the refusal. The failure subscription doubles as the sign that a request is pending.
 */
#include "fight/results/SurvivalModeEndPopup.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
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

// A small tolerance instead of a comparison with exactly 0: a health of 0 is crossed out, one of
// 0.01 is not.
constexpr float CrossedOutBelow = 0.00001f;
constexpr std::int32_t AchievementCombat = 8;
// The members the run holds a hero and a health for.
int TeamSizeOf(const core::SurvivalModeManager& survival) {
    // The shorter list sets the limit, so an index below it is valid in both: three heroes with
    // two health values count as a team of two.
    return static_cast<int>(
        std::min(survival.playerTeamCharacterIdentifiers.size(), survival.playerTeamHealth.size()));
}

void Show(const engine::Ref<engine::CanvasGroup>& group, bool shown) {
    if (engine::CanvasGroup* canvas = group.Get()) {
        if (shown)
            ui::CanvasGroupExtensions::ShowAndActivate(*canvas);
        else
            ui::CanvasGroupExtensions::HideAndDeactivate(*canvas);
    }
}

// The hero of the catalogue, or nullptr for one it does not hold.
const core::GameCharacter* Catalogued(core::CharacterManager* characters, std::int32_t identifier) {
    // GetCharacter returns a reference, which cannot say that a hero is missing, so the identifier
    // is looked for in the catalogue's list first.
    if (characters == nullptr) return nullptr;
    const std::vector<std::int32_t> known = characters->GetAllIdentifiers();
    if (std::find(known.begin(), known.end(), identifier) == known.end()) return nullptr;
    return &characters->GetCharacter(identifier);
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

    // The branch asks about the team, not the last fight: after a loss with members still able to
    // fight, the win group is shown under the lose title.
    if (survival->IsTeamAbleToContinue()) {
        Show(winGroup, true);
        Show(defeatGroup, false);
        if (engine::Text* label = titleText.Get())
            label->SetText(core::Localization::GetString(
                survival->LastBattleWasVictory() ? "SurvivalMode.Title.Win" : "SurvivalMode.Title.Lose"));
        ShowTeam(*survival, hub->CharacterManager());
        if (engine::GameObject* button = continueButton.Get()) button->SetActive(true);
    } else {
        // Game over swaps the groups and skips ShowTeam, so the portraits are not filled in on
        // this path.
        Show(winGroup, false);
        Show(defeatGroup, true);
        if (engine::Text* label = titleText.Get())
            label->SetText(core::Localization::GetString("SurvivalMode.Title.GameOver"));
        // The run is over: every member gains what it was worth, dead or not.
        for (int i = 0; i < TeamSizeOf(*survival); ++i)
            hub->PersistentData().AddExperiencePoints(survival->GetCharacterStatus(i).Item1(), experience);
        if (engine::GameObject* button = continueButton.Get()) button->SetActive(false);
    }
    // This follows both branches, so it does not depend on whether the run goes on. The comparison
    // is for equality: combat 9 does not unlock it.
    if (combat == AchievementCombat)
        UnlockAchievement(VorquelEntity::AchievementIdentifiers::EighthSurvivalCombat());

    EndOfFight::HideTouchControls();
    EndOfFight::ShowInterstitialUnlessOff();
}

// Fills the portraits by index from the run's heroes and health values. Without a character
// manager no hero can be found, so each member's portrait gets an empty sprite but still its
// health and cross.
void SurvivalModeEndPopup::ShowTeam(const core::SurvivalModeManager& survival,
                                    core::CharacterManager* characters) {
    // A portrait per member; portraits beyond the team are hidden, members beyond the portraits
    // are not shown.
    const int members = TeamSizeOf(survival);
    for (std::size_t i = 0; i < characterPortraits.size(); ++i) {
        CharacterPortrait* portrait = characterPortraits[i].Get();
        if (portrait == nullptr) continue;
        const int index = static_cast<int>(i);
        // This has to run before the skip below, or surplus portraits would stay visible: with
        // three portraits and two members, index 2 is switched off here.
        portrait->gameObject().SetActive(index < members);
        if (index >= members) continue;
        const auto status = survival.GetCharacterStatus(index);
        const core::GameCharacter* hero = Catalogued(characters, status.Item1());
        if (hero == nullptr)
            engine::Log::Error(
                "[SurvivalModeEndPopup] The hero " + std::to_string(status.Item1()) +
                " of the survival team is not in the catalogue; it is shown without a portrait.");
        portrait->SetCharacterSprite(hero ? std::optional<engine::Sprite>(hero->Portrait()) : std::nullopt);
        portrait->SetHealthRatio(status.Item2());
        portrait->SetCrossedOut(status.Item2() < CrossedOutBelow);
    }
}

void SurvivalModeEndPopup::RetreatButtonAction() {
    Close();
    engine().LoadScene(EndOfFight::MainMenuScene);
}

void SurvivalModeEndPopup::ContinueButtonAction() {
    core::SurvivalModeManager* survival = Survival();
    if (survival == nullptr || requestFail.Connected()) return;  // a request is on its way
    // The exchange sets the flag and returns its old value, so the first press recovers 0.1 and a
    // retry after a refusal adds nothing more.
    if (!std::exchange(healed, true)) survival->RecoverHealth(0.1f);
    if (engine::Text* label = refusalText.Get()) label->gameObject().SetActive(false);
    // Noted before the request so that a failure can tell whether the combat was already counted:
    // 4 here and 5 at the failure means one to take back, 4 and 4 means none.
    combatBeforeRequest = survival->CurrentCombat();
    // Both subscriptions are made before RequestFight, since an answer given during that call
    // would otherwise be missed.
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
    // Dropping the subscriptions first also makes the continue button respond again, because it
    // ignores presses while requestFail is connected.
    StopListening();
    // The fight loader would start the fight held from before; the player stays here instead and
    // may retreat or try again. A fight that was counted but never prepared is taken back.
    core::SurvivalModeManager* survival = Survival();
    if (survival != nullptr && survival->CurrentCombat() > combatBeforeRequest)
        survival->InvalidateLastCombat();
    engine::Log::Warning("[SurvivalModeEndPopup] The next fight was refused: " + message);
    engine::Text* label = refusalText.Get();
    if (label == nullptr) return;
    // Lack of energy arrives as a known constant and is replaced by a localized text; another
    // message is shown as it came.
    label->SetText(message == core::FightManager::InsufficientEnergy
                       ? core::Localization::GetString("SurvivalMode.NoEnergy")
                       : message);
    label->gameObject().SetActive(true);
}

// Both connections go together, whichever event fired. If requestFail stayed connected,
// ContinueButtonAction would return early at the next press.
void SurvivalModeEndPopup::StopListening() {
    requestSuccess.Disconnect();
    requestFail.Disconnect();
}

}  // namespace fight
