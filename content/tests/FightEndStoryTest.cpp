/*
 * Checks what the end of a story fight writes to the team, the persistent record and the story
 * dialog. StoryEndScene prepares a small chapter with one combat node and a team of three before
 * the fight starts. The parameterized test then ends the fight with given life totals and compares
 * experience, health ratios and the cleared node with each case's expectations. Two further tests
 * cover a node that is already recorded, and a fight that ends by a knock-out and the passing of
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tests/FightEndSupport.h"
#include "core/model/GameTeamMember.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryCombatNode.h"
#include "fight/results/StoryModeEndPopup.h"

namespace {

using endtest::EndScene;
using endtest::Fighter;
using endtest::Foe;
using endtest::Third;
using fight::StoryModeEndPopup;

// Identifies the chapter's single combat node, and is the value looked for among the record's
// traversed nodes.
constexpr int Node = 204;

// A story fight of hero 7 with 8 and 9 beside it, in a chapter worth 40 a combat.
class StoryEndScene : public EndScene {
public:
    // The chapter and node are components on objects made by the scene's engine, and the story
    // manager is given plain pointers to them. This must happen before Start, which the tests call
    // themselves after any changes of their own.
    StoryEndScene() : EndScene(core::PlayMode::Story) {
        engine::GameObject& chapterObject = engine.CreateGameObject("Chapter");
        auto& chapter = chapterObject.AddComponent<core::StoryChapter>();
        chapter.identifier = 2;
        chapter.perCombatExperience = 40;
        auto& node = chapterObject.AddChild("Combat").AddComponent<core::StoryCombatNode>();
        node.identifier = Node;
        chapter.storyNodes.push_back(&node);
        story->currentStoryChapterTemplate = &chapter;
        story->currentCombatNode = &node;
        // The record's own hero 8 is the foe of the fight here, which does not matter to the team.
        const std::vector<std::int32_t> team{Fighter, Foe, Third};
        story->playerTeam.InitializeMembers(team);
        story->playerTeam.SelectMemberWithIdentifier(Fighter);
    }
    // The index is the position in the team, not a hero identifier: 0 is the fighter, 1 the foe's
    // hero and 2 the third.
    core::GameTeamMember& Member(int index) { return story->playerTeam[index]; }
};

// One outcome to apply. The two life values are what each side has left at the end; for example,
// 600 left for the fighter gives a health ratio of 0.75, since 800 is full.
struct StoryCase {
    const char* name;
    std::vector<float> healthBefore;  // the team's, in team order
    float life1;
    float life2;
    std::vector<int> experience;  // the team's, in team order
    float fighterHealth;
    bool nodeCleared;
};

class StoryEnd : public ::testing::TestWithParam<StoryCase> {};

TEST_P(StoryEnd, AppliesTheOutcomeToTheTeamAndTheRecord) {
    const StoryCase& c = GetParam();
    StoryEndScene scene;
    // The healths are set before Start, so they are the team's state going into the fight.
    scene.story->playerTeam.SetMemberHealths(c.healthBefore);
    scene.Start();
    scene.EndWith(c.life1, c.life2);
    const StoryModeEndPopup* dialog = scene.Dialog<StoryModeEndPopup>();
    ASSERT_NE(dialog, nullptr);
    // A cleared node and a win are the same thing here, so one field decides the title, the
    // experience text and the node check.
    const bool won = c.nodeCleared;
    EXPECT_EQ(dialog->titleText->text(), won ? "Victory!" : "Defeat");
    EXPECT_EQ(dialog->experienceText->text(), won ? "+40 XP" : "No experience this time");
    EXPECT_EQ((std::vector<int>{scene.Experience(Fighter), scene.Experience(Foe), scene.Experience(Third)}),
              c.experience);
    EXPECT_FLOAT_EQ(scene.Member(0).HealthRatio(), c.fighterHealth);
    const core::PersistentStoryModeTeam& stored = scene.Record().currentChapterTeam;
    EXPECT_EQ(stored.memberIdentifiers, (std::vector<std::int32_t>{Fighter, Foe, Third}));
    ASSERT_EQ(stored.memberHealthRatios.size(), 3u);
    EXPECT_FLOAT_EQ(stored.memberHealthRatios[0], c.fighterHealth);
    // The third member did not fight, so its ratio must be stored as it was, such as 0.6 in the
    // dead member case.
    EXPECT_FLOAT_EQ(stored.memberHealthRatios[2], c.healthBefore[2]);
    EXPECT_EQ(scene.Record().IsStoryNodeTraversed(Node), c.nodeCleared);
}

// With 40 for a combat, the fighter gets 40 + 40 = 80 and each other living member 40. A member at
// zero health gets nothing, so {1, 0, 0.6} ends as {80, 0, 40}. Both sides at zero count as a
// loss.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryEnd,
    ::testing::Values(
        // The fighter gains as the fighter and as the team's selected member.
        StoryCase{
            "WinGivesTheFighterTwiceAndTheOthersOnce", {1.0f, 1.0f, 1.0f}, 600, 0, {80, 40, 40}, 0.75f, true},
        StoryCase{"ADeadMemberGainsNothing", {1.0f, 0.0f, 0.6f}, 800, 0, {80, 0, 40}, 1.0f, true},
        StoryCase{
            "LossGivesNobodyAnythingAndTheFighterIsDown", {1.0f, 1.0f, 0.5f}, 0, 300, {0, 0, 0}, 0.0f, false},
        StoryCase{"DoubleKnockOutIsALoss", {0.5f, 1.0f, 1.0f}, 0, 0, {0, 0, 0}, 0.0f, false},
        // A fighter who started at full health and was never touched stores exactly full.
        StoryCase{"AnUntouchedWinStoresFullHealth", {1.0f, 1.0f, 1.0f}, 800, 0, {80, 40, 40}, 1.0f, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(StoryEndDialog, AWonNodeIsAddedOnceAndTheButtonReturnsToTheChapterMap) {
    StoryEndScene scene;
    // The node is recorded before the fight, so the win would show as a second entry if adding it
    // did not check for duplicates.
    scene.Record().AddTraversedStoryNode(Node);
    // Set to another screen first, so that StoryProgress at the end must come from the button.
    scene.hub->mainMenuInitialScreen = core::GameScreen::Main;
    scene.Start();
    scene.EndWith(500, 0);
    EXPECT_EQ(scene.Record().currentChapterTraversedNodes, (std::vector<std::int32_t>{Node}));
    EXPECT_FALSE(scene.rig->IsVisible());
    EXPECT_EQ(core::GameManager::adCounter, 1);
    ASSERT_TRUE(scene.Press("@StoryModeEndPopup/Panel/ContinueButton"));
    EXPECT_TRUE(scene.Requested("MainMenu"));
    EXPECT_EQ(scene.hub->mainMenuInitialScreen, core::GameScreen::StoryProgress);
}

TEST(StoryEndDialog, AStoryFightInTheGamesSceneEndsInTheStoryDialog) {
    StoryEndScene scene;
    scene.Start();
    scene.Match().ForceKnockOut(2);
    // The knock-out is left to run its course, with 61 frames for the dialog to open and the node
    // to be recorded.
    scene.Frames(61);
    EXPECT_NE(scene.Dialog<StoryModeEndPopup>(), nullptr);
    EXPECT_EQ(scene.Record().currentChapterTraversedNodes, (std::vector<std::int32_t>{Node}));
}

}  // namespace
