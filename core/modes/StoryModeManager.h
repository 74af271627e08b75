#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/GameTeam.h"
#include "core/model/PersistentStoryModeTeam.h"
#include "core/model/RewardSet.h"
#include "core/modes/FightModeManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "utility/Event.h"

namespace engine {
class GameObject;
}

namespace core {

class FightManager;
class GameManager;
class PersistentData;
class StoryChapter;
class StoryCombatNode;

// The story's rules for the run: the chapter templates, the chapter being played, the combat
// chosen for the next fight and the story team. A story fight request is checked here and handed
// to the fight manager with the opponent's level raised by the player's prestige. Every result of
// the fight manager is relayed as this manager's own, whatever mode asked for the fight.
class StoryModeManager : public FightModeManager {
public:
    StoryModeManager();

    static constexpr const char* TeamDefeated = "The current team is already defeated.";
    static constexpr const char* NoValidBattle = "A valid battle is not selected.";

    // Makes the chapter template of that name (an object template whose root holds a StoryChapter)
    // and adds it, after the others, to the story's chapters. The templates live under an inactive
    // holder beside the manager, as the editor's assets would. nullptr (logged) when the template
    // does not exist or holds no chapter.
    StoryChapter* AddStoryChapterTemplate(const std::string& templateName);
    // The live templates, in chapter order.
    std::vector<StoryChapter*> StoryChapterTemplates() const;

    void InitializeStoryChapter(StoryChapter& chapter);
    // The first template with the identifier; nothing changes when there is none.
    void InitializeStoryChapter(std::int32_t chapterIdentifier);
    void InitializeStoryCombat(StoryCombatNode& node);
    // The first combat node of the current chapter with the identifier; nothing changes otherwise.
    void InitializeStoryCombat(std::int32_t nodeIdentifier);
    void InitializeTeamFromSaveData(const PersistentStoryModeTeam& team);

    bool IsCombatNodeCleared(std::int32_t nodeIdentifier);
    bool IsRewardCollected(std::int32_t nodeIdentifier);
    // A combat node of the current chapter without predecessors, or with a traversed one. A won
    // combat stays selectable.
    bool IsCombatNodeSelectable(std::int32_t nodeIdentifier);
    // A combat node of the current chapter is chosen, a fighter is selected, and the node is reachable.
    bool IsFightAvailable();
    // Some final combat node of the current chapter is traversed.
    bool IsChapterCompleted();
    // The hero of the first living member in team order; -1 when all are dead.
    std::int32_t FirstAliveCharacterIdentifier() const;
    // The first combat node in chapter order that is selectable and not cleared; -1 when none is.
    std::int32_t FirstAvailableCombatNodeIdentifier();

    // Refuses (the fail event) or hands the fight to the fight manager.
    void RequestFight();

    StoryChapter* CurrentStoryChapterTemplate() const { return currentStoryChapterTemplate.Get(); }
    StoryCombatNode* CurrentCombatNode() const { return currentCombatNode.Get(); }
    GameTeam& PlayerTeam() { return playerTeam; }
    const GameTeam& PlayerTeam() const { return playerTeam; }
    std::int32_t CombatIndex() const { return combatIndex; }
    // The current chapter's; 0 and an empty set without one.
    std::int32_t PerCombatExperience() const;
    core::RewardSet PerCombatReward() const;

    std::vector<engine::Ref<StoryChapter>> storyChapterTemplates;
    GameTeam playerTeam;
    engine::Ref<StoryChapter> currentStoryChapterTemplate;
    engine::Ref<StoryCombatNode> currentCombatNode;
    std::int32_t combatIndex = 0;

protected:
    // The story counts its combats as their fights are prepared.
    void OnFightPreparationReady() override;

private:
    PersistentData* Record() const;
    bool IsReachable(const StoryCombatNode& node, const PersistentData& record) const;
    // The node when it is a combat node of the current chapter.
    StoryCombatNode* CombatNodeOfCurrentChapter(std::int32_t nodeIdentifier) const;

    engine::Ref<engine::GameObject> templateHolder;
};

}  // namespace core
