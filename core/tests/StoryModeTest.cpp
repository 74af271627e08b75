/*
 * Exercises story mode: which nodes of a chapter can be chosen, when a fight may start, and what a
 * request hands to the fight preparation. Two chapters are built from plain data, registered in
 * the engine's template registry and then added to the manager by name, so registration has to
 * come first. Tests steer reachability through the traversed node list in the player record,
 * choose a chapter, a team and a node, and then request a fight. Results are read back from the
 * success and fail events, the fight object and the node pointers. A last test without the fixture
 * checks that results of a fight preparation reach both the story and the survival manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modes/StoryChapter.h"
#include "core/modes/StoryChapterTemplate.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryRewardNode.h"
#include "platform/engine/Scene.h"
#include "testsupport/core/FightTestHub.h"
#include "utility/EventRecorder.h"

namespace {

using core::StoryChapter;
using core::StoryChapterTemplate;
using core::StoryModeManager;
using Kind = StoryChapterTemplate::NodeKind;

// An empty list of predecessors makes a node reachable from the start, as node 11 is in both
// chapters.
StoryChapterTemplate::Node Combat(int id, std::vector<int> previous, int enemy, int level,
                                  bool final = false) {
    StoryChapterTemplate::Node node;
    node.kind = Kind::Combat;
    node.identifier = id;
    node.previousNodes = std::move(previous);
    node.enemyIdentifier = enemy;
    node.enemyLevel = level;
    node.isFinal = final;
    return node;
}

StoryChapterTemplate::Node Reward(int id, std::vector<int> previous) {
    StoryChapterTemplate::Node node;
    node.kind = Kind::Reward;
    node.identifier = id;
    node.previousNodes = std::move(previous);
    node.rewardSet.gemCount = 25;
    return node;
}

//   11 ─┬─ 12 (reward) ── 13 ─┐
//       └──────────────── 14 ─┴─ 15 (final)
StoryChapterTemplate ChapterOne() {
    StoryChapterTemplate chapter;
    chapter.identifier = 1;
    chapter.stageIdentifier = 2;
    chapter.perCombatExperience = 40;
    chapter.perCombatReward.gemCount = 5;
    // The order of the predecessors counts: a test reads the second one of node 15 and expects
    // node 14.
    chapter.storyNodes = {Combat(11, {}, 2, 1), Reward(12, {11}), Combat(13, {12}, 3, 3),
                          Combat(14, {11}, 4, 2), Combat(15, {13, 14}, 5, 3, true)};
    return chapter;
}

StoryChapterTemplate ChapterTwo() {
    StoryChapterTemplate chapter;
    chapter.identifier = 2;
    chapter.stageIdentifier = 3;
    // Identifier 11 is used in chapter one too, so a check by number alone would mix the two nodes
    // up. Identifier 22 exists only here, which shows that a lookup goes to the current chapter.
    chapter.storyNodes = {Combat(11, {}, 3, 0), Combat(22, {11}, 4, 1, true)};
    return chapter;
}

class StoryMode : public ::testing::Test {
protected:
    StoryMode() {
        // The builder captures the chapter by value because the registry keeps it beyond this
        // loop, whose list of temporaries ends with the loop. The name must be registered before
        // it is added, since an unknown name yields null and an error in the log.
        for (const StoryChapterTemplate& chapter : {ChapterOne(), ChapterTwo()}) {
            names.push_back(chapter.TemplateName());
            engine::TemplateRegistry::Register(chapter.TemplateName(),
                                               [chapter](engine::GameObject& root) { chapter.Build(root); });
            story.AddStoryChapterTemplate(chapter.TemplateName());
        }
    }
    ~StoryMode() override {
        // The registry is reached through static functions and outlives the fixture, so the names
        // are taken out for the next test to register them again.
        for (const std::string& name : names) engine::TemplateRegistry::Remove(name);
    }

    StoryChapter& Chapter(int index) {
        // A wrong index throws: at() checks the range, and a negative index becomes a huge one
        // through the cast.
        return *story.StoryChapterTemplates().at(static_cast<std::size_t>(index));
    }
    core::StoryCombatNode& CombatNode(int chapterIndex, int id) {
        // The cast result is dereferenced unchecked, so id must name a combat node. For the reward
        // node 12 the cast gives null.
        return *dynamic_cast<core::StoryCombatNode*>(Chapter(chapterIndex).GetNode(id));
    }
    // Chapter one with a team of three and hero 1 selected.
    void Ready() {
        story.InitializeStoryChapter(Chapter(0));
        story.PlayerTeam().InitializeMembers(std::vector<int>{1, 17, 19});
        // Selecting comes after the members are set, because replacing the members clears the
        // selection. No combat node is chosen here; the tests do that themselves.
        story.PlayerTeam().SelectMemberWithIdentifier(1);
    }
    // Replaces the whole list instead of adding to it, so callers pass the complete history and an
    // empty list starts over.
    void Traverse(std::vector<int> nodes) { hub.Record().currentChapterTraversedNodes = std::move(nodes); }

    fighttest::TestHub hub;
    // Declared after the hub it points into and before the recorders that subscribe to its events,
    // since members are initialized in this order.
    StoryModeManager& story = *hub.story;
    std::vector<std::string> names;
    utility::EventRecorder<> successes{story.OnFightRequestSuccess};
    utility::EventRecorder<std::string> failures{story.OnFightRequestFail};
};

TEST_F(StoryMode, ChapterTemplatesAreHeldInOrderAsData) {
    const std::vector<StoryChapter*> chapters = story.StoryChapterTemplates();
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0]->Identifier(), 1);
    EXPECT_EQ(chapters[1]->Identifier(), 2);
    EXPECT_EQ(chapters[0]->TemplateName(), "StoryChapter01");
    EXPECT_FALSE(chapters[0]->gameObject().activeInHierarchy()) << "templates do not take part in the scene";
    // Four of the five nodes: the reward node 12 is not counted.
    EXPECT_EQ(chapters[0]->StoryCombatNodes().size(), 4u);
    const auto* reward = dynamic_cast<core::StoryRewardNode*>(chapters[0]->GetNode(12));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RewardSet().gemCount, 25);
    ASSERT_EQ(CombatNode(0, 15).PreviousNodes().size(), 2u);
    // Compares addresses, so the reference has to lead to the node object of this very chapter,
    // not to an equal copy.
    EXPECT_EQ(CombatNode(0, 15).PreviousNodes()[1].Get(), &CombatNode(0, 14));
    EXPECT_EQ(CombatNode(0, 15).Chapter(), chapters[0]);

    // An unknown name is no exception: the call returns null, logs the name and leaves the list at
    // two chapters.
    EXPECT_EQ(story.AddStoryChapterTemplate("NoSuchChapter"), nullptr);
    EXPECT_TRUE(hub.log.Contains(engine::LogType::Error, "NoSuchChapter"));
    EXPECT_EQ(story.StoryChapterTemplates().size(), 2u);
}

TEST_F(StoryMode, ANodeIsSelectableOnceAPredecessorIsTraversed) {
    story.InitializeStoryChapter(Chapter(0));
    struct Case {
        std::vector<int> traversed;
        std::vector<int> selectable;
        int firstAvailable;
    };
    // The last column is the first selectable node that is not yet traversed, or -1 when none is
    // left. With 11 and 12 traversed, 11, 13 and 14 are selectable; 11 is already won, so 13 comes
    // first.
    const std::vector<Case> cases = {
        {{}, {11}, 11},
        {{11}, {11, 14}, 14},  // 13 waits for the reward node 12
        {{11, 12}, {11, 13, 14}, 13},
        {{11, 12, 13, 14}, {11, 13, 14, 15}, 15},
        {{11, 12, 13, 14, 15}, {11, 13, 14, 15}, -1},  // a won combat stays selectable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.traversed));
        Traverse(c.traversed);
        std::vector<int> selectable;
        // Node 12 is probed because a reward node is not selectable as a combat even when it is
        // reachable, and 99 because an unknown identifier must simply answer false.
        for (const int id : {11, 12, 13, 14, 15, 99})
            if (story.IsCombatNodeSelectable(id)) selectable.push_back(id);
        EXPECT_EQ(selectable, c.selectable);
        EXPECT_EQ(story.FirstAvailableCombatNodeIdentifier(), c.firstAvailable);
        // Completion hangs on the final node 15, so only the last row expects true; having 11 to
        // 14 behind you is not enough.
        EXPECT_EQ(story.IsChapterCompleted(),
                  std::find(c.traversed.begin(), c.traversed.end(), 15) != c.traversed.end());
    }
}

TEST_F(StoryMode, AFightIsAvailableOnlyForAReachableNodeOfThisChapter) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool available;
    };
    // After a chapter change the manager still holds the old chapter's node, which is why that
    // case is unavailable. The dead fighter stays available because health is not part of this
    // question; RequestFight is where a defeated team is turned away.
    const std::vector<Case> cases = {
        {"ready at the start", [] {}, true},
        {"no fighter", [&] { story.PlayerTeam().SelectMemberWithIdentifier(99); }, false},
        {"no node", [&] { story.currentCombatNode.Reset(); }, false},
        {"node not reached", [&] { story.InitializeStoryCombat(13); }, false},
        {"node reached",
         [&] {
             Traverse({11, 12});
             story.InitializeStoryCombat(13);
         },
         true},
        // Chapter two also has a node 11, without predecessors.
        {"another chapter's node", [&] { story.InitializeStoryCombat(CombatNode(1, 11)); }, false},
        {"the chapter changed", [&] { story.InitializeStoryChapter(Chapter(1)); }, false},
        {"the fighter is dead (not looked at)", [&] { story.PlayerTeam()[0].SetHealthRatio(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is shared by all cases, so each one first restores chapter, team, history
        // and node 11 and then changes one thing. Clearing the history matters after the case that
        // leaves 11 and 12 traversed.
        Ready();
        Traverse({});
        story.InitializeStoryCombat(11);
        c.set();
        EXPECT_EQ(story.IsFightAvailable(), c.available);
    }
}

TEST_F(StoryMode, ARefusedRequestRaisesOneFailAndRequestsNothing) {
    // With everything loaded, a missing asset cannot be the cause of a refusal.
    hub.MarkEverythingLoaded();
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no team chosen yet", [&] { story.PlayerTeam().InitializeMembers(std::vector<int>{}); },
         "The current team is already defeated."},
        {"all dead",
         [&] {
             story.PlayerTeam().SetMemberHealths(std::vector<float>{0, 0, 0});
         },
         "The current team is already defeated."},
        {"no node", [&] { story.currentCombatNode.Reset(); }, "A valid battle is not selected."},
        {"node out of reach", [&] { story.InitializeStoryCombat(15); }, "A valid battle is not selected."},
    };
    // Listens on the fight itself, to show that a refused request does not even get as far as a
    // finished preparation.
    utility::EventRecorder<> prepared(hub.fight->OnFightPreparationReady);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ready();
        story.InitializeStoryCombat(11);
        c.set();
        // Only the failures are reset, so the count of one belongs to this request. The other two
        // recorders run on, and their zeros cover the earlier cases as well.
        failures.Reset();
        story.RequestFight();
        ASSERT_EQ(failures.Count(), 1u);
        EXPECT_EQ(std::get<0>(failures.Last()), c.message);
        EXPECT_EQ(prepared.Count(), 0u);
        EXPECT_EQ(successes.Count(), 0u);
    }
}

TEST_F(StoryMode, TheFoeFightsAtItsLevelRaisedByPrestigeAndThePlayerAtItsOwn) {
    hub.MarkEverythingLoaded();
    hub.Record().UnlockCharacter(1, 0);
    hub.Record().GetCharacterData(1)->level = 2;
    struct Case {
        int node, prestige, foeLevel;
    };
    // The foe's level is the node's level plus the prestige, capped at 5. Node 13 has level 3, so
    // prestige 4 gives 7 and is cut to 5; node 14 has level 2, so prestige 2 gives 4.
    for (const Case c : {Case{13, 4, 5}, Case{13, 0, 3}, Case{11, 1, 2}, Case{14, 2, 4}, Case{11, 20, 5}}) {
        SCOPED_TRACE(::testing::Message() << "node " << c.node << " prestige " << c.prestige);
        Ready();
        // With 11 and 12 traversed, the three nodes of the table, 11, 13 and 14, can all be
        // fought.
        Traverse({11, 12});
        hub.Record().prestige = c.prestige;
        story.InitializeStoryCombat(c.node);
        hub.fight->SetPlayerCustomLevel(5);  // left over from elsewhere: the story resets it
        story.RequestFight();
        EXPECT_EQ(hub.fight->FoeEffectiveLevel(), c.foeLevel);
        EXPECT_EQ(hub.fight->PlayerEffectiveLevel(), 2);
    }
}

TEST_F(StoryMode, ARequestFightsTheSelectedMemberAgainstTheNodesEnemyOnTheChaptersStage) {
    hub.MarkAllHeroesLoaded();
    // Only the chapter's stage, 2, is marked loaded, and its pointer is kept to compare identity
    // with the stage the fight ends up with.
    const auto stage = hub.MarkStageLoaded(2);
    Ready();
    // Picks the second member, so that fighting with the first one by team order would be noticed.
    story.PlayerTeam().SelectMemberWithIdentifier(17);
    Traverse({11});
    story.InitializeStoryCombat(14);
    story.RequestFight();
    ASSERT_EQ(successes.Count(), 1u);
    EXPECT_EQ(failures.Count(), 0u);
    EXPECT_EQ(story.CombatIndex(), 1);
    EXPECT_EQ(hub.fight->PlayerGameCharacter()->Identifier(), 17);
    EXPECT_EQ(hub.fight->FoeGameCharacter()->Identifier(), 4);
    EXPECT_EQ(hub.fight->stageDefinition, stage);
    EXPECT_EQ(story.PerCombatExperience(), 40);
    EXPECT_EQ(story.PerCombatReward().gemCount, 5);
}

TEST_F(StoryMode, ChoosingAChapterOrANodeByIdentifier) {
    Ready();
    // A value other than 0 makes it visible whether choosing a chapter resets the index.
    story.combatIndex = 3;
    story.InitializeStoryCombat(11);
    story.InitializeStoryChapter(7);  // no such chapter
    EXPECT_EQ(story.CurrentStoryChapterTemplate(), &Chapter(0));
    EXPECT_EQ(story.CombatIndex(), 3);
    // Neither identifier names a combat node of the chapter, so both calls leave the current node
    // as it was.
    story.InitializeStoryCombat(12);  // a reward node
    story.InitializeStoryCombat(99);
    EXPECT_EQ(story.CurrentCombatNode(), &CombatNode(0, 11));

    // A known chapter resets the index from 3 to 0 but leaves the node pointer alone, so until a
    // new node is chosen it still points into chapter one.
    story.InitializeStoryChapter(2);
    EXPECT_EQ(story.CurrentStoryChapterTemplate(), &Chapter(1));
    EXPECT_EQ(story.CombatIndex(), 0);
    EXPECT_EQ(story.CurrentCombatNode(), &CombatNode(0, 11)) << "the map chooses a node of the new chapter";
    story.InitializeStoryCombat(22);
    EXPECT_EQ(story.CurrentCombatNode(), &CombatNode(1, 22));
}

TEST_F(StoryMode, TheTeamIsRestoredFromTheRecord) {
    core::PersistentStoryModeTeam saved;
    saved.memberIdentifiers = {4, 7, 9};
    // Hero 4 is restored dead, so the first living member is hero 7 at 0.4. Once the other two are
    // set to 0 as well, the answer is -1.
    saved.memberHealthRatios = {0.0f, 0.4f, 1.0f};
    story.InitializeTeamFromSaveData(saved);
    EXPECT_EQ(story.PlayerTeam().ConvertToPersistentData(), saved);
    EXPECT_EQ(story.FirstAliveCharacterIdentifier(), 7);
    story.PlayerTeam()[1].SetHealthRatio(0.0f);
    story.PlayerTeam()[2].SetHealthRatio(0.0f);
    EXPECT_EQ(story.FirstAliveCharacterIdentifier(), -1);
}

TEST(StoryAndSurvivalRelay, EveryPreparationReachesBothModes) {
    fighttest::TestHub hub;
    hub.MarkEverythingLoaded();
    utility::EventRecorder<> storyReady(hub.story->OnFightRequestSuccess);
    utility::EventRecorder<std::string> storyFailed(hub.story->OnFightRequestFail);
    utility::EventRecorder<> survivalReady(hub.survival->OnFightRequestSuccess);
    utility::EventRecorder<std::string> survivalFailed(hub.survival->OnFightRequestFail);

    // Started on the fight directly, not through a mode. Both managers still report success, and
    // the story's combat index rises to 1 although the story requested nothing.
    hub.fight->RequestFight(1, 2, 1);  // a versus fight
    EXPECT_EQ(storyReady.Count(), 1u);
    EXPECT_EQ(survivalReady.Count(), 1u);
    EXPECT_EQ(hub.story->CombatIndex(), 1);

    // Without energy the fight refuses, and each mode passes the same message on exactly once.
    hub.Record().currentEnergy = 0;
    hub.fight->RequestFight(1, 2, 1);
    ASSERT_EQ(storyFailed.Count(), 1u);
    ASSERT_EQ(survivalFailed.Count(), 1u);
    EXPECT_EQ(std::get<0>(storyFailed.Last()), "Insufficient energy");
    EXPECT_EQ(std::get<0>(survivalFailed.Last()), "Insufficient energy");
}

}  // namespace
