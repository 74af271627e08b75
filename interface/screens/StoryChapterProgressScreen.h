#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interface/widgets/StoryCombatButton.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace core {
class GameTeamMember;
class StoryChapter;
class StoryModeManager;
}  // namespace core

namespace interface {

class TeamCharacterDisplay;

// The map of the story chapter in progress: a copy of the chapter's template with a button on each
// combat node (the opponent's portrait, crossed out once won) and on each reward node not yet
// collected, the story team, and the battle and return buttons. The story's rules live in the
// hub's StoryModeManager; this screen shows them, chooses the fighter and the combat, and tells
// the menu when the chapter ends: the team is defeated, or its final combat is won.
//
// A chapter ends once. Its end dialog is opened by the first rebuild that sees the end, and no later
// rebuild opens another until the menu has been told; the completion ratio is taken when the end is
// seen, before anything the menu does at the end can clear the traversed nodes. A chapter that is
// both completed and lost counts as completed.
class StoryChapterProgressScreen : public ui::BaseScreen {
public:
    // Editor data.
    engine::Ref<TeamPanel> teamPanel;
    engine::Ref<engine::GameObject> mapArea;
    std::string storyCombatButtonTemplate;
    std::string storyRewardButtonTemplate;
    engine::Ref<engine::Button> battleButton;

    // The copy of the chapter shown now and its combat buttons.
    engine::Ref<core::StoryChapter> chapterMapInstance;
    std::vector<engine::Ref<StoryCombatButton>> chapterStoryCombatButtons;

    utility::Event<> OnBattleButtonPress;
    utility::Event<> OnReturnButtonPress;
    utility::Event<> OnCurrentStoryChapterEnd;

    // Rebuilds the map, its buttons and the team from the story's rules and the record, and opens
    // the chapter's end dialog when the chapter has just ended.
    void UpdateFromStoryModeManager();
    // The first living member fights; the first reachable combat not yet won is chosen.
    void ResetSelectionStatus();

    void BattleButtonAction();
    void ReturnButtonAction();

    // A combat node of the current chapter becomes the chosen combat; any other identifier does
    // nothing.
    void OnStoryCombatButtonPressed(std::int32_t nodeIdentifier);
    // While the screen is shown: a living member's slot makes it the fighter; a dead member's
    // offers a revive, or the video that brings a revive capsule.
    void OnTeamCharacterDisplayPressed(TeamCharacterDisplay& slot);
    // While the screen is shown: a dead member's bar offers a revive, a wounded one's a heal (or
    // the video that brings the capsule); a bar never changes the fighter.
    void OnTeamCharacterHealthBarPressed(std::int32_t characterIdentifier);

    // Replaces the shown map by a copy of the chapter's template.
    void CreateChapterMap(core::StoryChapter& chapter);
    void UpdateBattleButton();
    // The share of the current chapter's combat nodes that are traversed; 0 for a chapter without
    // combats.
    float GetCompletionRatio() const;
    // After the completion dialog: a replay ends the chapter; a first completion grants the
    // chapter's reward and stores its completion when that dialog closes, then ends the chapter.
    void OnVictoryMessagePopupClose();
    // The heal and revive questions for the member of that hero. The balance is checked again
    // when the player confirms; a confirmed one saves the team and rebuilds the map.
    void ShowHealDialog(std::int32_t characterIdentifier);
    void ShowReviveDialog(std::int32_t characterIdentifier);

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    // The end of a chapter seen by a rebuild, until the menu is told.
    struct ChapterEnd {
        std::int32_t chapterIdentifier = 0;
        bool completed = false;
        bool replay = false;  // the record had the chapter completed already
        float completionRatio = 0;
    };

    static core::StoryModeManager* Story();
    void CreateNodeButtons(core::StoryModeManager& story, core::StoryChapter& copy);
    void CheckChapterEnd(core::StoryModeManager& story, const core::StoryChapter& chapter);
    void EndChapter();
    // The member's offer of a revive (a dead member) or a heal (a wounded one), or of the video
    // that brings the missing capsule.
    void OfferCapsule(const core::GameTeamMember& member);
    void AfterCapsuleSpent();

    std::optional<ChapterEnd> chapterEnd;
    utility::Connection combatButtonPressed;
    utility::Connection slotPressed;
    utility::Connection barPressed;
};

}  // namespace interface
