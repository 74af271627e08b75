/*
 * Plays whole journeys through the main menu and checks what they leave behind: the screen shown,
 * the player's record, the number of saves, the scenes asked for and the sounds played. The
 * fixture enters the menu on the home screen before a test body runs, so a body arranges the
 * record, acts, lets frames pass and then checks. Input goes by object path through the driver, or
 * straight to a handler of the controller or a screen where the taps before it are not the point.
 * The parameterised suites share that fixture and take their starting state from a table of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/tests/MenuControllerSupport.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/GameStage.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/startup/FendrelPreloader.h"
#include "framework/ads/AdsManager.h"
#include "interface/dialogs/CharacterUnlockPopup.h"
#include "interface/dialogs/InsufficientEnergyPopup.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/dialogs/TrainingOccupiedPopup.h"
#include "interface/dialogs/TrainingSkipPopup.h"
#include "interface/menu/MainMenuSceneManager.h"
#include "interface/screens/CharacterPickScreen.h"
#include "interface/screens/CollectionScreen.h"
#include "interface/screens/ShopScreen.h"
#include "interface/screens/StoryChapterProgressScreen.h"
#include "interface/screens/StoryChapterSelectionScreen.h"
#include "interface/screens/StoryVictoryScreen.h"
#include "interface/screens/TeamPickScreen.h"
#include "interface/screens/VersusMenuScreen.h"
#include "interface/widgets/CanvasGroupSwitcher.h"
#include "platform/engine/ui/Button.h"
#include "ui/YesNoPopup.h"
#include "utility/DateTimeExtensions.h"
#include "utility/EventRecorder.h"
#include "utility/Random.h"

namespace {

using interface::MainMenuSceneManager;
using menucontrol::Frame;
using menucontrol::MenuController;

// The base fixture supplies hub, engine, driver, clock, log and the save counter. Its constructor
// has run before this one, which is why the hub can be configured here.
class MenuFlows : public MenuController {
protected:
    MenuFlows() {
        // Must come before EnterMenu, which opens the menu on the screen named here. Set later,
        // the tests that begin by pressing a button of MainScreen would find another screen in
        // front.
        hub->mainMenuInitialScreen = core::GameScreen::Main;
        EnterMenu();
        Settle(0.2);
    }
    // Looks the manager up at each call instead of keeping a reference, because accepting the next
    // chapter loads the menu scene again. The result is dereferenced unchecked, so a manager must
    // exist in the current scene.
    MainMenuSceneManager& Controller() { return *engine.FindObjectOfType<MainMenuSceneManager>(); }
    // Counts over the whole list of requests, including the one made when the fixture entered the
    // menu. That is why "MainMenu" starts from 1 in the tests below, while the other scenes start
    // from 0.
    int Requests(const std::string& scene) {
        const auto& all = engine.sceneLoadRequests();
        return static_cast<int>(std::count(all.begin(), all.end(), scene));
    }
    // Presses and then lets the screen change finish. A test that has to see the state right after
    // the press calls driver.Press itself. ASSERT_TRUE leaves only this helper, so the calling
    // test goes on after a refused press and the path in the message tells which press it was.
    void Press(const std::string& path) {
        const utility::Status pressed = driver.Press(path);
        ASSERT_TRUE(pressed) << path << ": " << pressed.Error();
        Settle();
    }
    // From the home screen through the versus menu and the first hero to the stage pick.
    void PickVersusHeroAndStage() {
        Press("Canvas/MainScreen/VersusButton");
        Press("Canvas/VersusMenuScreen/ArcadeButton");
        // The tiles share one name, so the path finds the first of them; the versus test checks
        // that this is the first unlocked hero. A tile reacts to the pointer's release, not to a
        // button press.
        ASSERT_TRUE(driver.PointerUp("Canvas/CharacterPickScreen/Tiles/CharacterButton(Clone)"));
        Press("Canvas/CharacterPickScreen/ContinueButton");
        ASSERT_EQ(Shown(), "StagePickScreen");
    }
    // Runs frames, with the definition reads in between, until the fight loader has started.
    bool RunUntilFightLoader() {
        // Waits for the loader to be the active scene, not merely requested. The result is false
        // if that has not happened within the limit of 20, so callers assert on it.
        return testsupport::PumpUntil(
            engine, [&] { return engine.activeScene().name() == "FendrelPreloader"; }, 20.0);
    }
    core::StoryModeManager& Story() { return *hub->StoryModeManager(); }
    core::StoryChapter& Chapter(std::int32_t identifier) {
        // The templates are searched by identifier, not by position. An unknown identifier throws,
        // since a reference cannot say "none", and GoogleTest reports the exception as a failure
        // of the running test.
        for (core::StoryChapter* chapter : Story().StoryChapterTemplates())
            if (chapter->Identifier() == identifier) return *chapter;
        throw std::runtime_error("no chapter " + std::to_string(identifier));
    }
    // Needs at least four heroes in Heroes(). The order counts: tests compare the result as a
    // whole vector and pair its members with health ratios by position.
    std::vector<std::int32_t> Team() { return {Heroes()[1], Heroes()[2], Heroes()[3]}; }
};

// ---- Versus and practice --------------------------------------------------------------------

TEST_F(MenuFlows, AVersusFightFromTheMenusLoadsTheFightLoaderOnceAndSpendsOneEnergy) {
    PickVersusHeroAndStage();
    const std::int32_t hero = Controller().selectedCharacterForPlayer1;
    EXPECT_EQ(hero, Record().unlockedCharacters.front().identifier);
    EXPECT_EQ(LastEffect(), "Sounds/UiContinue");
    const int energy = Record().currentEnergy;
    // Pressed through the driver without settling, because the lock on the menu is visible only
    // between this press and the end of the preparation.
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/ContinueButton"));
    EXPECT_FALSE(Screens().Interactable()) << "no menu input while the fight is prepared";
    core::FightManager& fights = *hub->FightManager();
    EXPECT_TRUE(fights.isFoeLevelOverriden);
    // Both 0 and 1 are accepted, so the test does not depend on which of the two levels the foe is
    // given.
    EXPECT_GE(fights.foeLevelOverrideValue, 0);
    EXPECT_LE(fights.foeLevelOverrideValue, 1) << "a new hero's foe is at most one level above it";
    ASSERT_TRUE(RunUntilFightLoader()) << "the fight never got ready";
    EXPECT_EQ(Requests("FendrelPreloader"), 1) << "the three ready events of one preparation load it once";
    // The energy and the player's hero are read one frame after the loader became active, so that
    // what happens on that scene's first frame has taken effect.
    engine.Step(Frame);
    EXPECT_EQ(Record().currentEnergy, energy - 1);
    ASSERT_NE(fights.playerGameCharacter, nullptr);
    EXPECT_EQ(fights.playerGameCharacter->Identifier(), hero);
}

TEST_F(MenuFlows, AFightRefusedForWantOfEnergyOffersTheShopAndGivesTheMenuBack) {
    // Picking the hero and the stage still works with no energy, as the helper's own check of the
    // stage screen shows. The refusal comes at the stage pick's continue button.
    Record().currentEnergy = 0;
    PickVersusHeroAndStage();
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/ContinueButton"));
    engine.Step(Frame);
    EXPECT_TRUE(Screens().Interactable());
    EXPECT_NE(Dialog<interface::InsufficientEnergyPopup>(), nullptr);
    // A refusal must leave nothing half done: the menu accepts input again, no loader was asked
    // for and the player is still on the stage pick, free to try again.
    EXPECT_EQ(Requests("FendrelPreloader"), 0);
    EXPECT_EQ(Shown(), "StagePickScreen");
}

TEST_F(MenuFlows, AFoeDrawThatNamesNoHeroFailsTheRequestWithAMessage) {
    PickVersusHeroAndStage();
    // The catalogue edited by hand: the identifier the next draw gives belongs to no hero.
    const std::uint32_t seed = 77;
    const int count = hub->CharacterManager()->CharacterCount();
    // A separate generator with the same seed and the same range foretells the number the menu
    // will draw. The shared generator is seeded after the picks and just before the press, because
    // another draw in between would shift the sequence and a different foe would come out.
    utility::Random probe(seed);
    const std::int32_t drawn = probe.Range(0, count);
    utility::Random::SeedShared(seed);
    // Moves the hero away from the number about to be drawn. With a draw of 3, that hero becomes
    // 1003 and looking up 3 finds nobody.
    hub->CharacterManager()->GetCharacter(drawn).SetIdentifier(1000 + drawn);
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/ContinueButton"));
    engine.Step(Frame);
    EXPECT_EQ(log.CountContaining("[MainMenuSceneManager] The drawn foe " + std::to_string(drawn) +
                                  " is not in the catalogue"),
              1);
    EXPECT_TRUE(Screens().Interactable());
    EXPECT_EQ(Requests("FendrelPreloader"), 0);
}

// A set of stage names and the stage that practice must choose for it: the last one whose name
// contains "meadows" in upper or lower case, or stage 0 when there is none.
struct PracticeCase {
    const char* name;
    std::vector<std::string> renamed;  // names given to the first stages of the catalogue
    int expectedIndex;                 // the catalogue position of the stage fought on; -1 for stage 0
};

class MenuPractice : public MenuFlows, public ::testing::WithParamInterface<PracticeCase> {};

TEST_P(MenuPractice, IsFoughtOnTheLastMeadowsStageOrOnStageZero) {
    core::StageManager& stages = *hub->StageManager();
    const std::vector<std::int32_t> identifiers = stages.StageIdentifiers();
    // The shipped names are overwritten first, so that a stage already named after meadows cannot
    // affect the outcome. Only then do the case's names go to the first stages, which requires the
    // catalogue to hold at least as many stages as the case has names.
    for (const std::int32_t identifier : identifiers)
        stages.GetGameStage(identifier)->SetName("Stage " + std::to_string(identifier));
    for (size_t i = 0; i < GetParam().renamed.size(); ++i)
        stages.GetGameStage(identifiers[i])->SetName(GetParam().renamed[i]);
    // Optional, because 0 is a valid answer here: an empty value means no stage has been answered
    // yet, while 0 is what the case without a meadows stage expects.
    std::optional<std::int32_t> asked;
    // Subscribed before the first press, so that no answer can be missed. The callback writes to
    // asked by reference, and the wait below ends as soon as it holds a value.
    utility::Connection stageAnswer = stages.OnStageLoadAnswered.Subscribe(
        [&](std::int32_t stage, const std::shared_ptr<core::StageDefinition>&, const std::string&) {
            asked = stage;
        });
    Press("Canvas/MainScreen/TrainingButton");
    Press("Canvas/GymScreen/PracticeButton");
    ASSERT_EQ(hub->gameMode, core::PlayMode::Practice);
    ASSERT_TRUE(driver.PointerUp("Canvas/CharacterPickScreen/Tiles/CharacterButton(Clone)"));
    // In practice the hero pick's continue prepares the fight at once, with no stage pick in
    // between. The driver is used directly so that the next line still sees the locked menu.
    ASSERT_TRUE(driver.Press("Canvas/CharacterPickScreen/ContinueButton"));
    EXPECT_FALSE(Screens().Interactable());
    ASSERT_TRUE(testsupport::PumpUntil(
        engine, [&] { return asked.has_value(); }, 20.0));
    // A negative index expects the literal identifier 0, not the first entry of the catalogue.
    // Other indexes are translated into the identifier found at that position.
    EXPECT_EQ(*asked, GetParam().expectedIndex < 0 ? 0 : identifiers[GetParam().expectedIndex]);
    EXPECT_FALSE(hub->FightManager()->isFoeLevelOverriden) << "practice sets no foe level";
}

// In the third case both "MEADOWS end" at position 0 and "meadowsbrook" at position 1 match, and
// position 1 wins. This covers three rules at once: case is ignored, part of a word is enough and
// the later stage is taken. In the second case "x" does not match, which leaves position 1.
INSTANTIATE_TEST_SUITE_P(Stages, MenuPractice,
                         ::testing::Values(PracticeCase{"NoMeadowsStage", {}, -1},
                                           PracticeCase{"OneMeadows", {"x", "Green Meadows"}, 1},
                                           PracticeCase{
                                               "TheLaterOfTwoInAnyCase", {"MEADOWS end", "meadowsbrook"}, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---- Survival and the team pick ----------------------------------------------------------------

TEST_F(MenuFlows, ASurvivalTeamStartsTheRunsFirstFight) {
    Press("Canvas/MainScreen/VersusButton");
    Press("Canvas/VersusMenuScreen/SurvivalButton");
    ASSERT_EQ(Shown(), "TeamPickScreen");
    ASSERT_EQ(hub->gameMode, core::PlayMode::Survival);
    // The team goes straight to the controller instead of being picked on the screen. The survival
    // manager must hold it, in the same order, before the first fight is ready.
    Controller().OnTeamScreenContinueButtonPressed(Team());
    EXPECT_EQ(hub->SurvivalModeManager()->playerTeamCharacterIdentifiers, Team());
    ASSERT_TRUE(RunUntilFightLoader());
    EXPECT_EQ(Requests("FendrelPreloader"), 1);
}

// ---- The story -----------------------------------------------------------------------------

TEST_F(MenuFlows, ChoosingTheChapterInProgressResumesItsMapWithTheSavedTeam) {
    // The record already names chapter 2, and choosing that same chapter is what makes the
    // controller resume it instead of asking for a new team.
    Record().currentChapterIdentifier = 2;
    Record().currentChapterTraversedNodes = {201};
    Record().currentChapterTeam.memberIdentifiers = Team();
    // Three different ratios, among them a fallen member at 0, show that the saved health is
    // restored as it was. A team set up afresh would have 1 throughout and fail the comparison
    // below.
    Record().currentChapterTeam.memberHealthRatios = {1.0f, 0.5f, 0.0f};
    Controller().OnStoryChapterSelectionScreen_ContinueConfirmed(Chapter(2));
    Settle();
    EXPECT_EQ(Shown(), "StoryChapterProgressScreen");
    EXPECT_EQ(hub->gameMode, core::PlayMode::Story);
    EXPECT_EQ(Story().CurrentStoryChapterTemplate()->Identifier(), 2);
    EXPECT_EQ(Story().playerTeam.ConvertToPersistentData(), Record().currentChapterTeam);
    EXPECT_EQ(Record().currentChapterTraversedNodes, std::vector<std::int32_t>{201});
}

TEST_F(MenuFlows, AnotherChapterStartsOnlyWhenItsTeamIsConfirmed) {
    Record().currentChapterIdentifier = 2;
    Record().currentChapterTraversedNodes = {201, 202};
    // Chapter 3 differs from the recorded 2, so the choice leads to the team pick. Until a team is
    // confirmed the record must stay as it is, or a player who backs out would lose the progress
    // in chapter 2.
    Controller().OnStoryChapterSelectionScreen_ContinueConfirmed(Chapter(3));
    Settle();
    EXPECT_EQ(Shown(), "TeamPickScreen");
    EXPECT_EQ(Record().currentChapterIdentifier, 2) << "choosing is not starting";
    EXPECT_EQ(Record().currentChapterTraversedNodes, (std::vector<std::int32_t>{201, 202}));

    // Confirming is the moment the record changes: the chapter goes from 2 to 3, the nodes 201 and
    // 202 are dropped and the new team starts at full health.
    Controller().OnTeamScreenContinueButtonPressed(Team());
    Settle();
    EXPECT_EQ(Shown(), "StoryChapterProgressScreen");
    EXPECT_EQ(Record().currentChapterIdentifier, 3);
    EXPECT_TRUE(Record().currentChapterTraversedNodes.empty());
    EXPECT_EQ(Record().currentChapterTeam.memberIdentifiers, Team());
    EXPECT_EQ(Record().currentChapterTeam.memberHealthRatios, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(LastEffect(), "Sounds/UiContinue");
}

TEST_F(MenuFlows, BackingOutOfTheTeamPickKeepsTheChapterInProgress) {
    Record().currentChapterIdentifier = 2;
    Record().currentChapterTraversedNodes = {201, 202};
    Controller().OnStoryChapterSelectionScreen_ContinueConfirmed(Chapter(3));
    Settle();
    ASSERT_EQ(Shown(), "TeamPickScreen");
    Screens().GetScreenOfType<interface::TeamPickScreen>()->BackButtonAction();
    Settle();
    EXPECT_EQ(Shown(), "StoryChapterSelectionScreen");
    EXPECT_EQ(Record().currentChapterIdentifier, 2);
    EXPECT_EQ(Record().currentChapterTraversedNodes, (std::vector<std::int32_t>{201, 202}));
    // Choosing chapter 2 again must open its map directly. Had the earlier choice of chapter 3
    // left a trace in the record, this would end at the team pick instead.
    Controller().OnStoryChapterSelectionScreen_ContinueConfirmed(Chapter(2));
    Settle();
    EXPECT_EQ(Shown(), "StoryChapterProgressScreen") << "chapter 2 is still the one in progress";
}

struct TeamBackCase {
    const char* name;
    core::PlayMode mode;
    const char* screen;
};

class MenuTeamBack : public MenuFlows, public ::testing::WithParamInterface<TeamBackCase> {};

TEST_P(MenuTeamBack, GoesBackByThePlayMode) {
    // The team pick is opened by a direct switch, which bypasses the menu buttons that would set
    // the mode, so the mode is set by hand. It is what decides where the back button leads.
    hub->gameMode = GetParam().mode;
    Screens().SwitchToScreen<interface::TeamPickScreen>();
    Settle();
    Screens().GetScreenOfType<interface::TeamPickScreen>()->BackButtonAction();
    Settle();
    EXPECT_EQ(Shown(), GetParam().screen);
    EXPECT_TRUE(Played("Sounds/UiBack"));
}

// The team pick serves survival and the story, and each returns to the screen it is entered from:
// the versus menu or the chapter list. The Versus row checks that a mode which does not use a team
// still leads somewhere, namely home.
INSTANTIATE_TEST_SUITE_P(
    Modes, MenuTeamBack,
    ::testing::Values(TeamBackCase{"Survival", core::PlayMode::Survival, "VersusMenuScreen"},
                      TeamBackCase{"Story", core::PlayMode::Story, "StoryChapterSelectionScreen"},
                      TeamBackCase{"Versus", core::PlayMode::Versus, "MainScreen"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct HeroPickBackCase {
    const char* name;
    core::PlayMode mode;
    const char* screen;
};

class MenuHeroPickBack : public MenuFlows, public ::testing::WithParamInterface<HeroPickBackCase> {};

TEST_P(MenuHeroPickBack, GoesBackByThePlayMode) {
    // Set by hand for the same reason as in the team pick's back test: the switch below skips the
    // buttons that choose a mode.
    hub->gameMode = GetParam().mode;
    Screens().SwitchToScreen<interface::CharacterPickScreen>();
    Settle();
    Press("Canvas/CharacterPickScreen/BackButton");
    EXPECT_EQ(Shown(), GetParam().screen);
    EXPECT_EQ(LastEffect(), "Sounds/UiBack");
}

// Three of the five modes return to the versus menu. Practice goes back to the gym, where its
// button is, and Story goes home.
INSTANTIATE_TEST_SUITE_P(
    Modes, MenuHeroPickBack,
    ::testing::Values(HeroPickBackCase{"Practice", core::PlayMode::Practice, "GymScreen"},
                      HeroPickBackCase{"Survival", core::PlayMode::Survival, "VersusMenuScreen"},
                      HeroPickBackCase{"Versus", core::PlayMode::Versus, "VersusMenuScreen"},
                      HeroPickBackCase{"Online", core::PlayMode::Online, "VersusMenuScreen"},
                      HeroPickBackCase{"Story", core::PlayMode::Story, "MainScreen"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MenuFlows, TheChapterListsContinueStartsANewChapterAtTheTeamPick) {
    Press("Canvas/MainScreen/StoryButton");
    ASSERT_EQ(Shown(), "StoryChapterSelectionScreen");
    auto* list = Screens().GetScreenOfType<interface::StoryChapterSelectionScreen>();
    ASSERT_FALSE(list->chapterButtons.empty());
    // Continue acts on the chapter clicked last, so the click has to come first. The front button
    // stands for chapter 1, as the check of the current template confirms.
    list->OnChapterButtonClicked(*list->chapterButtons.front());
    list->ContinueButtonAction();
    Settle();
    EXPECT_EQ(Shown(), "TeamPickScreen");
    EXPECT_EQ(hub->gameMode, core::PlayMode::Story);
    EXPECT_EQ(Story().CurrentStoryChapterTemplate()->Identifier(), 1);
    // Called on the chapter list while the team pick is on display. The list's back action leads
    // home whichever screen is shown at that moment.
    list->BackButtonAction();
    Settle();
    EXPECT_EQ(Shown(), "MainScreen");
}

TEST_F(MenuFlows, TheVictoryScreensContinueReachesTheController) {
    for (int chapter = 1; chapter <= 6; ++chapter)
        Record().chapterProgresses.emplace_back(chapter, true, 1.0f);
    Screens().SwitchToScreen<interface::StoryVictoryScreen>();
    Settle();
    const int prestige = Record().prestige;
    // Goes through the screen's own handler, so what is tested is the link from screen to
    // controller. Raised prestige and a return home are enough to prove it; the full effect on the
    // record has its own test further down.
    Screens().GetScreenOfType<interface::StoryVictoryScreen>()->OnContinuePress();
    Settle();
    EXPECT_EQ(Record().prestige, prestige + 1);
    EXPECT_EQ(Shown(), "MainScreen");
}

TEST_F(MenuFlows, TheChapterMapsBattleAsksTheStoryForItsFightAndLoadsTheFightLoaderOnce) {
    // With the record already on chapter 1, choosing that chapter opens its map straight away and
    // skips the team pick. The saved team must be filled in too, since it is the one that resumes.
    Record().currentChapterIdentifier = 1;
    Record().currentChapterTeam.memberIdentifiers = Team();
    Record().currentChapterTeam.memberHealthRatios = {1.0f, 1.0f, 1.0f};
    Controller().OnStoryChapterSelectionScreen_ContinueConfirmed(Chapter(1));
    Settle();
    auto* map = Screens().GetScreenOfType<interface::StoryChapterProgressScreen>();
    ASSERT_NE(map->chapterMapInstance.Get(), nullptr) << "the map is rebuilt for the chapter";
    EXPECT_EQ(map->chapterMapInstance->Identifier(), 1);
    ASSERT_NE(Story().CurrentCombatNode(), nullptr) << "and its selection reset";
    const int energy = Record().currentEnergy;
    // The fight starts from the node selected on the map, which is why a current combat node is
    // asserted before the button is used. From here on the path matches a versus fight: one loader
    // request and one energy spent.
    map->BattleButtonAction();
    EXPECT_EQ(LastEffect(), "Sounds/UiContinue");
    ASSERT_TRUE(RunUntilFightLoader());
    EXPECT_EQ(Requests("FendrelPreloader"), 1);
    engine.Step(Frame);
    EXPECT_EQ(Record().currentEnergy, energy - 1);
}

TEST_F(MenuFlows, TheChapterMapsReturnGoesHome) {
    // The direct switch skips the chapter list, so the current chapter and the team that it would
    // have set are put in place first.
    Story().InitializeStoryChapter(1);
    Story().playerTeam.InitializeMembers(Team());
    Screens().SwitchToScreen<interface::StoryChapterProgressScreen>();
    Settle();
    Screens().GetScreenOfType<interface::StoryChapterProgressScreen>()->ReturnButtonAction();
    Settle();
    EXPECT_EQ(Shown(), "MainScreen");
    EXPECT_EQ(LastEffect(), "Sounds/UiBack");
}

// Built on MenuController and not on MenuFlows, because the latter has already entered the menu on
// the home screen by the time a test body runs. Here the story state and the initial screen must
// be set before EnterMenu.
TEST_F(MenuController, OpeningOnTheChapterMapRebuildsItForTheChapterFirst) {
    core::StoryModeManager& story = *hub->StoryModeManager();
    story.InitializeStoryChapter(2);
    story.playerTeam.InitializeMembers(std::vector<std::int32_t>{Heroes()[1], Heroes()[2], Heroes()[3]});
    Record().currentChapterIdentifier = 2;
    hub->mainMenuInitialScreen = core::GameScreen::StoryProgress;
    EnterMenu();
    // Read before any settling: the map for chapter 2 and its selected node must exist as soon as
    // the menu is entered, not after the screen has faded in.
    auto* map = Screens().GetScreenOfType<interface::StoryChapterProgressScreen>();
    ASSERT_NE(map->chapterMapInstance.Get(), nullptr);
    EXPECT_EQ(map->chapterMapInstance->Identifier(), 2);
    EXPECT_NE(story.CurrentCombatNode(), nullptr);
    Settle(0.2);
    EXPECT_EQ(Shown(), "StoryChapterProgressScreen");
}

struct ChapterEndCase {
    const char* name;
    int completedChapters;  // chapters 1.. marked completed
    bool teamAlive;
    std::int32_t current;   // the record's chapter when the map ends it
    std::int32_t previous;  // the record's last first completion
    const char* screen;     // shown after the end, "" while the question is open
    // Whether the dialog asking for the next chapter must be open after the end.
    bool question;
    // Whether the end itself saves. The count is compared for equality, so a second save fails a
    // case just as a lacking one does.
    bool saved;
};

class MenuChapterEnd : public MenuFlows, public ::testing::WithParamInterface<ChapterEndCase> {};

TEST_P(MenuChapterEnd, GoesToTheVictoryTheQuestionOrHome) {
    const ChapterEndCase& c = GetParam();
    for (int chapter = 1; chapter <= c.completedChapters; ++chapter)
        Record().chapterProgresses.emplace_back(chapter, true, 1.0f);
    Record().currentChapterIdentifier = c.current;
    Record().previousChapterIdentifier = c.previous;
    Record().currentChapterTraversedNodes = {101};
    Story().playerTeam.InitializeMembers(Team());
    // A defeat is set up by bringing every member's health to 0. Otherwise the team keeps the
    // health that InitializeMembers gave it.
    if (!c.teamAlive)
        for (int i = 0; i < Story().playerTeam.MemberCount(); ++i) Story().playerTeam[i].SetHealthRatio(0);
    const int savesBefore = saves;
    Controller().OnStoryChapterProgressCurrent_StoryChapterEnded();
    Settle();
    EXPECT_EQ(Dialog<ui::YesNoPopup>() != nullptr, c.question);
    // An empty name skips the check, because while the question is open its answer decides the
    // next screen.
    if (*c.screen) {
        EXPECT_EQ(Shown(), c.screen);
    }
    EXPECT_EQ(saves, savesBefore + (c.saved ? 1 : 0));
    // For the other ends, the chapter and its nodes must be gone from the record at this point,
    // even while the question is still unanswered. The victory is exempt, since clearing the
    // record is tested with that screen's continue.
    if (std::string(c.screen) != "StoryVictoryScreen") {
        EXPECT_EQ(Record().currentChapterIdentifier, -1);
        EXPECT_TRUE(Record().currentChapterTraversedNodes.empty());
    }
}

// A current chapter of -1 means that the record no longer names one, and the chapter just finished
// is then found in previous. A replay keeps its own number: in the last case chapter 2 ends
// although 4 was the last first completion. In the defeat case chapter 2 was in progress with only
// chapter 1 completed.
INSTANTIATE_TEST_SUITE_P(
    Ends, MenuChapterEnd,
    ::testing::Values(
        ChapterEndCase{"SixthCompletedShowsTheVictory", 6, true, -1, 6, "StoryVictoryScreen", false, false},
        ChapterEndCase{"ADefeatedTeamGoesHomeAndSaves", 1, false, 2, 1, "MainScreen", false, true},
        ChapterEndCase{"AFirstCompletionAsksForTheNext", 2, true, -1, 2, "", true, false},
        ChapterEndCase{"AReplayAsksForTheNext", 4, true, 2, 4, "", true, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct NextChapterCase {
    const char* name;
    std::int32_t current;   // the chapter the map ends
    std::int32_t previous;  // the last first completion
    bool yes;
    std::int32_t next;  // the chapter the menu reopens on; -1 for the chapter list
};

class MenuNextChapter : public MenuFlows, public ::testing::WithParamInterface<NextChapterCase> {};

TEST_P(MenuNextChapter, TheAnswerOpensTheNextChaptersMapOrTheList) {
    const NextChapterCase& c = GetParam();
    for (int chapter = 1; chapter <= 3; ++chapter)
        Record().chapterProgresses.emplace_back(chapter, true, 1.0f);
    Record().currentChapterIdentifier = c.current;
    Record().previousChapterIdentifier = c.previous;
    Record().currentChapterTeam.memberIdentifiers = Team();
    // Uneven ratios on purpose: the next chapter must start with everyone back at 1, which could
    // not be seen if the team were at full health already.
    Record().currentChapterTeam.memberHealthRatios = {0.25f, 0.5f, 1.0f};
    Story().playerTeam.InitializeMembers(Team());
    Controller().OnStoryChapterProgressCurrent_StoryChapterEnded();
    // The question is there as soon as the handler returns, so no frame is run before looking for
    // it.
    auto* question = Dialog<ui::YesNoPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->TitleText(), "Next chapter");
    EXPECT_EQ(question->PositiveButtonText(), "Yes");
    EXPECT_EQ(question->NegativeButtonText(), "No");
    if (c.yes)
        question->AcceptButtonAction();
    else
        question->CancelButtonAction();
    engine.Step(Frame);
    // Opening the list is a change of screen inside the running menu, so no further load of the
    // scene is requested. Opening the next map takes the other way below: the scene is loaded
    // again.
    if (c.next < 0) {
        Settle();
        EXPECT_EQ(Shown(), "StoryChapterSelectionScreen");
        EXPECT_EQ(Record().currentChapterIdentifier, -1);
        EXPECT_EQ(Requests("MainMenu"), 1) << "only the test's own entry";
        return;
    }
    // One request from the fixture's entry and one from the answer. The record, the story's
    // current chapter and the initial screen must already point at the next chapter here, because
    // the menu loaded anew opens from them.
    EXPECT_EQ(Requests("MainMenu"), 2);
    EXPECT_EQ(Record().currentChapterIdentifier, c.next);
    EXPECT_EQ(Record().currentChapterTeam.memberHealthRatios, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(Story().CurrentStoryChapterTemplate()->Identifier(), c.next);
    EXPECT_EQ(hub->mainMenuInitialScreen, core::GameScreen::StoryProgress);
    Settle();
    EXPECT_EQ(Shown(), "StoryChapterProgressScreen");
}

// The next chapter is one above the chapter that ended, which is current or, when that is -1,
// previous. So -1 and 3 give 4, while 1 and 3 give 2, not 4. With 6 the result would be 7, which
// does not exist, so the list opens. Answering no opens the list as well.
INSTANTIATE_TEST_SUITE_P(
    Answers, MenuNextChapter,
    ::testing::Values(NextChapterCase{"YesAfterAFirstCompletion", -1, 3, true, 4},
                      NextChapterCase{"YesAfterAReplayGoesOnFromTheReplayed", 1, 3, true, 2},
                      NextChapterCase{"YesAfterTheLastChapterShowsTheList", 6, 3, true, -1},
                      NextChapterCase{"NoShowsTheList", -1, 3, false, -1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MenuFlows, TheStoryVictoryRaisesThePrestigeClearsTheStoryAndSaves) {
    for (int chapter = 1; chapter <= 6; ++chapter)
        Record().chapterProgresses.emplace_back(chapter, true, 1.0f);
    Record().collectedStoryRewards = {105};
    Record().currentChapterTraversedNodes = {601};
    // Starting from 2 shows that prestige is raised by one and not simply set to 1.
    Record().prestige = 2;
    const int savesBefore = saves;
    // Called without showing the victory screen first, since the effect on the record does not
    // depend on it. Progress, rewards and traversed nodes are emptied together, so that the story
    // can begin again, and this is written with a single save.
    Controller().StoryVictoryScreen_OnContinuePress();
    Settle();
    EXPECT_EQ(Record().prestige, 3);
    EXPECT_TRUE(Record().chapterProgresses.empty());
    EXPECT_TRUE(Record().collectedStoryRewards.empty());
    EXPECT_TRUE(Record().currentChapterTraversedNodes.empty());
    EXPECT_EQ(Record().currentChapterIdentifier, -1);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_EQ(Shown(), "MainScreen");
}

// ---- Training ------------------------------------------------------------------------------

TEST_F(MenuFlows, TrainingAHeroStartsOnTheTimeAnswerForTwoHoursAndSaves) {
    Press("Canvas/MainScreen/TrainingButton");
    Press("Canvas/GymScreen/TrainButton");
    ASSERT_EQ(Shown(), "CharacterTrainScreen");
    EXPECT_EQ(LastEffect(), "Sounds/UiBeep");
    const std::int32_t hero = Record().unlockedCharacters.front().identifier;
    const int savesBefore = saves;
    Controller().CharacterTrainScreen_OnTrainButtonPressed(hero);
    // Training begins when the answer with the current time arrives, not on the press, so half a
    // second of frames runs before the record is read.
    engine.RunFor(0.5, Frame);
    EXPECT_EQ(Record().trainingCharacterIdentifier, hero);
    // Two hours are 7,200,000 milliseconds on top of the clock's time. Exact equality works
    // because both sides come from the same test clock, which must not move while the frames above
    // run.
    EXPECT_EQ(Record().timestampToCompleteTraining,
              utility::DateTimeExtensions::ToUnixMillisecs(clock->UtcNow().AddHours(2)));
    EXPECT_EQ(saves, savesBefore + 1);
    Settle();
    EXPECT_EQ(Shown(), "GymScreen");

    // A hero in training: the train button says so and the skip button offers to skip it.
    Press("Canvas/GymScreen/TrainButton");
    EXPECT_NE(Dialog<interface::TrainingOccupiedPopup>(), nullptr);
    EXPECT_EQ(Shown(), "GymScreen");
    Controller().GymScreen_OnTrainSkipButtonPressed();
    EXPECT_NE(Dialog<interface::TrainingSkipPopup>(), nullptr);
}

TEST_F(MenuFlows, TheSkipButtonDoesNothingWithoutATraining) {
    Controller().GymScreen_OnTrainSkipButtonPressed();
    EXPECT_TRUE(driver.Dialogs().empty());
}

TEST_F(MenuFlows, AHeroTheCatalogueLacksStartsNoTraining) {
    Controller().CharacterTrainScreen_OnTrainButtonPressed(900);
    // Waits as long as the successful case does. Without the wait, finding no training would only
    // show that the time answer had not come yet.
    engine.RunFor(0.5, Frame);
    EXPECT_EQ(Record().trainingCharacterIdentifier, -1);
    EXPECT_EQ(log.CountContaining(
                  "[MainMenuSceneManager] The hero 900 is not in the catalogue; no training starts."),
              1);
}

// ---- Collection, top bar, settings and LAN -------------------------------------------------------

TEST_F(MenuFlows, TheUnlockDialogShowsTheHeroAndItsNewStateWhenClosed) {
    Press("Canvas/MainScreen/CollectionButton");
    auto* collection = Screens().GetScreenOfType<interface::CollectionScreen>();
    const std::int32_t locked = Heroes()[5];
    // Guards the choice of the hero: if the sixth one were unlocked in a new record, the test
    // would fail here instead of passing without showing anything.
    ASSERT_FALSE(Record().IsCharacterUnlocked(locked));
    collection->OnUnlockButtonPress(locked);
    auto* dialog = Dialog<interface::CharacterUnlockPopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CharacterIdentifier(), locked);
    // Read while the dialog is still open, so this sound belongs to opening it and not to closing
    // it.
    EXPECT_EQ(LastEffect(), "Sounds/UiBack");
    ASSERT_NE(dialog->closeButton.Get(), nullptr);
    // Closing the dialog selects the hero in the collection at once, without a frame in between,
    // so that its new state is what the player sees.
    dialog->closeButton->Click();
    EXPECT_EQ(collection->selectedCharacterIdentifier, locked);
}

TEST_F(MenuFlows, TheSettingsDialogIsSavedWhenAccepted) {
    Press("Canvas/UpperBar/SettingsButton");
    auto* settings = Dialog<interface::SettingsPopup>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(LastEffect(), "Sounds/UiBeep");
    // Taken after the dialog has opened, so that the difference counts just what accepting it
    // saves.
    const int savesBefore = saves;
    ASSERT_NE(settings->acceptButton.Get(), nullptr);
    settings->acceptButton->Click();
    Settle();
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_EQ(Dialog<interface::SettingsPopup>(), nullptr);
}

struct BarElementCase {
    const char* name;
    const char* button;
    std::optional<int> page;  // the shop's tab shown after the press; none: the tab stays as it was
};

class MenuTopBar : public MenuFlows, public ::testing::WithParamInterface<BarElementCase> {};

TEST_P(MenuTopBar, EachElementOpensTheShopOnItsPage) {
    // The shop can be fetched before it is shown, because the screens live in the scene from the
    // start and are merely switched.
    auto* shop = Screens().GetScreenOfType<interface::ShopScreen>();
    ASSERT_NE(shop->canvasGroupSwitcher.Get(), nullptr);
    Press(GetParam().button);
    EXPECT_EQ(Shown(), "ShopScreen");
    EXPECT_TRUE(Played("Sounds/UiBeep"));
    if (GetParam().page) {
        EXPECT_EQ(shop->canvasGroupSwitcher->ActiveIndex(), *GetParam().page);
    }
    shop->OnBackButtonPress();
    Settle();
    EXPECT_EQ(Shown(), "MainScreen") << "the shop's back returns where the player was";
    EXPECT_EQ(LastEffect(), "Sounds/UiBack");
}

// Gems open page 0 and energy page 1, while heals and revives share page 2. The plain shop button
// asks for no page, so its case checks the screen alone.
INSTANTIATE_TEST_SUITE_P(Elements, MenuTopBar,
                         ::testing::Values(BarElementCase{"Energy", "Canvas/UpperBar/Energy", 1},
                                           BarElementCase{"Gems", "Canvas/UpperBar/Gems", 0},
                                           BarElementCase{"Heals", "Canvas/UpperBar/Heals", 2},
                                           BarElementCase{"Revives", "Canvas/UpperBar/Revives", 2},
                                           BarElementCase{"ShopButton", "Canvas/UpperBar/ShopButton",
                                                          std::nullopt}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MenuFlows, EachOfTheShopsVideosAsksTheAdvertisementsForAVideo) {
    auto* shop = Screens().GetScreenOfType<interface::ShopScreen>();
    // Offline, no video is loaded: each ask is answered at once as failed.
    utility::EventRecorder<> failed(VorquelEntity::AdsManager::OnVideoFailed());
    // Four different rewards end in the same kind of request, so both the failures and the log
    // lines must add up to 4. A button that is not connected would leave them at 3.
    shop->OnVideoForEnergyRequest();
    shop->OnVideoForGemsRequest();
    shop->OnVideoForPuRequest();
    shop->OnVideoForHealthRequest();
    EXPECT_EQ(failed.Count(), 4u);
    EXPECT_EQ(log.CountContaining("ShowRewardedVideo: Admob"), 4);
}

struct LanCase {
    const char* name;
    bool host;
};

class MenuLan : public MenuFlows, public ::testing::WithParamInterface<LanCase> {};

TEST_P(MenuLan, TheLanButtonsSetTheModeAndTheRoleAndLoadTheLobby) {
    // Starts from the opposite role, so that a handler which does not touch the flag fails for the
    // host as well as for the client.
    hub->isNetworkHost = !GetParam().host;
    auto* versus = Screens().GetScreenOfType<interface::VersusMenuScreen>();
    if (GetParam().host)
        versus->OnMultiplayerHostRequest();
    else
        versus->OnMultiplayerClientRequest();
    EXPECT_EQ(hub->gameMode, core::PlayMode::Online);
    EXPECT_EQ(hub->isNetworkHost, GetParam().host);
    EXPECT_EQ(Requests("OnlineMenu"), 1);
    EXPECT_EQ(LastEffect(), "Sounds/UiBeep");
}

INSTANTIATE_TEST_SUITE_P(Roles, MenuLan, ::testing::Values(LanCase{"Host", true}, LanCase{"Client", false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
