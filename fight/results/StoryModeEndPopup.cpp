/*
 * Settles a story fight while its dialog is being created: player 1's remaining life decides the
 * outcome, then experience, the fighter's health, the saved team and the won node follow. These
 * steps build on each other, since the team is copied into the record only after its member has
 * been updated. The continue button merely navigates, as the outcome is already applied by then.
 */
#include "fight/results/StoryModeEndPopup.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/model/GameTeamMember.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryModeManager.h"
#include "core/services/Localization.h"
#include "fight/hud/LifeRatio.h"
#include "fight/results/EndOfFight.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fightengine/CharacterRecord.h"

namespace fight {

void StoryModeEndPopup::OnCreated() {
    Popup::OnCreated();
    core::GameManager* hub = core::GameManager::Instance();
    core::StoryModeManager* story = hub ? hub->StoryModeManager() : nullptr;
    if (hub == nullptr || story == nullptr) {
        engine::Log::Error("[StoryModeEndPopup] There is no story to give the fight's outcome to.");
        return;
    }
    const fightengine::CharacterRecord* fighterRecord = EndOfFight::Player(1);
    const float life = EndOfFight::CurrentLife(1);
    // Here any life above 0 wins, even 0.0005, which the versus dialog counts as a loss.
    const bool won = life > 0.0f;
    const std::int32_t experience = story->PerCombatExperience();

    if (engine::Text* label = titleText.Get())
        label->SetText(core::Localization::GetString(won ? "VersusMode.Title.Win" : "VersusMode.Title.Lose"));
    if (engine::Text* label = experienceText.Get())
        label->SetText(won ? core::Localization::GetStringFormatted("VersusMode.Experience.Win", experience)
                           : core::Localization::GetStringFormatted("VersusMode.Experience.Lose"));

    core::PersistentData& record = hub->PersistentData();
    core::GameTeam& team = story->PlayerTeam();
    if (won) {
        // The fighter is also the team's selected member, alive after a win: it gains twice.
        const core::FightManager* fights = hub->FightManager();
        if (fights != nullptr && fights->playerGameCharacter != nullptr)
            record.AddExperiencePoints(fights->playerGameCharacter->Identifier(), experience);
        // IsDead is asked before the fighter's new health is set below. With 20 points per combat,
        // the selected fighter ends up with 40, another living member with 20 and a dead one with
        // 0.
        for (const core::GameTeamMember& member : team)
            record.AddExperiencePoints(member.CharacterIdentifier(), member.IsDead() ? 0 : experience);
    }
    // Health is kept as a share, so 400 of 800 life points goes in as 0.5; without a fight record
    // it becomes 0, matching the loss. This must precede the conversion below, or the saved team
    // would hold the health from before the fight.
    if (core::GameTeamMember* fighter = team.SelectedMember())
        fighter->SetHealthRatio(fighterRecord ? ShareOf(life, fighterRecord->lifePoints) : 0.0f);
    record.currentChapterTeam = team.ConvertToPersistentData();
    if (won) {
        // The node is marked on a win only, so a lost combat adds nothing to the traversed nodes.
        if (const core::StoryCombatNode* node = story->CurrentCombatNode())
            record.AddTraversedStoryNode(node->Identifier());
        else
            engine::Log::Error("[StoryModeEndPopup] A story fight was won without a current combat node.");
    }

    EndOfFight::ShowStatistics({statsText_Left, statsText_Right, statsText_ComboInfo});
    EndOfFight::HideTouchControls();
    EndOfFight::ShowInterstitialUnlessOff();
}

void StoryModeEndPopup::ContinueButtonAction() {
    Close();
    if (core::GameManager* hub = core::GameManager::Instance())
        hub->mainMenuInitialScreen = core::GameScreen::StoryProgress;
    engine().LoadScene(EndOfFight::MainMenuScene);
}

}  // namespace fight
