/*
 * Shows the chapter being played as a map of node buttons with the player's team, and leads from
 * the choice of a fight to the chapter's end. UpdateFromStoryModeManager rebuilds panel and map
 * from the story manager and the stored record, then looks whether the chapter is over. Presses on
 * nodes, slots and bars arrive through shared events and change the manager's selection or offer a
 * capsule. A spent capsule is saved and leads back into the same rebuild. Dialog handlers look the
 * screen up again when they run, since it may be gone by then.
 */
#include "interface/screens/StoryChapterProgressScreen.h"

#include <optional>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/StoryRewardNode.h"
#include "core/services/Localization.h"
#include "interface/dialogs/DialogSupport.h"
#include "interface/dialogs/HealPopup.h"
#include "interface/dialogs/NoItemsPopup.h"
#include "interface/dialogs/RevivePopup.h"
#include "interface/dialogs/RewardObtainedPopup.h"
#include "interface/widgets/StoryRewardButton.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamCharacterHealthBar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/TransformExtensions.h"
#include "utility/IntegerExtensions.h"

namespace interface {

namespace {

constexpr const char* LogPrefix = "[StoryChapterProgressScreen] ";

// The hero's portrait; a hero the catalogue does not hold is logged and shown without one, so a
// chapter or a team naming it still works.
std::optional<engine::Sprite> PortraitOf(std::int32_t heroIdentifier, const char* role) {
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = hub ? hub->CharacterManager() : nullptr;
    // A missing catalogue gives no portrait and no log entry; only a hero missing from it is
    // logged.
    if (!catalogue) return std::nullopt;
    // Asked first because GetCharacter returns a reference and so has no null to report an unknown
    // hero with.
    if (!catalogue->IsCharacterAvailable(heroIdentifier)) {
        engine::Log::Error(std::string(LogPrefix) + "The " + role + " hero " +
                           std::to_string(heroIdentifier) +
                           " is not in the catalogue; it is shown without a portrait.");
        return std::nullopt;
    }
    return catalogue->GetCharacter(heroIdentifier).Portrait();
}

// One traversed predecessor is enough. References whose node is gone are passed over, and an empty
// list gives false.
bool AnyPredecessorTraversed(const core::StoryNode& node, const core::PersistentData& record) {
    for (const engine::Ref<core::StoryNode>& previous : node.PreviousNodes())
        if (const core::StoryNode* live = previous.Get();
            live && record.IsStoryNodeTraversed(live->Identifier()))
            return true;
    return false;
}

// A message box with the texts of the keys and the "Continue" button; none (logged by the dialog
// manager) when it cannot be made.
ui::MessageBoxPopup* ShowMessage(const char* titleKey, const char* captionKey) {
    ui::PopupManager* dialogs = ui::PopupManager::Instance();
    ui::MessageBoxPopup* message = dialogs ? dialogs->ShowPopup<ui::MessageBoxPopup>() : nullptr;
    if (!message) return nullptr;
    message->SetTitleText(core::Localization::GetString(titleKey));
    message->SetCaptionText(core::Localization::GetString(captionKey));
    message->SetButtonText(core::Localization::GetString("UI.Button.Continue"));
    return message;
}

// A chapter's nodes sit at their local positions; on the menu's canvas each gets a layout
// rectangle there, so that the button put under a node is drawn on it.
void LayOutOnCanvas(engine::GameObject& object) {
    // Read before the layout component is added, so the value does not depend on what adding it
    // does to the transform. Only x and y are carried over.
    const engine::Vector3 at = object.transform().localPosition();
    object.AddComponent<engine::RectTransform>().SetAnchoredPosition({at.x, at.y});
}

}  // namespace

core::StoryModeManager* StoryChapterProgressScreen::Story() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub ? hub->StoryModeManager() : nullptr;
}

void StoryChapterProgressScreen::OnCreated() {
    BaseScreen::OnCreated();
    // The three events are static, shared by all objects of their type, so they outlive this
    // screen. The connections are kept to be cut in OnDestroy; the handlers capture this directly
    // and must not be called after that.
    combatButtonPressed = StoryCombatButton::OnPress().Subscribe(
        [this](std::int32_t nodeIdentifier) { OnStoryCombatButtonPressed(nodeIdentifier); });
    slotPressed = TeamCharacterDisplay::OnPress().Subscribe(
        [this](TeamCharacterDisplay& slot) { OnTeamCharacterDisplayPressed(slot); });
    barPressed = TeamCharacterHealthBar::OnPress().Subscribe(
        [this](std::int32_t characterIdentifier) { OnTeamCharacterHealthBarPressed(characterIdentifier); });
}

void StoryChapterProgressScreen::OnDestroy() {
    // Cut before the base class takes its part down, so no press reaches a screen that is half
    // destroyed.
    combatButtonPressed.Disconnect();
    slotPressed.Disconnect();
    barPressed.Disconnect();
    BaseScreen::OnDestroy();
}

// Rebuilds the whole view and can be called again at any time. The new node buttons start
// unselected and no fighter is chosen here, so a caller that needs a selection calls
// ResetSelectionStatus afterwards, as AfterCapsuleSpent does.
void StoryChapterProgressScreen::UpdateFromStoryModeManager() {
    core::StoryModeManager* story = Story();
    if (!story) {
        engine::Log::Error(std::string(LogPrefix) + "There are no story rules to show.");
        return;
    }
    core::StoryChapter* chapter = story->CurrentStoryChapterTemplate();
    if (!chapter) {
        engine::Log::Error(std::string(LogPrefix) + "No story chapter is being played.");
        return;
    }
    TeamPanel* panel = teamPanel.Get();
    if (panel) {
        // The controls have to exist before ShowTeam fills them further down.
        panel->CreateControls(true);
        panel->SetControlsResponsive(true);
    }
    CreateChapterMap(*chapter);
    // Emptied even when no new map could be made, since the buttons in it belonged to the map that
    // was just removed.
    chapterStoryCombatButtons.clear();
    if (core::StoryChapter* copy = chapterMapInstance.Get()) CreateNodeButtons(*story, *copy);
    // Only the members fill slots and bars: a team of fewer than three hides the others.
    if (panel) panel->ShowTeam(story->PlayerTeam());
    // Last, so that the closing message opens over an up-to-date map. When no message can be made,
    // the chapter ends within this call.
    CheckChapterEnd(*story, *chapter);
}

void StoryChapterProgressScreen::CreateChapterMap(core::StoryChapter& chapter) {
    // Reset first, so that each early return below leaves no copy and the caller then makes no
    // buttons.
    chapterMapInstance = nullptr;
    engine::GameObject* area = mapArea.Get();
    if (!area) {
        engine::Log::Error(std::string(LogPrefix) + "The screen has no map area.");
        return;
    }
    // Without this, each refresh would put another map on top of the earlier ones.
    ui::TransformExtensions::DestroyChildren(area->transform());
    engine::GameObject* copy = engine().Instantiate(chapter.TemplateName(), area);
    if (!copy) return;  // the engine logs the missing template
    chapterMapInstance = copy->GetComponent<core::StoryChapter>();
    if (!chapterMapInstance) {
        engine::Log::Error(std::string(LogPrefix) + "The template '" + chapter.TemplateName() +
                           "' holds no story chapter.");
        return;
    }
    LayOutOnCanvas(*copy);
    for (const engine::Ref<core::StoryNode>& node : chapterMapInstance->storyNodes)
        if (core::StoryNode* live = node.Get()) LayOutOnCanvas(live->gameObject());
}

void StoryChapterProgressScreen::CreateNodeButtons(core::StoryModeManager& story, core::StoryChapter& copy) {
    // The story manager passed in was reached through this same hub, so Instance() is not null
    // here.
    const core::PersistentData& record = core::GameManager::Instance()->PersistentData();
    for (const engine::Ref<core::StoryNode>& entry : copy.storyNodes) {
        core::StoryNode* node = entry.Get();
        if (!node) continue;
        if (auto* combat = dynamic_cast<core::StoryCombatNode*>(node)) {
            // The node's own object is the parent, which puts the button at the node's place on
            // the map.
            engine::GameObject* made = engine().Instantiate(storyCombatButtonTemplate, &node->gameObject());
            StoryCombatButton* button = made ? made->GetComponent<StoryCombatButton>() : nullptr;
            if (!button) {
                // An object without the expected component is removed again instead of being left
                // on the map, and the remaining nodes still get their buttons.
                if (made) engine().Destroy(made);
                engine::Log::Error(std::string(LogPrefix) + "No combat button can be made from '" +
                                   storyCombatButtonTemplate + "'.");
                continue;
            }
            button->SetIdentifier(combat->Identifier());
            button->SetPortrait(PortraitOf(combat->EnemyIdentifier(), "opponent"));
            button->SetSelected(false);
            // A cleared fight is crossed out, and this method does not set whether it can be
            // pressed. Only for the others is the story manager asked whether the node can be
            // chosen now.
            if (story.IsCombatNodeCleared(combat->Identifier()))
                button->SetCrossedOut(true);
            else
                button->SetInteractable(story.IsCombatNodeSelectable(combat->Identifier()));
            chapterStoryCombatButtons.emplace_back(button);
        } else if (auto* reward = dynamic_cast<core::StoryRewardNode*>(node)) {
            // A collected reward gets no button at all, so its node stays bare on the map.
            if (story.IsRewardCollected(reward->Identifier())) continue;
            engine::GameObject* made = engine().Instantiate(storyRewardButtonTemplate, &node->gameObject());
            StoryRewardButton* button = made ? made->GetComponent<StoryRewardButton>() : nullptr;
            if (!button) {
                if (made) engine().Destroy(made);
                engine::Log::Error(std::string(LogPrefix) + "No reward button can be made from '" +
                                   storyRewardButtonTemplate + "'.");
                continue;
            }
            button->SetRewardNodeIdentifier(reward->Identifier());
            button->SetRewardSet(reward->RewardSet());
            // A reward node without predecessors is never collectable.
            button->SetInteractable(AnyPredecessorTraversed(*reward, record));
        }
    }
}

void StoryChapterProgressScreen::CheckChapterEnd(core::StoryModeManager& story,
                                                 const core::StoryChapter& chapter) {
    // Every refresh comes through here, and chapterEnd stays set until EndChapter clears it. A
    // second refresh while the message is open therefore does not open another one.
    if (chapterEnd && chapterEnd->chapterIdentifier == chapter.Identifier()) return;  // its dialog is open
    const core::PersistentData& record = core::GameManager::Instance()->PersistentData();
    ChapterEnd end;
    end.chapterIdentifier = chapter.Identifier();
    // Completion is tested before the team, so a finished chapter counts as won even if no member
    // can fight any more.
    if (story.IsChapterCompleted()) {
        end.completed = true;
        // Replay and ratio are taken once and kept, so the later steps work with the record as it
        // stood before this run's completion is reported to it.
        end.replay = record.IsChapterCompleted(chapter.Identifier());
        end.completionRatio = GetCompletionRatio();
    } else if (story.PlayerTeam().IsAbleToFight()) {
        return;
    }
    // Stored before the message is tried. If there is none, EndChapter runs inside this call and
    // clears the value; stored afterwards, it would stay behind and the guard at the top would
    // block the next end of the same chapter.
    chapterEnd = end;
    ui::MessageBoxPopup* message =
        !end.completed ? ShowMessage("Popup.ChapterLose.Title", "Popup.ChapterLose.Caption")
        : end.replay   ? ShowMessage("Popup.ChapterRecompleted.Title", "Popup.ChapterRecompleted.Caption")
                       : ShowMessage("Popup.ChapterCompleted.Title", "Popup.ChapterCompleted.Caption");
    // Without its dialog the chapter still ends, at once.
    if (!message) {
        if (end.completed)
            OnVictoryMessagePopupClose();
        else
            EndChapter();
        return;
    }
    // The outcome is copied into the handler, which then chooses between the reward and the plain
    // end without reading chapterEnd.
    message->OnPopupClose += [screen = engine::Ref(this), completed = end.completed] {
        StoryChapterProgressScreen* live = screen.Get();
        if (!live) return;
        if (completed)
            live->OnVictoryMessagePopupClose();
        else
            live->EndChapter();
    };
}

// Decides what a won chapter still gives: a replay ends at once, while a first completion shows
// the final reward, is reported to the record and ends the chapter when that dialog closes.
void StoryChapterProgressScreen::OnVictoryMessagePopupClose() {
    core::StoryModeManager* story = Story();
    core::StoryChapter* chapter = story ? story->CurrentStoryChapterTemplate() : nullptr;
    if (!chapter) {
        // The end is announced even with no chapter to be found, so whoever waits for the event
        // still hears it.
        EndChapter();
        return;
    }
    // Called on its own, it takes the chapter as it stands now.
    if (!chapterEnd || !chapterEnd->completed || chapterEnd->chapterIdentifier != chapter->Identifier()) {
        const core::PersistentData& record = core::GameManager::Instance()->PersistentData();
        chapterEnd = ChapterEnd{chapter->Identifier(), true, record.IsChapterCompleted(chapter->Identifier()),
                                GetCompletionRatio()};
    }
    if (chapterEnd->replay) {
        EndChapter();
        return;
    }
    // Copied out because the granting handler below runs after this method has returned, when
    // chapterEnd may have been reset.
    const std::int32_t chapterIdentifier = chapterEnd->chapterIdentifier;
    const float ratio = chapterEnd->completionRatio;
    ui::PopupManager* dialogs = ui::PopupManager::Instance();
    RewardObtainedPopup* reward = dialogs ? dialogs->ShowPopup<RewardObtainedPopup>() : nullptr;
    if (!reward) {
        // The reward cannot be shown; the completion is still stored.
        core::PersistentData& record = core::GameManager::Instance()->PersistentData();
        // Reported and saved before EndChapter, so that listeners to the end find the completion
        // already stored.
        record.ReportChapterCompletion(chapterIdentifier, ratio);
        core::GameManager::SaveRecord(record);
        EndChapter();
        return;
    }
    reward->ShowRewardSet(chapter->partialFinalReward);
    // The completion is written into the very record that the dialog hands over when it grants the
    // reward. The handler holds no reference to the screen, so it also works after the screen has
    // gone.
    reward->OnGranting += [chapterIdentifier, ratio](core::PersistentData& record) {
        record.ReportChapterCompletion(chapterIdentifier, ratio);
    };
    // Unlike the granting step, this one needs the screen, because it raises the screen's own
    // event.
    reward->OnPopupClose += [screen = engine::Ref(this)] {
        if (StoryChapterProgressScreen* live = screen.Get()) live->EndChapter();
    };
}

void StoryChapterProgressScreen::EndChapter() {
    // Cleared before the event is raised: a listener that refreshes this screen or starts a
    // chapter again must not meet the old end in CheckChapterEnd.
    chapterEnd.reset();
    OnCurrentStoryChapterEnd();
}

float StoryChapterProgressScreen::GetCompletionRatio() const {
    core::StoryModeManager* story = Story();
    core::StoryChapter* chapter = story ? story->CurrentStoryChapterTemplate() : nullptr;
    if (!chapter) return 0;
    const std::vector<core::StoryCombatNode*> combats = chapter->StoryCombatNodes();
    // A chapter without combat nodes counts as 0, which also keeps the division below from having
    // 0 as its divisor.
    if (combats.empty()) return 0;
    const core::PersistentData& record = core::GameManager::Instance()->PersistentData();
    int traversed = 0;
    // Only combat nodes count; reward nodes do not. With 8 fights of which 6 are traversed the
    // ratio is 0.75.
    for (const core::StoryCombatNode* combat : combats)
        if (record.IsStoryNodeTraversed(combat->Identifier())) ++traversed;
    return utility::IntegerExtensions::DivideAsFloat(traversed, static_cast<int>(combats.size()));
}

// Selects the first living member and the first available fight, in the story manager and on the
// screen alike, so that what is marked is what the battle button would start.
void StoryChapterProgressScreen::ResetSelectionStatus() {
    core::StoryModeManager* story = Story();
    if (!story) return;
    const std::int32_t fighter = story->FirstAliveCharacterIdentifier();
    if (TeamPanel* panel = teamPanel.Get()) panel->ToggleCharacterDisplay(fighter);
    story->PlayerTeam().SelectMemberWithIdentifier(fighter);
    const std::int32_t node = story->FirstAvailableCombatNodeIdentifier();
    story->InitializeStoryCombat(node);
    // Only sets marks and removes none, so it relies on buttons that are still unselected, as
    // CreateNodeButtons leaves them.
    for (const engine::Ref<StoryCombatButton>& entry : chapterStoryCombatButtons)
        if (StoryCombatButton* button = entry.Get(); button && button->Identifier() == node)
            button->SetSelected(true);
    UpdateBattleButton();
}

void StoryChapterProgressScreen::UpdateBattleButton() {
    core::StoryModeManager* story = Story();
    // Without story rules the button is switched off rather than left in its last state.
    if (engine::Button* button = battleButton.Get())
        button->SetInteractable(story && story->IsFightAvailable());
}

void StoryChapterProgressScreen::OnStoryCombatButtonPressed(std::int32_t nodeIdentifier) {
    core::StoryModeManager* story = Story();
    core::StoryChapter* chapter = story ? story->CurrentStoryChapterTemplate() : nullptr;
    if (!chapter) return;
    // The node is looked up in the chapter's template, not in the copy on the map. An unknown
    // identifier and a node that is no fight both end as null here and change nothing.
    auto* combat = dynamic_cast<core::StoryCombatNode*>(chapter->GetNode(nodeIdentifier));
    if (!combat) return;
    story->InitializeStoryCombat(*combat);
    // Goes through all the buttons, so the fight chosen before loses its mark in the same pass.
    for (const engine::Ref<StoryCombatButton>& entry : chapterStoryCombatButtons)
        if (StoryCombatButton* button = entry.Get())
            button->SetSelected(button->Identifier() == nodeIdentifier);
    UpdateBattleButton();
}

void StoryChapterProgressScreen::OnTeamCharacterDisplayPressed(TeamCharacterDisplay& slot) {
    if (!Shown()) return;  // the slots' event is shared with the team pick screen
    core::StoryModeManager* story = Story();
    const core::GameCharacter* hero = slot.LinkedCharacter();
    if (!story || !hero) return;
    core::GameTeam& team = story->PlayerTeam();
    // Three outcomes: a dead member leads to the revive offer and leaves the selection alone, a
    // living one becomes the fighter, and a hero outside the story team changes nothing.
    const core::GameTeamMember* member = team.GetMemberWithIdentifier(hero->Identifier());
    if (member && member->IsDead()) {
        OfferCapsule(*member);
    } else if (member) {
        team.SelectMemberWithIdentifier(hero->Identifier());
        if (TeamPanel* panel = teamPanel.Get()) panel->ToggleCharacterDisplay(hero->Identifier());
    }
    UpdateBattleButton();
}

void StoryChapterProgressScreen::OnTeamCharacterHealthBarPressed(std::int32_t characterIdentifier) {
    if (!Shown()) return;  // the bars' event is shared by every panel with bars
    core::StoryModeManager* story = Story();
    if (!story) return;
    // A member at full health needs no capsule and is ignored. For the others OfferCapsule decides
    // between healing and reviving.
    if (const core::GameTeamMember* member = story->PlayerTeam().GetMemberWithIdentifier(characterIdentifier);
        member && !member->IsAtFullHealth())
        OfferCapsule(*member);
    UpdateBattleButton();
}

// Chooses the dialog by the member's state and the capsules in stock; nothing is spent until the
// player accepts. Only the hero's identifier is passed on, not the member, because the team may
// change while the dialog is open.
void StoryChapterProgressScreen::OfferCapsule(const core::GameTeamMember& member) {
    const core::PersistentData& record = core::GameManager::Instance()->PersistentData();
    if (member.IsDead()) {
        if (record.plutoniumCapsules > 0)
            ShowReviveDialog(member.CharacterIdentifier());
        else
            NoItemsPopup::ShowForRevive();
    } else if (record.lifeCapsules > 0) {
        ShowHealDialog(member.CharacterIdentifier());
    } else {
        NoItemsPopup::ShowForHeal();
    }
}

namespace {

core::GameCharacter* CatalogueHero(std::int32_t heroIdentifier) {
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = hub ? hub->CharacterManager() : nullptr;
    // An unknown hero gives null, which the callers pass on to the dialog's SetCharacterData; the
    // dialog is opened all the same.
    return catalogue && catalogue->IsCharacterAvailable(heroIdentifier)
               ? &catalogue->GetCharacter(heroIdentifier)
               : nullptr;
}

// Spends the capsule the player confirmed for the member of that hero, checked again now: the
// story team or the balance may have changed since the question opened. A refusal is logged.
template <class Spend>
bool SpendOnMember(std::int32_t heroIdentifier, Spend spend) {
    core::GameManager* hub = core::GameManager::Instance();
    core::StoryModeManager* story = hub ? hub->StoryModeManager() : nullptr;
    // Finding a member implies that the hub exists, which is why hub is used below without another
    // test.
    core::GameTeamMember* member =
        story ? story->PlayerTeam().GetMemberWithIdentifier(heroIdentifier) : nullptr;
    if (!member) {
        engine::Log::Warning(std::string(LogPrefix) + "Hero " + std::to_string(heroIdentifier) +
                             " is no longer in the story team; no capsule is spent.");
        return false;
    }
    // The dialog class's own Heal or Revive does the spending and reports through its status. On a
    // refusal the false result keeps the caller from saving and rebuilding.
    if (const utility::Status spent = spend(hub->PersistentData(), *member); !spent.Ok()) {
        engine::Log::Warning(std::string(LogPrefix) + spent.Error());
        return false;
    }
    return true;
}

}  // namespace

void StoryChapterProgressScreen::ShowHealDialog(std::int32_t characterIdentifier) {
    ui::PopupManager* dialogs = ui::PopupManager::Instance();
    HealPopup* dialog = dialogs ? dialogs->ShowPopup<HealPopup>() : nullptr;
    if (!dialog) return;  // the dialog manager logs the missing template
    dialog->SetCharacterData(CatalogueHero(characterIdentifier));
    dialog->OnPopupAccept += [screen = engine::Ref(this), characterIdentifier] {
        StoryChapterProgressScreen* live = screen.Get();
        // The screen is tested first: if it is gone, the right side is not evaluated and no
        // capsule is spent.
        if (live && SpendOnMember(characterIdentifier, &HealPopup::Heal)) live->AfterCapsuleSpent();
    };
}

void StoryChapterProgressScreen::ShowReviveDialog(std::int32_t characterIdentifier) {
    ui::PopupManager* dialogs = ui::PopupManager::Instance();
    RevivePopup* dialog = dialogs ? dialogs->ShowPopup<RevivePopup>() : nullptr;
    if (!dialog) return;
    dialog->SetCharacterData(CatalogueHero(characterIdentifier));
    dialog->OnPopupAccept += [screen = engine::Ref(this), characterIdentifier] {
        StoryChapterProgressScreen* live = screen.Get();
        // The same order as for healing, so a vanished screen leaves the capsule unspent.
        if (live && SpendOnMember(characterIdentifier, &RevivePopup::Revive)) live->AfterCapsuleSpent();
    };
}

// Stores and shows the result of a spent capsule; the order of its steps matters. The team goes
// into the record before the save, so the new health and the lower capsule count are saved
// together. The rebuild follows, and the selection comes last because the rebuild replaces the
// buttons it marks.
void StoryChapterProgressScreen::AfterCapsuleSpent() {
    RedrawTopBar(engine());
    core::PersistentData& record = core::GameManager::Instance()->PersistentData();
    if (core::StoryModeManager* story = Story())
        record.currentChapterTeam = story->PlayerTeam().ConvertToPersistentData();
    core::GameManager::SaveRecord(record);
    UpdateFromStoryModeManager();
    ResetSelectionStatus();
}

void StoryChapterProgressScreen::BattleButtonAction() {
    // The event carries no data: the fight meant is the one last given to InitializeStoryCombat in
    // the story manager.
    OnBattleButtonPress();
}

void StoryChapterProgressScreen::ReturnButtonAction() {
    OnReturnButtonPress();
}

}  // namespace interface
