/*
 * Drives the story chapter map inside the loaded main menu and checks what it shows, what each
 * press does and what gets saved. A test edits the player's record, opens a chapter with a team at
 * chosen healths, then presses buttons through the UI driver as a player would. Results are read
 * from the widgets, the story manager, the open dialogs and the list of records handed to the
 * saver. Progress must be in the record before the map opens, since the map is built from it, and
 * a replaced map leaves only when a frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "content/tests/MenuSceneSupport.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryChapterTemplate.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/StoryRewardNode.h"
#include "core/services/Localization.h"
#include "framework/services/PlayerRecordStorage.h"
#include "interface/dialogs/NoItemsPopup.h"
#include "interface/dialogs/RewardObtainedPopup.h"
#include "interface/screens/StoryChapterProgressScreen.h"
#include "interface/widgets/StoryCombatButton.h"
#include "interface/widgets/StoryRewardButton.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamCharacterHealthBar.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "utility/EventRecorder.h"

using interface::StoryChapterProgressScreen;
using interface::StoryCombatButton;
using interface::StoryRewardButton;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The chapter map of the shipped "MainMenu" scene, offline, over a new record whose saves are
// kept as copies.
class StoryMap : public ::testing::Test {
protected:
    // The saver is replaced before the hub is first asked for and before the menu loads, so saves
    // made on the way in land in the list too and not in the player's file.
    StoryMap() {
        menuscene::PrepareOffline(engine);
        core::GameManager::SetRecordSaver(
            [this](const core::PersistentData& record) { saves.push_back(record); });
        core::GameManager::Instance();
        menuscene::LoadMainMenu(engine, Frame);
    }
    // The engine stops first, so that a save made during shutdown still reaches the list. The
    // saver is shared by the whole process and its lambda holds this fixture, so the real one must
    // be back before the fixture is gone.
    ~StoryMap() override {
        engine.Shutdown();
        core::GameManager::SetRecordSaver(&VorquelEntity::PlayerRecordStorage::SaveRecord);
    }

    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    core::StoryModeManager& Story() { return *core::GameManager::Instance()->StoryModeManager(); }
    core::CharacterManager& Catalogue() { return *core::GameManager::Instance()->CharacterManager(); }
    StoryChapterProgressScreen& Screen() {
        // Dereferenced without a check: valid once the menu scene is loaded, which the constructor
        // sees to.
        return *ui::ScreenManager::Instance()->GetScreenOfType<StoryChapterProgressScreen>();
    }
    std::vector<std::int32_t> Heroes() { return Catalogue().GetAllIdentifiers(); }
    // One second of frames, enough for a screen switch or a closing dialog to finish before the
    // next check.
    void Settle() { engine.RunFor(1.0, Frame); }

    // Opens the chapter as the menu does: the chapter and a team of the first catalogue heroes at
    // these healths, the map shown, rebuilt and its selection reset.
    void Open(core::StoryChapter& chapter, std::vector<float> healths = {1, 1, 1}) {
        const std::vector<std::int32_t> heroes = Heroes();
        Open(chapter,
             std::vector<std::int32_t>(heroes.begin(), heroes.begin() + static_cast<long>(healths.size())),
             healths);
    }
    void Open(core::StoryChapter& chapter, std::vector<std::int32_t> team, std::vector<float> healths) {
        // The order counts: the chapter and then its team are set up before healths are given to
        // members, and all of it before the screen is shown and rebuilt. Resetting the selection
        // comes last, as it chooses the combat and the fighter from what was just built.
        Record().currentChapterIdentifier = chapter.Identifier();
        Story().InitializeStoryChapter(chapter);
        Story().PlayerTeam().InitializeMembers(team);
        Story().PlayerTeam().SetMemberHealths(healths);
        ui::ScreenManager::Instance()->SwitchToScreen<StoryChapterProgressScreen>();
        Settle();
        Screen().UpdateFromStoryModeManager();
        Screen().ResetSelectionStatus();
        engine.Step(Frame);  // the map shown before goes at the end of the frame
    }

    // Keeps the order of the screen's list, which the tests compare with chapter order, and leaves
    // out entries whose button is gone.
    std::vector<StoryCombatButton*> CombatButtons() {
        std::vector<StoryCombatButton*> buttons;
        for (const auto& entry : Screen().chapterStoryCombatButtons)
            if (StoryCombatButton* button = entry.Get()) buttons.push_back(button);
        return buttons;
    }
    StoryCombatButton* CombatButton(std::int32_t node) {
        for (StoryCombatButton* button : CombatButtons())
            if (button->Identifier() == node) return button;
        return nullptr;
    }
    StoryRewardButton* RewardButton(std::int32_t node) {
        core::StoryChapter* copy = Screen().chapterMapInstance.Get();
        if (!copy) return nullptr;
        // Inactive buttons are included, so one that was hidden after its press is still found.
        // Null therefore means that the map has no button for the node at all.
        for (StoryRewardButton* button : copy->gameObject().GetComponentsInChildren<StoryRewardButton>(true))
            if (button->RewardNodeIdentifier() == node) return button;
        return nullptr;
    }
    static core::StoryCombatNode& FinalNode(core::StoryChapter& chapter) {
        for (core::StoryCombatNode* node : chapter.StoryCombatNodes())
            if (node->IsFinal()) return *node;
        // Throwing makes a chapter without a final combat fail the test at once, where a reference
        // has no null to return.
        throw std::logic_error("a chapter without a final combat");
    }
    static std::vector<core::StoryRewardNode*> RewardNodes(const core::StoryChapter& chapter) {
        std::vector<core::StoryRewardNode*> nodes;
        // Chapter nodes of all kinds share one list; the cast picks out the reward nodes and gives
        // null for the rest.
        for (const auto& entry : chapter.storyNodes)
            if (auto* reward = dynamic_cast<core::StoryRewardNode*>(entry.Get())) nodes.push_back(reward);
        return nodes;
    }
    int OpenDialogs(const std::string& type) const {
        int count = 0;
        // A dialog that has been answered stays a layer while it closes. It is left out, so a
        // count of 0 means nothing is waiting for an answer.
        for (const engine::DialogLayer& layer : driver.Dialogs())
            if (layer.type == type && !layer.closing) ++count;
        return count;
    }
    std::string TopMessageTitle() {
        ui::MessageBoxPopup* message = ui::PopupManager::Instance()->GetPopup<ui::MessageBoxPopup>();
        // The placeholder turns a missing dialog into a readable mismatch in the test's output
        // instead of a null access.
        return message ? message->TitleText() : "<no message>";
    }

    interface::TeamPanel& Panel() {
        return *Screen().teamPanel.Get();
    }
    interface::TeamCharacterDisplay& Slot(int index) {
        return Panel().GetCharacterDisplay(index);
    }
    interface::TeamCharacterHealthBar& Bar(int index) {
        return Panel().GetCharacterHealthBar(index);
    }
    std::int32_t Fighter() {
        const core::GameTeamMember* member = Story().PlayerTeam().SelectedMember();
        // Gives -1 when no member is selected, so a test can compare the result without checking
        // for null.
        return member ? member->CharacterIdentifier() : -1;
    }
    // The state of every slot in one list, so a single comparison shows both that the right slot
    // is toggled and that no other one is.
    std::vector<bool> Toggled() {
        std::vector<bool> toggled;
        for (int i = 0; i < Panel().TeamCharacterDisplayCount(); ++i) toggled.push_back(Slot(i).IsToggled());
        return toggled;
    }

    // Declared before the engine, so it already captures while the engine and the menu start up
    // and goes on until the engine is destroyed.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    std::vector<core::PersistentData> saves;
};

// --- The map -----------------------------------------------------------------------------------

TEST_F(StoryMap, EveryShippedChapterGetsAButtonOnEachCombatAndOnEachRewardNotCollected) {
    ASSERT_GE(Story().StoryChapterTemplates().size(), 6u);
    for (core::StoryChapter* chapter : Story().StoryChapterTemplates()) {
        SCOPED_TRACE(chapter->TemplateName());
        // A fresh record for each chapter, or the combats won and the reward collected for the one
        // before would carry over.
        Record() = core::PersistentData();
        const std::vector<core::StoryCombatNode*> combats = chapter->StoryCombatNodes();
        const std::vector<core::StoryRewardNode*> rewards = RewardNodes(*chapter);
        ASSERT_GE(combats.size(), 2u);
        ASSERT_TRUE(combats[0]->PreviousNodes().empty()) << "the shipped chapters open on a combat";
        const std::int32_t won = combats[0]->Identifier();
        Record().AddTraversedStoryNode(won);
        // One reward, the last, counts as collected, so a chapter with several shows both
        // outcomes: no button for that one and a button for each of the others.
        if (!rewards.empty()) Record().collectedStoryRewards.push_back(rewards.back()->Identifier());
        Open(*chapter);

        ASSERT_EQ(CombatButtons().size(), combats.size());
        // With the first combat won, three kinds of node are expected: the won one is crossed out,
        // those right behind it or without a predecessor can be pressed, and the rest are shown
        // but locked.
        for (size_t i = 0; i < combats.size(); ++i) {
            const core::StoryCombatNode& node = *combats[i];
            StoryCombatButton& button = *CombatButtons()[i];
            SCOPED_TRACE("combat " + std::to_string(node.Identifier()));
            EXPECT_EQ(button.Identifier(), node.Identifier()) << "in chapter order";
            EXPECT_EQ(button.gameObject().parent()->name(), "Node" + std::to_string(node.Identifier()));
            ASSERT_TRUE(button.Portrait().has_value());
            EXPECT_EQ(button.Portrait()->name,
                      Catalogue().GetCharacter(node.EnemyIdentifier()).Portrait().name);
            const bool afterTheWonCombat =
                std::any_of(node.PreviousNodes().begin(), node.PreviousNodes().end(),
                            [won](const auto& previous) { return previous.Get()->Identifier() == won; });
            EXPECT_EQ(button.CrossedOut(), node.Identifier() == won);
            EXPECT_EQ(button.Interactable(),
                      !button.CrossedOut() && (node.PreviousNodes().empty() || afterTheWonCombat))
                << "only the opening nodes and those after the won combat take a press";
        }
        // The story manager names the combat to be chosen by default. The loop then demands the
        // arrow on that button and on no other.
        const std::int32_t chosen = Story().FirstAvailableCombatNodeIdentifier();
        ASSERT_NE(chosen, -1);
        for (StoryCombatButton* button : CombatButtons())
            EXPECT_EQ(button->Selected(), button->Identifier() == chosen) << button->Identifier();

        for (const core::StoryRewardNode* node : rewards) {
            SCOPED_TRACE("reward " + std::to_string(node->Identifier()));
            StoryRewardButton* button = RewardButton(node->Identifier());
            if (node == rewards.back()) {
                EXPECT_EQ(button, nullptr) << "collected already";
                continue;
            }
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->gameObject().parent()->name(), "Node" + std::to_string(node->Identifier()));
            // One traversed predecessor is enough to open a reward; the others may still be ahead.
            const bool reachable = std::any_of(
                node->PreviousNodes().begin(), node->PreviousNodes().end(), [&](const auto& previous) {
                    return Record().IsStoryNodeTraversed(previous.Get()->Identifier());
                });
            EXPECT_EQ(button->Interactable(), reachable);
        }
    }
    // Covers the log since before the engine started, so an error while the menu loaded fails the
    // test as well.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(StoryMap, NodesAreLaidOutOnTheCanvasAtTheirChapterPositions) {
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().back();
    Open(chapter);
    const core::StoryChapter& copy = *Screen().chapterMapInstance.Get();
    ASSERT_EQ(copy.storyNodes.size(), chapter.storyNodes.size());
    for (size_t i = 0; i < chapter.storyNodes.size(); ++i) {
        // The template's node carries a plain transform and its copy on the map a rectangle. The
        // anchored position has to equal the template's local position exactly, without scale or
        // offset.
        const engine::Transform& placed = chapter.storyNodes[i].Get()->gameObject().transform();
        const engine::GameObject& node = copy.storyNodes[i].Get()->gameObject();
        SCOPED_TRACE(node.name());
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&node.transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchoredPosition().x, placed.localPosition().x);
        EXPECT_EQ(rect->anchoredPosition().y, placed.localPosition().y);
    }
}

TEST_F(StoryMap, ARebuildReplacesTheMapInsteadOfAddingASecond) {
    Open(*Story().StoryChapterTemplates().front());
    // Rebuilds directly after Open has built the map. The frame that follows is needed because the
    // replaced map is removed at the end of a frame and would still be counted before it.
    Screen().UpdateFromStoryModeManager();
    engine.Step(Frame);
    EXPECT_EQ(Screen().mapArea->childCount(), 1);
}

TEST_F(StoryMap, ACombatButtonShowsItsChoiceAndACrossedOutOneIsNeitherChosenNorPressable) {
    Open(*Story().StoryChapterTemplates().front());
    // A separate button, not one of the map's, so its state can be set by hand without the screen
    // choosing or rebuilding it in between.
    engine::GameObject* made = engine.Instantiate("StoryCombatButton", &Screen().gameObject());
    ASSERT_NE(made, nullptr);
    auto& button = *made->GetComponent<StoryCombatButton>();
    const std::string path = driver.PathOf(*made);
    // The driver gives no value when the path does not exist. The fallback is the answer that
    // fails the check: true where inactive is expected, false where active is, so a renamed child
    // cannot pass unnoticed.
    EXPECT_FALSE(driver.IsActive(path + "/Arrow").value_or(true));
    button.SetSelected(true);
    EXPECT_TRUE(driver.IsActive(path + "/Arrow").value_or(false));
    EXPECT_EQ(button.backgroundImage->color(), button.backgroundColors[StoryCombatButton::SelectedState]);
    EXPECT_EQ(button.borderImage->color(), button.borderColors[StoryCombatButton::SelectedState]);

    // Crossing out overrules the choice made just before: the arrow goes, the colours return to
    // the unselected state and the button takes no press, all from this one call.
    button.SetCrossedOut(true);
    EXPECT_TRUE(driver.IsActive(path + "/CrossOut").value_or(false));
    EXPECT_FALSE(button.Selected());
    EXPECT_FALSE(driver.IsActive(path + "/Arrow").value_or(true));
    EXPECT_EQ(button.backgroundImage->color(), button.backgroundColors[StoryCombatButton::NotSelectedState]);
    EXPECT_FALSE(button.Interactable());
    utility::EventRecorder<std::int32_t> pressed(StoryCombatButton::OnPress());
    EXPECT_FALSE(driver.Press(*made).Ok());
    EXPECT_EQ(pressed.Count(), 0u);

    button.SetCrossedOut(false);
    // Set explicitly, so that the press below does not depend on what removing the cross does to
    // the button's interactable state.
    button.SetInteractable(true);
    button.SetIdentifier(42);
    ASSERT_TRUE(driver.Press(*made).Ok());
    ASSERT_EQ(pressed.Count(), 1u);
    // The event carries the identifier held at the time of the press, which was given only after
    // the button had been made.
    EXPECT_EQ(std::get<0>(pressed.Last()), 42);
}

// --- Choosing the combat and the fighter -------------------------------------------------------

TEST_F(StoryMap, PressingAReachableCombatChoosesItAndAnUnreachableOneTakesNoPress) {
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    const std::vector<core::StoryCombatNode*> combats = chapter.StoryCombatNodes();
    // Winning the opening combat unlocks those behind it. The test needs at least two of them, one
    // chosen by default and one left to press, as well as a combat further on that is still
    // locked.
    Record().AddTraversedStoryNode(combats[0]->Identifier());
    Open(chapter);
    StoryCombatButton* reachable = nullptr;
    StoryCombatButton* unreachable = nullptr;
    for (StoryCombatButton* button : CombatButtons()) {
        if (button->CrossedOut()) continue;
        // Takes the first button that can be pressed but is not yet chosen; pressing the chosen
        // one would prove no change.
        if (button->Interactable() && !button->Selected() && !reachable) reachable = button;
        if (!button->Interactable() && !unreachable) unreachable = button;
    }
    ASSERT_NE(reachable, nullptr);
    ASSERT_NE(unreachable, nullptr);

    ASSERT_TRUE(driver.Press(reachable->gameObject()).Ok());
    EXPECT_EQ(Story().CurrentCombatNode()->Identifier(), reachable->Identifier());
    for (StoryCombatButton* button : CombatButtons())
        EXPECT_EQ(button->Selected(), button == reachable) << "one arrow, on the chosen combat";
    EXPECT_TRUE(driver.IsActive(driver.PathOf(reachable->gameObject()) + "/Arrow").value_or(false));

    EXPECT_FALSE(driver.Press(unreachable->gameObject()).Ok());
    EXPECT_EQ(Story().CurrentCombatNode()->Identifier(), reachable->Identifier());

    // A reward node's identifier is no combat.
    Screen().OnStoryCombatButtonPressed(RewardNodes(chapter).front()->Identifier());
    EXPECT_EQ(Story().CurrentCombatNode()->Identifier(), reachable->Identifier());
}

TEST_F(StoryMap, BattleAndReturnRaiseTheirEventsForTheMenu) {
    Open(*Story().StoryChapterTemplates().front());
    // The screen only raises these events and leaves the reaction to the menu. Each recorder also
    // proves that the other button's press does not reach it.
    utility::EventRecorder<> battle(Screen().OnBattleButtonPress);
    utility::EventRecorder<> back(Screen().OnReturnButtonPress);
    ASSERT_TRUE(driver.Press("Canvas/StoryChapterProgressScreen/BattleButton").Ok());
    EXPECT_EQ(battle.Count(), 1u);
    EXPECT_EQ(back.Count(), 0u);
    ASSERT_TRUE(driver.Press("Canvas/StoryChapterProgressScreen/ReturnButton").Ok());
    EXPECT_EQ(back.Count(), 1u);
    EXPECT_EQ(driver.TextOf("Canvas/StoryChapterProgressScreen/BattleButton/Label"), "Battle");
}

// Healths of the team, one per member, with the member expected to fight and whether the battle
// button can be pressed.
struct FighterCase {
    const char* name;
    std::vector<float> healths;
    int fighter;  // index into the team; -1 none
    bool battle;
};

class StoryMapFighter : public StoryMap, public ::testing::WithParamInterface<FighterCase> {};

TEST_P(StoryMapFighter, TheFirstLivingMemberFightsAndBattleNeedsOne) {
    Open(*Story().StoryChapterTemplates().front(), GetParam().healths);
    const core::GameTeamMember* selected = Story().PlayerTeam().SelectedMember();
    // A negative index means that nobody can fight, so the selected member must be null. Otherwise
    // the index names a hero of the catalogue, as Open fills the team from its start.
    if (GetParam().fighter < 0) {
        EXPECT_EQ(selected, nullptr);
    } else {
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->CharacterIdentifier(), Heroes()[static_cast<size_t>(GetParam().fighter)]);
    }
    EXPECT_EQ(Screen().battleButton->interactable(), GetParam().battle);
}

// A health of 0 is dead and anything above it can fight: {0, 0.4, 1} passes over the first member
// and picks the second, although the third is healthier. With nobody left alive the battle button
// is off.
INSTANTIATE_TEST_SUITE_P(Teams, StoryMapFighter,
                         ::testing::Values(FighterCase{"AllAlive", {1, 1, 1}, 0, true},
                                           FighterCase{"FirstDead", {0, 0.4f, 1}, 1, true},
                                           FighterCase{"OnlyTheLastAlive", {0, 0, 0.2f}, 2, true},
                                           FighterCase{"TwoMembers", {0, 1}, 1, true},
                                           FighterCase{"AllDead", {0, 0, 0}, -1, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- The team --------------------------------------------------------------------------------

struct TeamCase {
    const char* name;
    std::vector<float> healths;
};

class StoryMapTeam : public StoryMap, public ::testing::WithParamInterface<TeamCase> {};

TEST_P(StoryMapTeam, ShowsOnlyItsMembersWithTheirHealthAndTogglesTheFighter) {
    const std::vector<float>& healths = GetParam().healths;
    Open(*Story().StoryChapterTemplates().front(), healths);
    // The panel keeps three slots and three bars whatever the team's size. Those without a member
    // are switched off, not removed, so they can be asked for by index.
    ASSERT_EQ(Panel().TeamCharacterDisplayCount(), 3);
    ASSERT_EQ(Panel().TeamCharacterHealthBarCount(), 3);
    const std::int32_t fighter = Story().FirstAliveCharacterIdentifier();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const bool member = i < static_cast<int>(healths.size());
        EXPECT_EQ(Slot(i).gameObject().activeSelf(), member);
        EXPECT_EQ(Bar(i).gameObject().activeSelf(), member);
        if (!member) {
            EXPECT_FALSE(Slot(i).IsToggled());
            continue;
        }
        const std::int32_t hero = Heroes()[static_cast<size_t>(i)];
        ASSERT_NE(Slot(i).LinkedCharacter(), nullptr);
        EXPECT_EQ(Slot(i).LinkedCharacter()->Identifier(), hero);
        EXPECT_EQ(Bar(i).ReferencedCharacterIdentifier(), hero);
        EXPECT_FLOAT_EQ(Bar(i).FillRatio(), healths[static_cast<size_t>(i)]);
        EXPECT_EQ(Slot(i).IsToggled(), hero == fighter);
        // Holds for the dead member too: its slot cannot choose the fighter, but a press on it is
        // how a revive is offered.
        EXPECT_TRUE(Slot(i).IsResponsive());
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The smaller teams check that spare slots are hidden, and the zeros that a dead member keeps its
// place and shows an empty bar instead of dropping out.
INSTANTIATE_TEST_SUITE_P(Teams, StoryMapTeam,
                         ::testing::Values(TeamCase{"Three", {1, 0.5f, 0}}, TeamCase{"Two", {0, 0.3f}},
                                           TeamCase{"One", {0.8f}}, TeamCase{"OneDown", {0}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(StoryMap, ALivingMembersSlotMakesItTheFighterAndADeadOnesNever) {
    Open(*Story().StoryChapterTemplates().front(), {1, 0, 0.4f});
    ASSERT_EQ(Fighter(), Heroes()[0]);
    ASSERT_TRUE(driver.Press(Slot(2).gameObject()).Ok());
    EXPECT_EQ(Fighter(), Heroes()[2]);
    EXPECT_EQ(Toggled(), (std::vector<bool>{false, false, true}));
    // The press itself goes through, and yet the fighter stays. The toggles are compared as well,
    // since the widget must not show a choice the team did not accept.
    ASSERT_TRUE(driver.Press(Slot(1).gameObject()).Ok());
    EXPECT_EQ(Fighter(), Heroes()[2]) << "a dead member never fights";
    EXPECT_EQ(Toggled(), (std::vector<bool>{false, false, true}));
}

TEST_F(StoryMap, SlotPressesCountOnlyWhileTheMapIsShown) {
    Open(*Story().StoryChapterTemplates().front());
    interface::TeamCharacterDisplay& slot = Slot(1);
    // Any other screen will do; the map only has to be out of view.
    ui::ScreenManager::Instance()->SwitchToScreen(1);
    Settle();
    // The event is raised by hand, as a slot on a hidden screen cannot be pressed through the
    // driver. It is shared by all slots, so the map's handler has to ignore it while another
    // screen is up.
    interface::TeamCharacterDisplay::OnPress()(slot);
    EXPECT_EQ(Fighter(), Heroes()[0]);
}

TEST_F(StoryMap, ATeamHeroTheCatalogueLacksIsLoggedAndTheMapStillWorks) {
    // Identifier 9999 is not in the catalogue. The slot for it remains without a sprite, and the
    // valid hero next to it must be set up all the same.
    Open(*Story().StoryChapterTemplates().front(), {9999, Heroes()[1]}, {1, 1});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "9999"));
    EXPECT_FALSE(Slot(0).CharacterSprite().has_value());
    EXPECT_EQ(Slot(1).LinkedCharacter()->Identifier(), Heroes()[1]);
    EXPECT_EQ(Fighter(), 9999) << "the first living member still fights";
    EXPECT_TRUE(Screen().battleButton->interactable());
    ASSERT_TRUE(driver.Press(Slot(1).gameObject()).Ok());
    EXPECT_EQ(Fighter(), Heroes()[1]);
}

// --- Heal and revive ---------------------------------------------------------------------------

struct CapsuleCase {
    const char* name;
    float health;        // of the second member, whose bar or slot is pressed
    bool bySlot;         // the slot instead of the bar
    int heals, revives;  // capsules held
    const char* dialog;  // opened, or "" for none
    const char* placement;
    float healthAfter;  // once the question is accepted
};

class StoryMapCapsules : public StoryMap, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(StoryMapCapsules, OfferWhatTheMemberNeedsAndSpendOneCapsuleOnAccept) {
    const CapsuleCase& c = GetParam();
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    Record().lifeCapsules = c.heals;
    Record().plutoniumCapsules = c.revives;
    // Only the second member varies. The two around it are at full health, so a dialog can come
    // from that member alone and there is a default fighter to return to.
    Open(chapter, {1, c.health, 1});
    // A fighter other than the default, which a heal or revive puts back.
    ASSERT_TRUE(driver.Press(Slot(2).gameObject()).Ok());
    // Opening the map and choosing the fighter may have saved already; from here on only the saves
    // caused by the capsule count.
    saves.clear();

    ASSERT_TRUE(driver.Press(c.bySlot ? Slot(1).gameObject() : Bar(1).gameObject()).Ok());
    EXPECT_EQ(Fighter(), Heroes()[2]) << "neither a bar nor a dead member's slot picks the fighter";
    const std::string dialog = c.dialog;
    // All three kinds are counted, so a wrong dialog opening beside the right one, or one opening
    // where none is due, is caught.
    for (const char* type : {"HealPopup", "RevivePopup", "NoItemsPopup"})
        EXPECT_EQ(OpenDialogs(type), dialog == type ? 1 : 0) << type;
    if (dialog.empty()) return;
    if (dialog == "NoItemsPopup") {
        auto* offer = ui::PopupManager::Instance()->GetPopup<interface::NoItemsPopup>();
        // The placement tells the offer which capsule is lacking, heal or revive, and the caption
        // has to match it. Nothing has been spent at this point, so nothing may be saved.
        EXPECT_EQ(offer->RewardId(), c.placement);
        EXPECT_EQ(offer->CaptionText(), core::Localization::GetString(std::string(c.placement) == "heal"
                                                                          ? "Popup.NoHealthCapsules.Caption"
                                                                          : "Popup.NoPuCapsules.Caption"));
        EXPECT_TRUE(saves.empty());
        return;
    }
    ASSERT_TRUE(driver.Press("@" + dialog + "/Panel/AcceptButton").Ok());
    // Accepting takes one capsule of the matching kind and leaves the other kind alone.
    EXPECT_FLOAT_EQ(Story().PlayerTeam()[1].HealthRatio(), c.healthAfter);
    EXPECT_EQ(Record().lifeCapsules, dialog == "HealPopup" ? c.heals - 1 : c.heals);
    EXPECT_EQ(Record().plutoniumCapsules, dialog == "RevivePopup" ? c.revives - 1 : c.revives);
    // One save for the whole exchange, already holding the new health, so a game ended right after
    // it cannot have lost the capsule without the healing.
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_EQ(saves.back().currentChapterTeam.memberHealthRatios.size(), 3u);
    EXPECT_FLOAT_EQ(saves.back().currentChapterTeam.memberHealthRatios[1], c.healthAfter);
    EXPECT_FLOAT_EQ(Bar(1).FillRatio(), c.healthAfter) << "the map is rebuilt";
    EXPECT_EQ(Fighter(), Heroes()[0]) << "the default fighter is chosen again";
    EXPECT_EQ(Toggled(), (std::vector<bool>{true, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Members, StoryMapCapsules,
    ::testing::Values(
        CapsuleCase{"FullHealth", 1, false, 1, 1, "", "", 1},
        CapsuleCase{"JustBelowFullCountsAsFull", 0.99995f, false, 1, 1, "", "", 0.99995f},
        CapsuleCase{"WoundedIsHealedToFullAtMost", 0.7f, false, 2, 0, "HealPopup", "", 1},
        CapsuleCase{"BadlyWoundedGainsHalf", 0.2f, false, 1, 0, "HealPopup", "", 0.7f},
        CapsuleCase{"WoundedWithoutHealCapsules", 0.7f, false, 0, 3, "NoItemsPopup", "heal", 0.7f},
        CapsuleCase{"DeadIsRevivedAtHalf", 0, false, 4, 1, "RevivePopup", "", 0.5f},
        CapsuleCase{"DeadWithoutReviveCapsules", 0, false, 4, 0, "NoItemsPopup", "revive", 0},
        CapsuleCase{"DeadMembersSlotOffersTheRevive", 0, true, 0, 1, "RevivePopup", "", 0.5f},
        CapsuleCase{"DeadMembersSlotWithoutCapsules", 0, true, 1, 0, "NoItemsPopup", "revive", 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct RecheckCase {
    const char* name;
    float health;
    const char* dialog;
};

class StoryMapCapsuleRecheck : public StoryMap, public ::testing::WithParamInterface<RecheckCase> {};

TEST_P(StoryMapCapsuleRecheck, ACapsuleSpentWhileTheQuestionIsOpenIsNotSpentAgain) {
    Record().lifeCapsules = 1;
    Record().plutoniumCapsules = 1;
    Open(*Story().StoryChapterTemplates().front(), {1, GetParam().health, 1});
    ASSERT_TRUE(driver.Press(Bar(1).gameObject()).Ok());
    // The question opened while a capsule was there. The count must be looked at again on accept,
    // or it would drop to -1 and the member would be healed for nothing.
    ASSERT_EQ(OpenDialogs(GetParam().dialog), 1);
    // Spent meanwhile, elsewhere.
    Record().lifeCapsules = 0;
    Record().plutoniumCapsules = 0;
    saves.clear();
    ASSERT_TRUE(driver.Press(std::string("@") + GetParam().dialog + "/Panel/AcceptButton").Ok());
    EXPECT_EQ(Record().lifeCapsules, 0);
    EXPECT_EQ(Record().plutoniumCapsules, 0);
    EXPECT_FLOAT_EQ(Story().PlayerTeam()[1].HealthRatio(), GetParam().health);
    EXPECT_TRUE(saves.empty());
    // The refusal leaves a trace: a warning, while the record, the member's health and the saves
    // stay as they were.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "capsule"));
}

INSTANTIATE_TEST_SUITE_P(Questions, StoryMapCapsuleRecheck,
                         ::testing::Values(RecheckCase{"Heal", 0.4f, "HealPopup"},
                                           RecheckCase{"Revive", 0, "RevivePopup"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(StoryMap, BarPressesCountOnlyWhileTheMapIsShown) {
    // A capsule is held and the member is wounded, so the hidden map is the one thing that can
    // keep the heal dialog from opening.
    Record().lifeCapsules = 1;
    Open(*Story().StoryChapterTemplates().front(), {1, 0.3f, 1});
    ui::ScreenManager::Instance()->SwitchToScreen(1);
    Settle();
    // A bar's event passes the hero's identifier, where a slot's passes the slot itself.
    interface::TeamCharacterHealthBar::OnPress()(Heroes()[1]);
    EXPECT_EQ(OpenDialogs("HealPopup"), 0);
}

// --- Reward nodes ------------------------------------------------------------------------------

TEST_F(StoryMap, ARewardNodeIsCollectedInTheSaveThatGrantsItsReward) {
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    core::StoryRewardNode& node = *RewardNodes(chapter).front();
    ASSERT_FALSE(node.PreviousNodes().empty());
    // One won predecessor makes the reward reachable. It is marked before Open, which fixes
    // whether the button can be pressed when it builds the map.
    Record().AddTraversedStoryNode(node.PreviousNodes().front().Get()->Identifier());
    const std::int32_t gems = Record().gems;
    Open(chapter);
    StoryRewardButton* button = RewardButton(node.Identifier());
    ASSERT_NE(button, nullptr);
    // Saves from opening the map are dropped, so the empty list after the press shows that the
    // press saved nothing.
    saves.clear();

    ASSERT_TRUE(driver.Press(button->gameObject()).Ok());
    EXPECT_EQ(OpenDialogs("RewardObtainedPopup"), 1);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "hidden once pressed";
    // A game that ends now must find the node still to collect, since the reward is not given yet.
    EXPECT_TRUE(saves.empty());
    EXPECT_FALSE(Record().IsStoryRewardCollected(node.Identifier()));

    ASSERT_TRUE(driver.Press("@RewardObtainedPopup/Panel/AcceptButton").Ok());
    // Gems and the collected mark arrive in the same record. With two saves, a game ended between
    // them could give the reward twice or lose it.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves.back().IsStoryRewardCollected(node.Identifier()));
    EXPECT_EQ(saves.back().gems, gems + node.RewardSet().GemCount());

    // Rebuilt from the record, the map no longer has a button for the node; until now the button
    // was merely hidden.
    Screen().UpdateFromStoryModeManager();
    engine.Step(Frame);
    EXPECT_EQ(RewardButton(node.Identifier()), nullptr) << "collected once";
}

TEST_F(StoryMap, ARewardNodeWithoutATraversedPredecessorTakesNoPress) {
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    core::StoryRewardNode& node = *RewardNodes(chapter).front();
    // Opened on a new record, where no combat is won. The button is there to be seen, but the
    // press is refused and no dialog opens.
    Open(chapter);
    StoryRewardButton* button = RewardButton(node.Identifier());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(driver.Press(button->gameObject()).Ok());
    EXPECT_EQ(OpenDialogs("RewardObtainedPopup"), 0);
}

// --- The chapter's end -------------------------------------------------------------------------

struct EndCase {
    const char* name;
    std::vector<float> healths;
    int wonBeforeTheFinal;  // combats traversed besides the final one; -1: the final is not won
    bool completedBefore;   // a replay
    const char* title;
    bool rewarded;
};

class StoryMapEnd : public StoryMap, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StoryMapEnd, EndsTheChapterOnceWithItsDialogAndReward) {
    const EndCase& c = GetParam();
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    const std::vector<core::StoryCombatNode*> combats = chapter.StoryCombatNodes();
    // Counts the combats actually marked, with the final one included, so that the expected ratio
    // below follows the record and not the number asked for in the case.
    int won = 0;
    if (c.wonBeforeTheFinal >= 0) {
        for (core::StoryCombatNode* combat : combats)
            if (!combat->IsFinal() && won < c.wonBeforeTheFinal) {
                Record().AddTraversedStoryNode(combat->Identifier());
                ++won;
            }
        Record().AddTraversedStoryNode(FinalNode(chapter).Identifier());
        ++won;
    }
    // A completion from an earlier run with a ratio of 0.25, which the replay must leave as it is
    // although more combats are won this time.
    if (c.completedBefore) Record().chapterProgresses.emplace_back(chapter.Identifier(), true, 0.25f);
    // A full copy from before the map opens, as the base for what the reward adds or, on a defeat
    // or replay, for proving that nothing changed.
    const core::PersistentData before = Record();
    const core::RewardSet& reward = chapter.partialFinalReward;

    Open(chapter, c.healths);
    utility::EventRecorder<> ended(Screen().OnCurrentStoryChapterEnd);
    EXPECT_EQ(OpenDialogs("MessageBoxPopup"), 1) << "one end dialog, whatever else holds";
    EXPECT_EQ(TopMessageTitle(), c.title);
    EXPECT_EQ(driver.TextOf("@MessageBoxPopup/Panel/Button/Label"), "Continue");
    // The end was noticed while opening; only what follows the Continue button belongs to the
    // check.
    saves.clear();
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button").Ok());
    Settle();
    // With a reward the end has two steps: Continue opens the reward dialog, and accepting that
    // one raises the end event. Without a reward Continue alone raises it. Either way it must come
    // exactly once, with no dialog left open.
    if (c.rewarded) {
        EXPECT_EQ(ended.Count(), 0u) << "the reward comes first";
        ASSERT_EQ(OpenDialogs("RewardObtainedPopup"), 1);
        ASSERT_TRUE(driver.Press("@RewardObtainedPopup/Panel/AcceptButton").Ok());
        Settle();
    }
    EXPECT_EQ(OpenDialogs("RewardObtainedPopup"), 0);
    EXPECT_EQ(OpenDialogs("MessageBoxPopup"), 0);
    EXPECT_EQ(ended.Count(), 1u);

    if (c.rewarded) {
        EXPECT_EQ(Record().gems, before.gems + reward.GemCount());
        EXPECT_EQ(Record().lifeCapsules, before.lifeCapsules + reward.LifeCapsuleCount());
        // The menu's own end of the chapter may save after it (a team that is down goes home).
        ASSERT_FALSE(saves.empty());
        EXPECT_TRUE(saves.front().IsChapterCompleted(chapter.Identifier()))
            << "the grant and the completion go in one save";
        EXPECT_EQ(saves.front().gems, before.gems + reward.GemCount());
        // The share of all combats in the chapter that were won: three besides the final one make
        // 4 divided by their number.
        EXPECT_FLOAT_EQ(saves.front().ChapterCompletionRatio(chapter.Identifier()),
                        static_cast<float>(won) / static_cast<float>(combats.size()));
    } else {
        EXPECT_EQ(Record().gems, before.gems);
        EXPECT_EQ(Record().lifeCapsules, before.lifeCapsules);
        EXPECT_EQ(Record().chapterProgresses, before.chapterProgresses) << "the stored completion stays";
    }
}

// A won final combat decides over the team's state, so a team that is down still completes the
// chapter and is not shown as defeated. The final combat alone is enough for completion. A replay
// has its own title and earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Ends, StoryMapEnd,
    ::testing::Values(EndCase{"Defeat", {0, 0, 0}, -1, false, "Team defeated", false},
                      EndCase{"FirstCompletion", {1, 0.5f, 0}, 3, false, "Chapter complete!", true},
                      EndCase{
                          "FirstCompletionOfTheFinalAlone", {1, 1, 1}, 0, false, "Chapter complete!", true},
                      EndCase{"Replay", {1, 1, 1}, 2, true, "Chapter cleared again", false},
                      EndCase{"CompletedByATeamThatIsDown", {0, 0, 0}, 1, false, "Chapter complete!", true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(StoryMap, NoEndDialogWhileTheTeamCanFightAndTheFinalIsNotWon) {
    // One member at 0.01 is as close to defeat as the case needs: hardly alive, but able to fight,
    // so the chapter goes on.
    Open(*Story().StoryChapterTemplates().front(), {0, 0, 0.01f});
    EXPECT_EQ(OpenDialogs("MessageBoxPopup"), 0);
}

TEST_F(StoryMap, ARebuildWhileTheEndIsShownOpensNoSecondDialogAndGrantsOnce) {
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    Record().AddTraversedStoryNode(FinalNode(chapter).Identifier());
    const std::int32_t gems = Record().gems;
    Open(chapter);
    utility::EventRecorder<> ended(Screen().OnCurrentStoryChapterEnd);
    // The same two calls Open makes, repeated while the end dialog waits. The condition for the
    // end still holds, so the screen has to remember that it has already reacted.
    Screen().UpdateFromStoryModeManager();
    Screen().ResetSelectionStatus();
    EXPECT_EQ(OpenDialogs("MessageBoxPopup"), 1);
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button").Ok());
    Settle();
    // The second risky moment: the message is closed and the reward not yet accepted, and the
    // final combat still counts as won. Neither another message nor a second grant may come of it.
    Screen().UpdateFromStoryModeManager();  // the reward dialog is open
    EXPECT_EQ(OpenDialogs("MessageBoxPopup"), 0);
    ASSERT_TRUE(driver.Press("@RewardObtainedPopup/Panel/AcceptButton").Ok());
    Settle();
    EXPECT_EQ(Record().gems, gems + chapter.partialFinalReward.GemCount());
    EXPECT_EQ(ended.Count(), 1u);
}

TEST_F(StoryMap, AHealWhileTheEndIsShownRebuildsWithoutASecondEndOrReward) {
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    Record().AddTraversedStoryNode(FinalNode(chapter).Identifier());
    Record().lifeCapsules = 1;
    const std::int32_t gems = Record().gems;
    Open(chapter, {1, 0.3f, 1});
    utility::EventRecorder<> ended(Screen().OnCurrentStoryChapterEnd);
    ASSERT_EQ(OpenDialogs("MessageBoxPopup"), 1);
    // Asked for directly, because the end dialog lies over the map and its bars. Accepting the
    // heal rebuilds the map, and that rebuild sees the finished chapter again.
    Screen().ShowHealDialog(Heroes()[1]);
    ASSERT_TRUE(driver.Press("@HealPopup/Panel/AcceptButton").Ok());
    // The heal itself works as usual under the end dialog: 0.3 and half of full health make 0.8.
    EXPECT_FLOAT_EQ(Story().PlayerTeam()[1].HealthRatio(), 0.8f);
    EXPECT_EQ(OpenDialogs("MessageBoxPopup"), 1) << "the rebuild after the heal opens no other";
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button").Ok());
    Settle();
    ASSERT_TRUE(driver.Press("@RewardObtainedPopup/Panel/AcceptButton").Ok());
    Settle();
    EXPECT_EQ(OpenDialogs("RewardObtainedPopup"), 0);
    EXPECT_EQ(Record().gems, gems + chapter.partialFinalReward.GemCount());
    EXPECT_EQ(ended.Count(), 1u);
}

TEST_F(StoryMap, TheCompletionRatioIsTakenWhenTheEndIsSeen) {
    core::StoryChapter& chapter = *Story().StoryChapterTemplates().front();
    const std::vector<core::StoryCombatNode*> combats = chapter.StoryCombatNodes();
    // Two combats are won, the opening and the final one, which gives the 2 in the expected ratio.
    Record().AddTraversedStoryNode(combats[0]->Identifier());
    Record().AddTraversedStoryNode(FinalNode(chapter).Identifier());
    Open(chapter);
    // What the menu does when a chapter ends, before the reward dialog has closed.
    Record().currentChapterTraversedNodes.clear();
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button").Ok());
    Settle();
    ASSERT_TRUE(driver.Press("@RewardObtainedPopup/Panel/AcceptButton").Ok());
    // The record's list of won combats was empty by the time the reward was granted. A ratio
    // worked out then would be 0; the right one was taken while the list was still full.
    EXPECT_FLOAT_EQ(Record().ChapterCompletionRatio(chapter.Identifier()),
                    2.0f / static_cast<float>(combats.size()));
}

// --- Heroes the catalogue does not hold --------------------------------------------------------

class StoryMapUnknownOpponent : public StoryMap {
protected:
    static constexpr const char* TemplateName = "StoryChapter90";
    // Runs after the base has loaded the menu, so the catalogue is there to supply a known hero
    // for the second node.
    StoryMapUnknownOpponent() {
        auto chapter = std::make_shared<core::StoryChapterTemplate>();
        // A chapter of two combats: the opening one against a hero the catalogue lacks, then the
        // final one against a known hero. The broken node comes first, so the map has to choose it
        // by default.
        chapter->identifier = 90;
        core::StoryChapterTemplate::Node unknown;
        unknown.identifier = 1;
        unknown.enemyIdentifier = 9999;
        core::StoryChapterTemplate::Node known;
        known.identifier = 2;
        known.enemyIdentifier = Heroes().front();
        known.previousNodes = {1};
        known.isFinal = true;
        chapter->storyNodes = {unknown, known};
        // The lambda holds the chapter through its shared pointer, which keeps it alive as long as
        // the registry can build from it.
        engine::TemplateRegistry::Register(TemplateName,
                                           [chapter](engine::GameObject& root) { chapter->Build(root); });
    }
    // The registry is shared between tests, so the name has to be taken out again. This runs
    // before the base destructor shuts the engine down.
    ~StoryMapUnknownOpponent() override { engine::TemplateRegistry::Remove(TemplateName); }
};

TEST_F(StoryMapUnknownOpponent, IsLoggedAndShownWithoutAPortraitOnAMapThatStillWorks) {
    // Adds the registered template to the running story manager, as the menu was loaded before the
    // name existed.
    core::StoryChapter* chapter = Story().AddStoryChapterTemplate(TemplateName);
    ASSERT_NE(chapter, nullptr);
    Open(*chapter);
    ASSERT_EQ(CombatButtons().size(), 2u);
    // Only the unknown opponent lacks its portrait. The buttons come in chapter order, so index 0
    // is that node and index 1 the known hero.
    EXPECT_FALSE(CombatButtons()[0]->Portrait().has_value());
    EXPECT_TRUE(CombatButtons()[1]->Portrait().has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "9999"));
    // The combat can still be chosen and fought: a missing portrait must not lock the way to the
    // rest of the chapter.
    EXPECT_TRUE(CombatButtons()[0]->Selected());
    EXPECT_TRUE(Screen().battleButton->interactable());
}

}  // namespace
