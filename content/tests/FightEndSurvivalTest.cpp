/*
 * Opens the dialog that ends a survival fight, presses its buttons and checks what it shows, what
 * it pays and where it leads. SurvivalEndScene puts a run into a chosen state and brings up the
 * dialog; the tests then read the dialog, the run, the record and the scene requests together. The
 * run's health list goes by position in the team, so its first entry is the fighter's. While a
 * member has health left the run can go on and no experience is paid; with nobody standing it is
 * game over and the team is paid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tests/FightEndSupport.h"
#include "fight/results/SurvivalModeEndPopup.h"
#include "framework/services/AchievementIdentifiers.h"

namespace {

using endtest::EndScene;
using endtest::Fighter;
using endtest::Foe;
using endtest::Third;
using fight::SurvivalModeEndPopup;

// A survival run of heroes 7, 8 and 9 (all at level 0).
class SurvivalEndScene : public EndScene {
public:
    // The base class has filled the catalogue and the record before the run gets its team. The
    // record holds heroes 7, 8 and 9 only, so a test with another hero has to unlock it itself.
    explicit SurvivalEndScene(std::vector<std::int32_t> team = {Fighter, Foe, Third})
        : EndScene(core::PlayMode::Survival) {
        survival->Initialize(team);
    }
    // The survival dialog as a finished fight leaves it, with the run in this state.
    SurvivalModeEndPopup* Open(std::vector<float> health, bool victory, int combat) {
        // These values replace whatever Initialize left, so they are written after it and before
        // the dialog opens. Health needs one value per member in team order: {0.5, 1, 1} leaves
        // hero 7 at half and heroes 8 and 9 whole.
        survival->playerTeamHealth = std::move(health);
        survival->lastBattleWasVictory = victory;
        survival->currentCombat = combat;
        Start();
        // The screen is asked for directly and no lives are set on the match, so what the dialog
        // shows rests on the run's fields above. The lookup gives null when no such dialog is
        // open, which is why callers assert the result first.
        fight->ShowScreen(fightengine::ScreenKind::AfterBattle);
        return Dialog<SurvivalModeEndPopup>();
    }
};

// crossedOut is read only for a run that goes on, so the game-over rows leave it empty. Otherwise
// it needs three entries in team order, like health.
struct SurvivalCase {
    const char* name;
    std::vector<float> health;
    bool victory;
    int combat;
    const char* title;
    const char* subtitle;
    bool goesOn;
    std::vector<bool> crossedOut;
    int experienceEach;
};

class SurvivalEnd : public ::testing::TestWithParam<SurvivalCase> {};

TEST_P(SurvivalEnd, ShowsTheTeamWhileItCanGoOnAndGivesTheRunsExperienceAtGameOver) {
    const SurvivalCase& c = GetParam();
    SurvivalEndScene scene;
    SurvivalModeEndPopup* dialog = scene.Open(c.health, c.victory, c.combat);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->text(), c.title);
    EXPECT_EQ(dialog->subtitleText->text(), c.subtitle);
    EXPECT_EQ(dialog->continueButton->activeSelf(), c.goesOn);
    // Opacity picks the group, one at 1 and the other at 0. The choice follows goesOn and not
    // victory: a lost fight with members left still shows the win group.
    EXPECT_EQ(dialog->winGroup->alpha(), c.goesOn ? 1.0f : 0.0f);
    EXPECT_EQ(dialog->defeatGroup->alpha(), c.goesOn ? 0.0f : 1.0f);
    if (c.goesOn) {
        ASSERT_EQ(dialog->characterPortraits.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const fight::CharacterPortrait& portrait = *dialog->characterPortraits[i];
            EXPECT_EQ(portrait.CrossedOut(), c.crossedOut[i]);
            EXPECT_FLOAT_EQ(portrait.HealthRatio(), c.health[i]);
            ASSERT_TRUE(portrait.CharacterSprite().has_value());
            // Team positions and hero numbers run in step, so the slot at index 2 must show
            // Portraits/Hero9.
            EXPECT_EQ(portrait.CharacterSprite()->name, "Portraits/Hero" + std::to_string(7 + i));
        }
    }
    // This is checked for a run that goes on too, where 0 is expected, so a payment made too early
    // fails here.
    for (const int hero : {Fighter, Foe, Third}) EXPECT_EQ(scene.Experience(hero), c.experienceEach) << hero;
    EXPECT_FALSE(scene.rig->IsVisible());
    // The scene's constructor sets this shared counter to 0, so 1 means that this ending was
    // counted exactly once, whatever ran before.
    EXPECT_EQ(core::GameManager::adCounter, 1);
}

// Combats 2, 3 and 4 are worth 40, 60 and 80, which is 20 a fight, but 6 is worth 125 and not 120,
// so the worth is no plain multiple. The subtitle names it while the run goes on, although nothing
// is paid yet. Health outranks victory: a won fight with nobody standing is still game over.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurvivalEnd,
    ::testing::Values(SurvivalCase{"AWinWithTheTeamStanding",
                                   {0.75f, 1.0f, 1.0f},
                                   true,
                                   3,
                                   "You won!",
                                   "Fight 3\nExperience: 60",
                                   true,
                                   {false, false, false},
                                   0},
                      SurvivalCase{"ALossWithMembersLeft",
                                   {0.0f, 1.0f, 1.0f},
                                   false,
                                   2,
                                   "You lost this fight",
                                   "Fight 2\nExperience: 40",
                                   true,
                                   {true, false, false},
                                   0},
                      // Every member gains the run's worth at game over, the dead ones too.
                      SurvivalCase{"GameOver",
                                   {0.0f, 0.0f, 0.0f},
                                   false,
                                   6,
                                   "Game over",
                                   "Fight 6\nExperience: 125",
                                   false,
                                   {},
                                   125},
                      SurvivalCase{"GameOverEvenAfterAWonFight",
                                   {0.0f, 0.0f, 0.0f},
                                   true,
                                   4,
                                   "Game over",
                                   "Fight 4\nExperience: 80",
                                   false,
                                   {},
                                   80}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Combats 7 and 9 must unlock nothing, so the achievement hangs on the number being 8 and not on
// having passed it. A new scene for each round keeps the unlock of 8 out of the list read for 9.
TEST(SurvivalEndDialog, TheEndOfTheEighthCombatUnlocksItsAchievement) {
    for (const int combat : {7, 8, 9}) {
        SCOPED_TRACE(combat);
        SurvivalEndScene scene;
        ASSERT_NE(scene.Open({1.0f, 1.0f, 1.0f}, true, combat), nullptr);
        EXPECT_EQ(
            scene.achievements->unlocked,
            combat == 8
                ? std::vector<std::string>{VorquelEntity::AchievementIdentifiers::EighthSurvivalCombatDefault}
                : std::vector<std::string>{});
    }
}

// With this health the run could go on, so it is the retreat that ends it, and five combats then
// pay nothing to any member.
TEST(SurvivalEndDialog, RetreatingEndsTheRunWithoutExperience) {
    SurvivalEndScene scene;
    scene.hub->mainMenuInitialScreen = core::GameScreen::TeamSelection;
    ASSERT_NE(scene.Open({0.5f, 1.0f, 1.0f}, true, 5), nullptr);
    ASSERT_TRUE(scene.Press("@SurvivalModeEndPopup/Panel/RetreatButton"));
    EXPECT_TRUE(scene.Requested("MainMenu"));
    EXPECT_EQ(scene.hub->mainMenuInitialScreen, core::GameScreen::TeamSelection);
    for (const int hero : {Fighter, Foe, Third}) EXPECT_EQ(scene.Experience(hero), 0);
}

TEST(SurvivalEndDialog, ContinuingHealsTheFighterALittleAndGoesToTheNextFight) {
    SurvivalEndScene scene;
    ASSERT_NE(scene.Open({0.5f, 1.0f, 1.0f}, true, 2), nullptr);
    ASSERT_TRUE(scene.Press("@SurvivalModeEndPopup/Panel/ContinueButton"));
    // The fighter gains 0.1, from 0.5 to 0.6. The heal and the new combat number are already in
    // the run when the next scene has only been requested.
    EXPECT_FLOAT_EQ(scene.survival->playerTeamHealth[0], 0.6f);
    EXPECT_EQ(scene.survival->CurrentCombat(), 3);
    EXPECT_TRUE(scene.Requested("FendrelPreloader"));
    EXPECT_TRUE(scene.Dialog<SurvivalModeEndPopup>()->IsClosing());
    // No handler may stay on the run's request events after the dialog closes, or a later request
    // would call into a dialog that is gone.
    EXPECT_EQ(scene.survival->OnFightRequestSuccess.HandlerCount(), 0);
    EXPECT_EQ(scene.survival->OnFightRequestFail.HandlerCount(), 0);
}

TEST(SurvivalEndDialog, AContinueRefusedForWantOfEnergyStaysInTheDialogWithTheRefusalShown) {
    SurvivalEndScene scene;
    scene.Record().currentEnergy = 0;
    SurvivalModeEndPopup* dialog = scene.Open({0.5f, 1.0f, 1.0f}, true, 2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->refusalText->gameObject().activeInHierarchy());
    // The second press shows that a refusal leaves the button working. A heal on each press would
    // give 0.7 here.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(scene.Press("@SurvivalModeEndPopup/Panel/ContinueButton"));
        EXPECT_FALSE(scene.Requested("FendrelPreloader")) << "the fight held from before must not start";
        EXPECT_FALSE(dialog->IsClosing());
        EXPECT_TRUE(dialog->refusalText->gameObject().activeInHierarchy());
        EXPECT_EQ(dialog->refusalText->text(), "Not enough energy for the next fight.");
        // The refused fight is not counted, and the fighter is healed once however often it is asked.
        EXPECT_EQ(scene.survival->CurrentCombat(), 2);
        EXPECT_FLOAT_EQ(scene.survival->playerTeamHealth[0], 0.6f);
    }
    // One unit of energy is enough. Success after two refusals moves the combat on by one, from 2
    // to 3, and leaves the health at 0.6.
    scene.Record().currentEnergy = 1;
    ASSERT_TRUE(scene.Press("@SurvivalModeEndPopup/Panel/ContinueButton"));
    EXPECT_TRUE(scene.Requested("FendrelPreloader"));
    EXPECT_EQ(scene.survival->CurrentCombat(), 3);
    EXPECT_FLOAT_EQ(scene.survival->playerTeamHealth[0], 0.6f);
}

TEST(SurvivalEndDialog, ATeamOfTwoShowsTwoPortraitsAndBothGainAtGameOver) {
    {
        // The inner block ends this scene before the next is built, because scenes work through
        // shared instances such as the popup manager.
        SurvivalEndScene scene({Fighter, Foe});
        SurvivalModeEndPopup* dialog = scene.Open({0.0f, 0.5f}, false, 3);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleText->text(), "You lost this fight");
        EXPECT_TRUE(dialog->characterPortraits[0]->CrossedOut());
        EXPECT_TRUE(dialog->characterPortraits[1]->gameObject().activeInHierarchy());
        // The dialog keeps three portrait slots whatever the team's size. The spare one is
        // switched off and not removed, so index 2 stays valid.
        EXPECT_FALSE(dialog->characterPortraits[2]->gameObject().activeInHierarchy());
        EXPECT_TRUE(dialog->continueButton->activeSelf());
    }
    SurvivalEndScene scene({Fighter, Foe});
    ASSERT_NE(scene.Open({0.0f, 0.0f}, false, 3), nullptr);
    // Combat 3 pays 60 to each member in full, not split between the two. Hero 9 is unlocked but
    // not in the team, so it stays at 0.
    EXPECT_EQ(scene.Experience(Fighter), 60);
    EXPECT_EQ(scene.Experience(Foe), 60);
    EXPECT_EQ(scene.Experience(Third), 0);
}

TEST(SurvivalEndDialog, ATeamOfFourShowsThreePortraitsAndAllFourGainAtGameOver) {
    SurvivalEndScene scene({Fighter, Foe, Third, 10});
    // Hero 10 is in the catalogue but not among the heroes the base scene unlocks, and Experience
    // reads through the record's entry for a hero. The entry has to exist before game over pays
    // the team.
    scene.Record().UnlockCharacter(10, 0);
    ASSERT_NE(scene.Open({0.0f, 0.0f, 0.0f, 0.0f}, false, 2), nullptr);
    for (const int hero : {Fighter, Foe, Third, 10}) EXPECT_EQ(scene.Experience(hero), 40) << hero;
}

TEST(SurvivalEndDialog, AHeroMissingFromTheCatalogueIsLoggedAndShownWithoutAPortrait) {
    // The catalogue ends at 10, so 99 is not found. It stands in the middle of the team, which
    // lets the last slot show that filling goes on past the gap.
    SurvivalEndScene scene({Fighter, 99, Third});
    SurvivalModeEndPopup* dialog = scene.Open({1.0f, 1.0f, 1.0f}, true, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(scene.log.Contains(engine::LogType::Error, "99"));
    EXPECT_FALSE(dialog->characterPortraits[1]->CharacterSprite().has_value());
    EXPECT_FLOAT_EQ(dialog->characterPortraits[1]->characterImage->color().a, 0.0f);
    EXPECT_TRUE(dialog->characterPortraits[2]->CharacterSprite().has_value());
    EXPECT_TRUE(dialog->continueButton->activeSelf());
    EXPECT_FALSE(scene.rig->IsVisible());
}

}  // namespace
