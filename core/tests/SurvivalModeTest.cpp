/*
 * Exercises survival mode: health carried between fights, the choice of fighter, opponent, level
 * and stage, and the experience a run is worth. The hub gets a small catalogue of nine heroes and
 * three stages, so that exact sets and sequences can be expected. A test initializes a run with
 * hero identifiers, requests fights and reads the outcome from the fight object and the two
 * events; a request can succeed only once heroes and stages are marked loaded. Opponents and their
 * levels are drawn at random, so those tests repeat the request many times and look at the set or
 * the shares.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <vector>

#include "core/catalog/GameCharacter.h"
#include "testsupport/core/FightTestHub.h"
#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"
#include "utility/Random.h"

namespace {

using core::SurvivalModeManager;

class SurvivalMode : public ::testing::Test {
protected:
    SurvivalMode() { hub.MarkAllHeroesLoaded(); }
    // The random generator is shared by the whole process, so the default seed is restored to keep
    // one test's draws from shifting those of the next.
    ~SurvivalMode() override { utility::Random::SeedShared(utility::Random::DefaultSeed); }

    // Marks every stage loaded and remembers which definition is which stage's.
    void LoadStages() {
        for (const int id : hub.stages->StageIdentifiers()) stageOf[hub.MarkStageLoaded(id).get()] = id;
    }
    // Identifies the stage by the address of its definition. The result is -1 when the fight has
    // no stage or one that LoadStages did not mark.
    int PreparedStage() const {
        const auto found = stageOf.find(hub.fight->stageDefinition.get());
        return found == stageOf.end() ? -1 : found->second;
    }
    std::vector<float> Healths(std::vector<float> ratios) {
        // Writes the field directly, without going through the manager's own setters. The ratios
        // stand in the order of the identifiers given to Initialize.
        survival.playerTeamHealth = ratios;
        return ratios;
    }

    fighttest::TestHub hub{{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 20, 30}};
    SurvivalModeManager& survival = *hub.survival;
    std::map<const core::StageDefinition*, int> stageOf;
    utility::EventRecorder<> successes{survival.OnFightRequestSuccess};
    utility::EventRecorder<std::string> failures{survival.OnFightRequestFail};
};

TEST_F(SurvivalMode, ARunStartsAtFullHealthAndFightsOnTheStagesInOrder) {
    LoadStages();
    survival.lastBattleWasVictory = true;
    survival.Initialize(std::vector<int>{4, 7, 9});
    EXPECT_EQ(survival.GetCharacterStatus(1), (utility::Tuple<int, float>(7, 1.0f)));
    // Positions count from 0, so with three members 3 is the first one out of range.
    EXPECT_THROW(survival.GetCharacterStatus(3), utility::ArgumentOutOfRangeException);
    EXPECT_EQ(survival.CurrentCombat(), 0);
    EXPECT_TRUE(survival.LastBattleWasVictory()) << "a new run keeps the last result";

    std::vector<int> stages;
    for (int fight = 1; fight <= 4; ++fight) {
        survival.RequestFight();
        EXPECT_EQ(survival.CurrentCombat(), fight);
        stages.push_back(PreparedStage());
    }
    // After the last of the three stages the order starts again, so the fourth fight is back on
    // stage 10.
    EXPECT_EQ(stages, (std::vector<int>{10, 20, 30, 10}));
    EXPECT_EQ(successes.Count(), 4u);

    // The lost fight is taken out of the count. Otherwise the next request would be the fifth
    // fight, on stage 20, instead of the fourth on stage 10 again.
    survival.InvalidateLastCombat();  // the fourth fight was lost
    survival.RequestFight();
    EXPECT_EQ(PreparedStage(), 10) << "the lost fight's stage again";
    EXPECT_EQ(survival.CurrentCombat(), 4);
}

TEST_F(SurvivalMode, TheOpponentIsNeverATeamMember) {
    LoadStages();
    survival.Initialize(std::vector<int>{4, 7, 9});
    std::set<int> opponents;
    // With six heroes left to draw from at equal chances, 300 draws make it practically impossible
    // that one of them is missing from the set.
    for (int i = 0; i < 300; ++i) {
        survival.RequestFight();
        ASSERT_NE(hub.fight->FoeGameCharacter(), nullptr);
        opponents.insert(hub.fight->FoeGameCharacter()->Identifier());
        EXPECT_EQ(hub.fight->PlayerGameCharacter()->Identifier(), 4);
    }
    EXPECT_EQ(opponents, (std::set<int>{1, 2, 3, 5, 6, 8}));
}

TEST_F(SurvivalMode, TheFighterIsTheFirstLivingMember) {
    survival.Initialize(std::vector<int>{4, 7, 9});
    // Hero 4 is down, so hero 7 is the one that is healed: 0.5 + 0.1 gives 0.6, and 0.6 + 0.7 is
    // cut to 1.0.
    Healths({0.0f, 0.5f, 1.0f});
    EXPECT_EQ(survival.GetFirstAliveCharacterIdentifier(), 7);
    survival.RecoverHealth(0.1f);
    EXPECT_FLOAT_EQ(survival.GetFirstAliveCharacterHealthRatio(), 0.6f);
    survival.RecoverHealth(0.7f);
    EXPECT_FLOAT_EQ(survival.GetFirstAliveCharacterHealthRatio(), 1.0f);

    Healths({0.5f, 1.0f, 1.0f});
    // This takes hero 4 out, so the next calls write to hero 7 at position 1. Setting NaN then
    // counts as 0 and would move the target on to hero 9, which is why the healths are set anew
    // afterwards.
    survival.SetFirstAliveCharacterHealthRatio(0.0f);
    EXPECT_EQ(survival.GetFirstAliveCharacterIdentifier(), 7);
    // A ratio from a fight stays a share of life, so a fighter never grows above full fight by fight.
    survival.SetFirstAliveCharacterHealthRatio(1.5f);
    EXPECT_FLOAT_EQ(survival.GetCharacterStatus(1).Item2(), 1.0f);
    survival.SetFirstAliveCharacterHealthRatio(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(survival.GetCharacterStatus(1).Item2(), 0.0f);
    Healths({0.5f, 1.0f, 1.0f});
    survival.SetFirstAliveCharacterHealthRatio(-0.5f);
    EXPECT_FLOAT_EQ(survival.GetCharacterStatus(0).Item2(), 0.0f);

    Healths({0.000001f, 0.0f, 0.0f});  // at the threshold: down
    EXPECT_FALSE(survival.IsTeamAbleToContinue());
    EXPECT_EQ(survival.GetFirstAliveCharacterIdentifier(), -1);
    EXPECT_FLOAT_EQ(survival.GetFirstAliveCharacterHealthRatio(), -1.0f);
    // With nobody alive neither call has a target, so the stored ratio stays exactly as it was.
    survival.RecoverHealth(0.5f);
    survival.SetFirstAliveCharacterHealthRatio(1.0f);
    EXPECT_FLOAT_EQ(survival.GetCharacterStatus(0).Item2(), 0.000001f) << "nobody to heal";

    // The refusal comes before the fight is counted, so the run stays at 0 combats.
    survival.RequestFight();
    ASSERT_EQ(failures.Count(), 1u);
    EXPECT_EQ(std::get<0>(failures.Last()), "The current team is already defeated.");
    EXPECT_EQ(survival.CurrentCombat(), 0);
    EXPECT_EQ(successes.Count(), 0u);
}

TEST_F(SurvivalMode, TheOpponentFightsAtTheTeamsBestLevelOrUpToTwoAbove) {
    LoadStages();
    struct Case {
        int best;
        std::map<int, double> shares;
    };
    // The best level itself has a share of 1/2, one above 1/3 and two above 1/6, with the result
    // capped at 5. For a best level of 4 both raises end at 5, so its share is 1/3 + 1/6 = 1/2.
    const std::vector<Case> cases = {
        {1, {{1, 1.0 / 2}, {2, 1.0 / 3}, {3, 1.0 / 6}}},
        {4, {{4, 1.0 / 2}, {5, 1.0 / 2}}},
        {5, {{5, 1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        // Levels of the previous case must go first. Then hero 4 has level 0, hero 7 the best
        // level and hero 9 is locked, so the team's maximum is the value of the case.
        hub.Record().unlockedCharacters.clear();
        hub.Record().UnlockCharacter(4, 0);
        hub.Record().UnlockCharacter(7, c.best);
        survival.Initialize(std::vector<int>{4, 7, 9});
        // A fixed seed makes the draws repeatable. Over 3000 fights the standard deviation of a
        // share is below 0.01, well inside the tolerance of 0.03.
        utility::Random::SeedShared(77);
        std::map<int, int> levels;
        constexpr int Fights = 3000;
        for (int i = 0; i < Fights; ++i) {
            hub.fight->SetPlayerCustomLevel(2);
            survival.RequestFight();
            ++levels[hub.fight->FoeEffectiveLevel()];
            EXPECT_EQ(hub.fight->PlayerEffectiveLevel(), 2) << "the player's override is not the survival's";
        }
        // Shows that no other level turned up. It has to come before the loop, since looking up a
        // missing level with [] would add it to the map.
        EXPECT_EQ(levels.size(), c.shares.size());
        for (const auto& [level, share] : c.shares)
            EXPECT_NEAR(static_cast<double>(levels[level]) / Fights, share, 0.03) << "level " << level;
    }
}

TEST_F(SurvivalMode, ARunIsWorthMoreForLongerRunsAndStrongerTeams) {
    struct Case {
        int combats;
        float meanLevel;
        int experience;
    };
    // The rows fit three bands of mean level, with the first five fights paid less than later
    // ones. Below 2 it is 20, then 25: six fights give 100 + 25 = 125. From 2 it is 35, then 45:
    // eight give 175 + 135 = 310. From 4 it is 50, then 65: ten give 250 + 325 = 575. A mean of
    // 3.99 still belongs to the middle band.
    const std::vector<Case> cases = {
        {0, 0.0f, 0},   {3, 0.0f, 60},    {5, 1.9f, 100},  {6, 1.0f, 125},  {10, 0.0f, 225}, {8, 2.7f, 310},
        {8, 2.0f, 310}, {10, 3.99f, 400}, {10, 4.0f, 575}, {10, 5.0f, 575}, {4, 4.5f, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SurvivalModeManager::ExperienceFor(c.combats, c.meanLevel), c.experience)
            << c.combats << " fights at a mean level of " << c.meanLevel;

    // The mean of the saved levels, locked heroes at 0: (3 + 3 + 0) / 3 = 2.
    hub.Record().UnlockCharacter(4, 3);
    hub.Record().UnlockCharacter(7, 3);
    survival.Initialize(std::vector<int>{4, 7, 9});
    // Set directly instead of fighting eight times; together with the mean of 2 this is the
    // table's row worth 310.
    survival.currentCombat = 8;
    EXPECT_FLOAT_EQ(survival.TeamMeanLevel(), 2.0f);
    EXPECT_EQ(survival.TeamMaximumLevel(), 3);
    EXPECT_EQ(survival.CurrentExperiencePoints(), 310);
}

TEST_F(SurvivalMode, ARunWithNoOpponentLeftIsRefusedWithoutBreaking) {
    // Every hero is in the team: no opponent qualifies, and hero 0 is not in the catalogue.
    LoadStages();
    survival.Initialize(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_NO_THROW(survival.RequestFight());
    ASSERT_EQ(failures.Count(), 1u);
    EXPECT_EQ(std::get<0>(failures.Last()),
              "One of the characters was not loaded. The character 0 does not exist.");
}

TEST(SurvivalWithoutStages, ARequestIsRefusedWithoutBreaking) {
    // The second list, the stages, is empty, so there is nothing to take turns over. The request
    // must end in one fail event and leave the combat count at 0.
    fighttest::TestHub hub{{1, 2, 3, 4}, {}};
    utility::EventRecorder<std::string> refused(hub.survival->OnFightRequestFail);
    hub.survival->Initialize(std::vector<int>{1});
    EXPECT_NO_THROW(hub.survival->RequestFight());
    ASSERT_EQ(refused.Count(), 1u);
    EXPECT_EQ(std::get<0>(refused.Last()), "The stage was not loaded. There is no stage in the catalogue.");
    EXPECT_EQ(hub.survival->CurrentCombat(), 0);
}

}  // namespace
