/*
 * Puts a game hub together from its managers, feeds it the packed content and prepares one fight
 * in each of five play modes. A table holds for each mode the request to make and the heroes,
 * stage and foe level to expect. The loop makes the request, steps the engine until the fight
 * manager reports ready or failed, and then compares what that manager holds. The hub, its
 * managers and the event recorders are shared by the cases, so their order matters: a foe level
 * set in one case still holds in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/fight/FightManager.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryChapterTemplate.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "testsupport/core/FightTestHub.h"
#include "utility/EventRecorder.h"

namespace {

namespace fs = std::filesystem;
using core::PlayMode;

// The hub as its template puts it together, on the content the build packed: the hero and stage
// sets from the resources, the definitions from the packed bundles (loaded over file: addresses,
// read in place), and the shipped story chapters.
class ScenarioPrepareFights : public ::testing::Test {
protected:
    ScenarioPrepareFights() {
        // The root must be set before the Load calls below, which find the hero and stage sets
        // through it.
        engine::Resources::SetRoot(fighttest::PackedContent() / "resources");
        engine::GameObject& object = engine.CreateGameObject("GameManager");
        hub = &object.AddComponent<core::GameManager>();
        auto& assets = object.AddComponent<core::DynamicAssetManager>();
        auto& heroes = object.AddComponent<core::CharacterManager>();
        heroes.SetCharacterSet(
            engine::Resources::Load<core::CharacterSet>(core::ContentCheck::CharacterSetPath));
        heroes.SetAssetManager(&assets);
        auto& stages = object.AddComponent<core::StageManager>();
        stages.SetStageSet(engine::Resources::Load<core::StageSet>(core::ContentCheck::StageSetPath));
        stages.SetAssetManager(&assets);
        object.AddChild("FightManager").AddComponent<core::FightManager>();
        object.AddChild("BattleStatsManager").AddComponent<core::BattleStatsManager>();
        auto& story = object.AddChild("StoryModeManager").AddComponent<core::StoryModeManager>();
        // The chapter has to be registered under its name before the story manager is given that
        // name. The lambda copies the chapter pointer instead of referring to the loop variable,
        // which is gone by the time a template is built later.
        for (const auto& chapter : core::StoryChapterFolder::Load(fighttest::StoryFolder()).chapters) {
            chapterNames.push_back(chapter->TemplateName());
            engine::TemplateRegistry::Register(chapter->TemplateName(),
                                               [chapter](engine::GameObject& root) { chapter->Build(root); });
            story.AddStoryChapterTemplate(chapter->TemplateName());
        }
        object.AddChild("SurvivalModeManager").AddComponent<core::SurvivalModeManager>();
    }
    // The template registry and the resource root are static and outlive the fixture, so both are
    // put back here. chapterNames lists just the names that the constructor registered.
    ~ScenarioPrepareFights() override {
        for (const std::string& name : chapterNames) engine::TemplateRegistry::Remove(name);
        engine::Resources::SetRoot({});
    }

    // Declared ahead of the engine, so it is built before it and destroyed after it, and the
    // capture is in place while the engine starts and shuts down.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    core::GameManager* hub = nullptr;
    std::vector<std::string> chapterNames;
};

TEST_F(ScenarioPrepareFights, OneFightOfEachPlayModeIsPreparedOnTheShippedContent) {
    // The lower bounds keep the test from running on empty or half-packed content.
    ASSERT_NE(hub->CharacterManager(), nullptr);
    ASSERT_GE(hub->CharacterManager()->CharacterCount(), 30);
    ASSERT_GE(hub->StoryModeManager()->StoryChapterTemplates().size(), 6u);
    core::FightManager& fight = *hub->FightManager();
    core::StoryModeManager& story = *hub->StoryModeManager();
    core::SurvivalModeManager& survival = *hub->SurvivalModeManager();
    core::StageManager& stages = *hub->StageManager();
    const std::vector<int> team = {1, 17, 19};  // the heroes a new record starts with

    // A request only starts the preparation; the loop waits for its outcome. A -1 for foe or
    // foeLevel skips the plain comparison and leaves the value to the story or survival block at
    // the end of the loop.
    struct Case {
        PlayMode mode;
        std::function<void()> request;
        int player;  // -1: the mode's rules choose
        int foe;     // -1: the mode's rules choose
        int stage;
        int foeLevel;  // -1: the foe's saved level
    };
    const core::StoryChapter& chapterOne = *story.StoryChapterTemplates().front();
    // Stages as the catalogue numbers them, the last one too.
    const std::vector<int> stageIds = stages.StageIdentifiers();
    // The versus case takes stageIds[3], so four stages must exist before the table is built.
    ASSERT_GE(stageIds.size(), 4u);
    const std::vector<Case> cases = {
        {PlayMode::Versus,
         [&] {
             fight.SetFoeCustomLevel(1);
             fight.RequestFight(1, 8, stageIds[3]);
         },
         1, 8, stageIds[3], 1},
        // Practice and LAN fights set no override: the one of the versus fight before still holds.
        {PlayMode::Practice, [&] { fight.RequestFight(17, 12, stages.StageIdentifiers().front()); }, 17, 12,
         stages.StageIdentifiers().front(), 1},
        {PlayMode::Online, [&] { fight.RequestFight(19, 22, stageIds.back()); }, 19, 22, stageIds.back(), 1},
        {PlayMode::Story,
         [&] {
             // The steps build on one another: the chapter, its team, the chosen member, the
             // combat node, then the fight. Choosing 17, which is second in the team, shows that
             // the selection decides the player and not the place in the list.
             story.InitializeStoryChapter(1);
             story.PlayerTeam().InitializeMembers(team);
             story.PlayerTeam().SelectMemberWithIdentifier(17);
             story.InitializeStoryCombat(story.FirstAvailableCombatNodeIdentifier());
             story.RequestFight();
         },
         17, -1, chapterOne.StageIdentifier(), -1},
        {PlayMode::Survival,
         [&] {
             // No member is selected here, and the expected player is 1, the first of the team.
             survival.Initialize(team);
             survival.RequestFight();
         },
         1, -1, stages.StageIdentifiers().front(), -1},
    };
    // The recorders are attached once and stay attached for all cases, which is why the loop has
    // to reset them.
    utility::EventRecorder<> ready(fight.OnFightPreparationReady);
    utility::EventRecorder<std::string> failed(fight.OnFightPreparationFail);
    utility::EventRecorder<> storyReady(story.OnFightRequestSuccess);
    utility::EventRecorder<> survivalReady(survival.OnFightRequestSuccess);
    for (const Case& c : cases) {
        SCOPED_TRACE(core::PlayModeName(c.mode));
        // The requests carry no mode of their own, so it has to be set on the hub first.
        hub->gameMode = c.mode;
        // Without the resets the counts would add up over the cases, and from the second case on
        // the wait below would end at once on an old event.
        ready.Reset();
        failed.Reset();
        storyReady.Reset();
        survivalReady.Reset();
        c.request();
        // Waiting for either event lets a failed preparation end the wait too, so that the next
        // line can print its reason.
        ASSERT_TRUE(testsupport::PumpUntil(engine, [&] { return ready.Count() + failed.Count() > 0; }));
        ASSERT_EQ(failed.Count(), 0u) << std::get<0>(failed.Last());
        EXPECT_EQ(ready.Count(), 1u);
        // Both mode managers are expected to announce success in each case, a versus fight
        // included, so their events alone do not tell which mode made the request.
        EXPECT_EQ(storyReady.Count(), 1u);
        EXPECT_EQ(survivalReady.Count(), 1u);

        const core::GameCharacter* player = fight.PlayerGameCharacter();
        const core::GameCharacter* foe = fight.FoeGameCharacter();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(foe, nullptr);
        EXPECT_EQ(player->Identifier(), c.player);
        if (c.foe >= 0) {
            EXPECT_EQ(foe->Identifier(), c.foe);
        }
        for (const core::GameCharacter* hero : {player, foe}) {
            ASSERT_NE(hero->CharacterDefinition(), nullptr) << hero->Name();
            EXPECT_FALSE(hero->CharacterDefinition()->characterTemplate.Name().empty()) << hero->Name();
        }
        ASSERT_NE(fight.stageDefinition, nullptr);
        // Comparing with the definition that the stage manager holds for this identifier shows
        // that the right stage was taken, not just some loaded one.
        EXPECT_EQ(fight.stageDefinition, stages.GetGameStage(c.stage)->StageDefinition());
        if (c.foeLevel >= 0) {
            EXPECT_EQ(fight.FoeEffectiveLevel(), c.foeLevel);
        }

        // The story foe and its level come from the combat node that the request started, so they
        // are compared with that node and not with the table.
        if (c.mode == PlayMode::Story) {
            const core::StoryCombatNode& node = *story.CurrentCombatNode();
            EXPECT_EQ(foe->Identifier(), node.EnemyIdentifier());
            EXPECT_EQ(fight.FoeEffectiveLevel(), node.EnemyLevel());
            EXPECT_EQ(story.CombatIndex(), 1);
        }
        // The survival foe is left to the mode, so only its limits are checked: it is not a member
        // of the team, and its level in the first combat lies from 0 to 2, both included.
        if (c.mode == PlayMode::Survival) {
            EXPECT_EQ(std::count(team.begin(), team.end(), foe->Identifier()), 0);
            EXPECT_EQ(survival.CurrentCombat(), 1);
            EXPECT_GE(fight.FoeEffectiveLevel(), 0);
            EXPECT_LE(fight.FoeEffectiveLevel(), 2);
        }
    }
    EXPECT_EQ(hub->PersistentData().currentEnergy, 10) << "spent by the pre-fight step, not here";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    // The folder may never have been created, and is_empty throws on a path that does not exist,
    // so existence is asked first.
    const fs::path cache = hub->DynamicAssetManager()->CacheFolder();
    EXPECT_TRUE(!fs::exists(cache) || fs::is_empty(cache)) << "the packed bundles are read in place";
}

}  // namespace
