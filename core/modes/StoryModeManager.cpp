/*
 * Runs the story mode: it holds the chapter templates, the current chapter, the chosen combat node
 * and the player's team, and asks the fight manager for fights. A chapter is chosen first, then a
 * node, and RequestFight tests both before passing identifiers and levels on. What has been won or
 * collected is read from the hub's persistent record and isn't copied here. Without a hub the
 * record is null, and the queries that need it answer false or -1.
 */
#include "core/modes/StoryModeManager.h"

#include <algorithm>
#include <cstdint>

#include "core/GameManager.h"
#include "core/fight/FightManager.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryCombatNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace core {

StoryModeManager::StoryModeManager() : FightModeManager("StoryModeManager") {}

PersistentData* StoryModeManager::Record() const {
    GameManager* hub = GameManager::Of(*this);
    return hub ? &hub->PersistentData() : nullptr;
}

// Runs before the success event is raised, so its listeners already see the new count. Refused
// requests never get here and leave the count alone.
void StoryModeManager::OnFightPreparationReady() {
    ++combatIndex;
}

StoryChapter* StoryModeManager::AddStoryChapterTemplate(const std::string& templateName) {
    // The holder is made with the first template and then shared by the later ones.
    if (!templateHolder) {
        engine::GameObject& holder = gameObject().AddChild("StoryChapterTemplates");
        holder.SetActive(false);  // templates are data: nothing of theirs runs
        templateHolder = &holder;
    }
    engine::GameObject* made = engine().Instantiate(templateName, templateHolder.Get());
    if (!made) {
        engine::Log::Error("[StoryModeManager] The chapter template '" + templateName + "' does not exist.");
        return nullptr;
    }
    StoryChapter* chapter = made->GetComponent<StoryChapter>();
    if (!chapter) {
        engine::Log::Error("[StoryModeManager] The template '" + templateName + "' holds no story chapter.");
        // The object already hangs under the holder by now; without this it would stay there,
        // unlisted.
        engine().Destroy(made);
        return nullptr;
    }
    storyChapterTemplates.emplace_back(chapter);
    return chapter;
}

std::vector<StoryChapter*> StoryModeManager::StoryChapterTemplates() const {
    std::vector<StoryChapter*> chapters;
    chapters.reserve(storyChapterTemplates.size());
    for (const engine::Ref<StoryChapter>& chapter : storyChapterTemplates)
        if (StoryChapter* live = chapter.Get()) chapters.push_back(live);
    return chapters;
}

void StoryModeManager::InitializeStoryChapter(StoryChapter& chapter) {
    currentStoryChapterTemplate = &chapter;
    // The count starts again with each chosen chapter. The chosen node is not reset here;
    // IsFightAvailable turns it down if it belongs to another chapter.
    combatIndex = 0;
}

// An identifier that matches no live template leaves the current chapter and its count unchanged.
void StoryModeManager::InitializeStoryChapter(std::int32_t chapterIdentifier) {
    for (const engine::Ref<StoryChapter>& chapter : storyChapterTemplates) {
        if (StoryChapter* live = chapter.Get(); live && live->Identifier() == chapterIdentifier) {
            InitializeStoryChapter(*live);
            return;
        }
    }
}

void StoryModeManager::InitializeStoryCombat(StoryCombatNode& node) {
    // Taken without any test; whether the node fits the chapter and can be reached is decided in
    // IsFightAvailable.
    currentCombatNode = &node;
}

void StoryModeManager::InitializeStoryCombat(std::int32_t nodeIdentifier) {
    // An identifier that names no combat node of the current chapter keeps the earlier choice.
    if (StoryCombatNode* node = CombatNodeOfCurrentChapter(nodeIdentifier)) currentCombatNode = node;
}

void StoryModeManager::InitializeTeamFromSaveData(const PersistentStoryModeTeam& team) {
    // Members go first, so that the health ratios meet the team from the save and not the one
    // before it.
    playerTeam.InitializeMembers(team.memberIdentifiers);
    playerTeam.SetMemberHealths(team.memberHealthRatios);
}

StoryCombatNode* StoryModeManager::CombatNodeOfCurrentChapter(std::int32_t nodeIdentifier) const {
    const StoryChapter* chapter = currentStoryChapterTemplate.Get();
    // The cast also gives nullptr for a reward node or an unknown identifier, so callers need just
    // one test.
    return chapter ? dynamic_cast<StoryCombatNode*>(chapter->GetNode(nodeIdentifier)) : nullptr;
}

bool StoryModeManager::IsCombatNodeCleared(std::int32_t nodeIdentifier) {
    const PersistentData* record = Record();
    return record && record->IsStoryNodeTraversed(nodeIdentifier);
}

bool StoryModeManager::IsRewardCollected(std::int32_t nodeIdentifier) {
    const PersistentData* record = Record();
    return record && record->IsStoryRewardCollected(nodeIdentifier);
}

// One traversed predecessor is enough: a node after 2 and 3 opens once either is won. Empty
// references are not counted, so a node with no live predecessor is a starting node. The node's
// own state plays no part, which is why a node already won stays selectable.
bool StoryModeManager::IsReachable(const StoryCombatNode& node, const PersistentData& record) const {
    bool hasPredecessor = false;
    for (const engine::Ref<StoryNode>& previous : node.PreviousNodes()) {
        const StoryNode* live = previous.Get();
        if (!live) continue;
        hasPredecessor = true;
        if (record.IsStoryNodeTraversed(live->Identifier())) return true;
    }
    return !hasPredecessor;
}

bool StoryModeManager::IsCombatNodeSelectable(std::int32_t nodeIdentifier) {
    const StoryCombatNode* node = CombatNodeOfCurrentChapter(nodeIdentifier);
    const PersistentData* record = Record();
    return node && record && IsReachable(*node, *record);
}

bool StoryModeManager::IsFightAvailable() {
    const StoryCombatNode* node = currentCombatNode.Get();
    if (!node || !playerTeam.SelectedMember()) return false;
    // The chosen node must be this chapter's own: a node left over from another chapter would be
    // fought with this chapter's stage and marked traversed among this chapter's nodes.
    const StoryChapter* chapter = currentStoryChapterTemplate.Get();
    const StoryChapter* nodeChapter = node->Chapter();
    // Chapters are compared by identifier, not by address, so a node from a copy of the chapter is
    // accepted as well as the template's own. The last test makes sure that the current chapter
    // has a combat node with that identifier.
    if (!chapter || !nodeChapter || nodeChapter->Identifier() != chapter->Identifier() ||
        !CombatNodeOfCurrentChapter(node->Identifier()))
        return false;
    const PersistentData* record = Record();
    return record && IsReachable(*node, *record);
}

bool StoryModeManager::IsChapterCompleted() {
    const StoryChapter* chapter = currentStoryChapterTemplate.Get();
    const PersistentData* record = Record();
    if (!chapter || !record) return false;
    // One traversed final node completes the chapter, even if other nodes are still open.
    for (const StoryCombatNode* node : chapter->StoryCombatNodes())
        if (node->IsFinal() && record->IsStoryNodeTraversed(node->Identifier())) return true;
    return false;
}

std::int32_t StoryModeManager::FirstAliveCharacterIdentifier() const {
    for (const GameTeamMember& member : playerTeam)
        if (!member.IsDead()) return member.CharacterIdentifier();
    // Also the answer for an empty team.
    return -1;
}

std::int32_t StoryModeManager::FirstAvailableCombatNodeIdentifier() {
    const StoryChapter* chapter = currentStoryChapterTemplate.Get();
    const PersistentData* record = Record();
    if (!chapter || !record) return -1;
    // Goes by the chapter's node order. If 1 is won and both 2 and 3 follow it, the one listed
    // first is returned.
    for (const StoryCombatNode* node : chapter->StoryCombatNodes())
        if (IsReachable(*node, *record) && !record->IsStoryNodeTraversed(node->Identifier()))
            return node->Identifier();
    return -1;
}

void StoryModeManager::RequestFight() {
    // Comes first so that a defeated team gets its own message; IsFightAvailable returns a bare
    // false for several different reasons.
    if (!playerTeam.IsAbleToFight()) {
        Refuse(TeamDefeated);
        return;
    }
    if (!IsFightAvailable()) {
        Refuse(NoValidBattle);
        return;
    }
    // Binds the result events before the fight is requested, so the outcome can be relayed.
    core::FightManager* fight = BoundFightManager();
    if (!fight) {
        Refuse("The fight cannot be prepared: the hub has no fight manager.");
        return;
    }
    // These dereferences, like those of the record and the selected member below, rely on
    // IsFightAvailable having just found all four.
    const StoryCombatNode& node = *currentCombatNode.Get();
    const StoryChapter& chapter = *currentStoryChapterTemplate.Get();
    fight->SetPlayerRegularLevel();
    // Summed wide: a damaged record's prestige must not overflow; the fight manager clamps to 0..5.
    const std::int64_t foeLevel = std::int64_t{node.EnemyLevel()} + Record()->prestige;
    // The sum is narrowed by clamping: 2147483650 becomes 2147483647, where a plain cast would
    // make it negative and so the weakest level. Both levels are set before RequestFight, which
    // takes only identifiers.
    fight->SetFoeCustomLevel(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(foeLevel, INT32_MIN, INT32_MAX)));
    fight->RequestFight(playerTeam.SelectedMember()->CharacterIdentifier(), node.EnemyIdentifier(),
                        chapter.StageIdentifier());
}

std::int32_t StoryModeManager::PerCombatExperience() const {
    const StoryChapter* chapter = currentStoryChapterTemplate.Get();
    return chapter ? chapter->perCombatExperience : 0;
}

core::RewardSet StoryModeManager::PerCombatReward() const {
    const StoryChapter* chapter = currentStoryChapterTemplate.Get();
    // With no current chapter this is a default set, so callers need no null test.
    return chapter ? chapter->perCombatReward : core::RewardSet{};
}

}  // namespace core
