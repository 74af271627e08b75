/*
 * Plays whole fights on the shipped content, one test for each of versus, story, survival and
 * practice. A test calls Prepare with the mode's request, then Launch to go through the preloader
 * into the fight scene, and then steps the engine until the end dialog opens or, in practice,
 * until a game ends. It then checks the persistent record and the mode's manager, and presses the
 * button that leads on. Work done on worker threads is awaited with PumpUntil, while the fight
 * itself is stepped in fixed frames against a deadline in game time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/fight/FightScene.h"
#include "content/tests/ScenarioSupport.h"
#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/model/GameTeamMember.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "fight/hud/CustomBattleGUI.h"
#include "fight/hud/PauseGamePopup.h"
#include "fight/results/StoryModeEndPopup.h"
#include "fight/results/SurvivalModeEndPopup.h"
#include "fight/results/VersusModeEndPopup.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"

namespace {

using core::PlayMode;

// One engine step of the fight, in seconds; 60 of them make a second of game time.
constexpr float Frame = 1.0f / 60.0f;
const std::vector<int> Team = {1, 17, 19};  // the heroes a new record starts with

// A fight through the whole game on the shipped content: prepared by the mode's rules, launched
// through the pre-fight scene into the fight scene, fought by the computer player and ended in
// the mode's end dialog, whose button leads on.
class FightThroughTheGame : public ::testing::Test {
protected:
    // The content, clock and time server settings come before the first use of the game manager,
    // so that it starts with them in place.
    void SetUp() override {
        content::RegisterAll();
        engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
            utility::DateTime{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc}));
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
        // The counter is static and would carry over from an earlier test; the versus test expects
        // exactly 1 after its fight.
        core::GameManager::adCounter = 0;
        core::Localization::Initialize();  // as the start-up does
        hub = core::GameManager::Instance();
        ASSERT_NE(hub, nullptr);
    }
    // The captured log is printed just for a failed test, and before Shutdown, so the output ends
    // with the messages that led up to the failure.
    void TearDown() override {
        if (HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
        engine.Shutdown();
    }

    core::PersistentData& Record() { return hub->PersistentData(); }
    int Experience(int hero) { return Record().GetCharacterData(hero)->experiencePoints; }
    fightengine::FightRoot* Fight() { return engine.Service<fightengine::FightEngine>().CurrentFight(); }

    // The mode's request, answered once the definitions are read (on worker threads).
    void Prepare(PlayMode mode, const std::function<void()>& request) {
        // The mode is set before the request runs, so that the request is handled under the right
        // mode.
        hub->gameMode = mode;
        bool ready = false;
        std::optional<std::string> failure;
        core::FightManager& fights = *hub->FightManager();
        // Both outcomes are subscribed to before the request is made, so an answer given during
        // the call itself is not missed.
        const utility::Connection onReady = fights.OnFightPreparationReady.Subscribe([&] { ready = true; });
        const utility::Connection onFail =
            fights.OnFightPreparationFail.Subscribe([&](const std::string& message) { failure = message; });
        request();
        // A failure also ends the wait, so it is reported at once with its own message by the next
        // assertion instead of running into the 20 second limit.
        ASSERT_TRUE(testsupport::PumpUntil(
            engine, [&] { return ready || failure.has_value(); }, 20.0));
        ASSERT_FALSE(failure.has_value()) << *failure;
    }
    // Through the pre-fight scene to the fight scene's first game.
    void Launch() {
        engine.LoadScene("FendrelPreloader");
        UntilFighting();
    }
    // Also used after a retry, a continue or a practice relaunch. A failed ASSERT returns from
    // this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void UntilFighting() {
        // The fight's heroes load on worker threads, so the wait is on the clock, not a frame count.
        testsupport::PumpUntil(
            engine, [&] { return Fight() && Fight()->IsGameRunning(); }, 20.0);
        // The result of the wait is not tested directly: after a timeout these checks show how far
        // the launch came, from the scene to the fight to the running game.
        ASSERT_EQ(engine.activeScene().name(), content::FightSceneName);
        ASSERT_NE(Fight(), nullptr);
        ASSERT_TRUE(Fight()->IsGameRunning());
        ASSERT_NE(dynamic_cast<fight::CustomBattleGUI*>(Fight()->BattleDisplay()), nullptr);
    }
    // At most ten minutes of game time until the dialog opens.
    template <class Dialog>
    Dialog* FightUntil() {
        ui::PopupManager& popups = *ui::PopupManager::Instance();
        // The limit counts engine time, not real time: 600 s at 1/60 s a step is about 36,000
        // steps. At the deadline the result is null, which callers must check.
        const double deadline = engine.time().time + 600.0;
        while (!popups.GetPopup<Dialog>() && engine.time().time < deadline) engine.Step(Frame);
        return popups.GetPopup<Dialog>();
    }
    bool Requested(const std::string& scene) const { return scenario::WasRequested(engine, scene); }

    // Declared before the engine, so it is built first and destroyed last and covers the engine's
    // whole life.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    core::GameManager* hub = nullptr;
};

TEST_F(FightThroughTheGame, VersusEndsInTheVersusDialogAndRetryFightsAgain) {
    core::FightManager& fights = *hub->FightManager();
    ASSERT_NO_FATAL_FAILURE(Prepare(PlayMode::Versus, [&] {
        fights.SetPlayerCustomLevel(5);
        fights.SetFoeCustomLevel(2);
        fights.RequestFight(1, 8, 4);
    }));
    ASSERT_NO_FATAL_FAILURE(Launch());
    // Both sides fight by the computer; the player's hero, five levels up, has the more life.
    Fight()->SetCPU(1, true);
    // Zero stands for no end event. The event's player number is compared with the dialog's own
    // result below, so the test holds whichever side wins.
    int winner = 0;
    const utility::Connection onEnd = engine.Service<fightengine::FightEngine>().OnGameEnd.Subscribe(
        [&](const fightengine::CharacterRecord& won, const fightengine::CharacterRecord&) {
            winner = won.playerNum;
        });
    fight::VersusModeEndPopup* dialog = FightUntil<fight::VersusModeEndPopup>();
    ASSERT_NE(dialog, nullptr) << "the fight did not end within ten minutes of game time";
    ::testing::Test::RecordProperty("versusWinner", winner);
    EXPECT_EQ(dialog->won, winner == 1);
    // The experience depends on the outcome: 35 for a win and none for a loss.
    EXPECT_EQ(Experience(1), dialog->won ? 35 : 0);
    EXPECT_EQ(Record().currentEnergy, 9);
    EXPECT_EQ(core::GameManager::adCounter, 1);
    // The interstitial request may leave any one of three messages, depending on the state of the
    // advertisement. Their sum must be 1, so one request was made, not none or two. The strings
    // must match the logged text letter for letter.
    EXPECT_EQ(log.CountContaining("There nos initialized interstitial") +
                  log.CountContaining("Interstitial loaded an prepared to show") +
                  log.CountContaining("Interstitial not loaded, we request interstitial"),
              1);
    EXPECT_FALSE(Fight()->TouchControls()->IsVisible());

    // Retry goes through the preloader again, and the second fight costs another point of energy:
    // 9 after the first, 8 after this one.
    ASSERT_TRUE(driver.Press("@VersusModeEndPopup/Panel/RetryButton"));
    EXPECT_TRUE(Requested("FendrelPreloader"));
    ASSERT_NO_FATAL_FAILURE(UntilFighting());
    EXPECT_EQ(Fight()->GetPlayer1()->characterName, fights.playerGameCharacter->Name());
    EXPECT_EQ(Record().currentEnergy, 8);
}

TEST_F(FightThroughTheGame, StoryEndsInTheStoryDialogWithTheTeamWrittenAndContinueOpensTheChapterMap) {
    core::StoryModeManager& story = *hub->StoryModeManager();
    // The steps build on each other: the chapter is set up first, then the team and its fighter,
    // then the combat node, which is taken from that chapter, and last the request.
    ASSERT_NO_FATAL_FAILURE(Prepare(PlayMode::Story, [&] {
        story.InitializeStoryChapter(1);
        story.PlayerTeam().InitializeMembers(Team);
        story.PlayerTeam().SelectMemberWithIdentifier(17);
        story.InitializeStoryCombat(story.FirstAvailableCombatNodeIdentifier());
        story.RequestFight();
    }));
    ASSERT_NO_FATAL_FAILURE(Launch());
    // The player leaves the fight to the computer opponent.
    fight::StoryModeEndPopup* dialog = FightUntil<fight::StoryModeEndPopup>();
    ASSERT_NE(dialog, nullptr) << "the fight did not end within ten minutes of game time";
    EXPECT_EQ(dialog->titleText->text(), "Defeat");
    EXPECT_FLOAT_EQ(story.PlayerTeam().SelectedMember()->HealthRatio(), 0.0f);
    const core::PersistentStoryModeTeam& stored = Record().currentChapterTeam;
    EXPECT_EQ(stored.memberIdentifiers, (std::vector<std::int32_t>{1, 17, 19}));
    // Hero 17 is second in the team, so the lost fight puts 0 at index 1 and leaves the other two
    // at full health. Zero and one are exact as floats, so the vectors can be compared directly.
    EXPECT_EQ(stored.memberHealthRatios, (std::vector<float>{1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Record().currentChapterTraversedNodes.empty());
    for (const int hero : Team) EXPECT_EQ(Experience(hero), 0);

    ASSERT_TRUE(driver.Press("@StoryModeEndPopup/Panel/ContinueButton"));
    EXPECT_TRUE(Requested("MainMenu"));
    EXPECT_EQ(hub->mainMenuInitialScreen, core::GameScreen::StoryProgress);
}

TEST_F(FightThroughTheGame, SurvivalEndsInTheSurvivalDialogAndContinueLeadsToTheNextFight) {
    core::SurvivalModeManager& survival = *hub->SurvivalModeManager();
    ASSERT_NO_FATAL_FAILURE(Prepare(PlayMode::Survival, [&] {
        survival.Initialize(Team);
        survival.RequestFight();
    }));
    ASSERT_NO_FATAL_FAILURE(Launch());
    fight::SurvivalModeEndPopup* dialog = FightUntil<fight::SurvivalModeEndPopup>();
    ASSERT_NE(dialog, nullptr) << "the fight did not end within ten minutes of game time";
    EXPECT_EQ(dialog->titleText->text(), "You lost this fight");
    // The first member fought and lost, so index 0 drops to zero. The portraits follow the same
    // order, which is why the first is crossed out and the second is not.
    EXPECT_EQ(survival.playerTeamHealth, (std::vector<float>{0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(survival.CurrentCombat(), 0) << "the lost fight is taken back";
    EXPECT_TRUE(dialog->characterPortraits[0]->CrossedOut());
    EXPECT_FALSE(dialog->characterPortraits[1]->CrossedOut());

    ASSERT_TRUE(driver.Press("@SurvivalModeEndPopup/Panel/ContinueButton"));
    // The scene request does not follow the press at once, so the engine is pumped until it
    // appears.
    ASSERT_TRUE(testsupport::PumpUntil(
        engine, [&] { return Requested("FendrelPreloader"); }, 20.0));
    ASSERT_NO_FATAL_FAILURE(UntilFighting());
    // With health {0, 1, 1} the first member is passed over and index 1, hero 17, is chosen. The
    // combat count goes from 0 back to 1 for this new fight.
    EXPECT_EQ(hub->FightManager()->playerGameCharacter->Identifier(), 17) << "the next living member fights";
    EXPECT_EQ(survival.CurrentCombat(), 1);
    // The new fighter's stored health is 1.0, so the fight must begin with life equal to the
    // maximum.
    EXPECT_EQ(Fight()->GetPlayer1()->currentLifePoints, Fight()->GetPlayer1()->lifePoints);
}

TEST_F(FightThroughTheGame, PracticeRelaunchesAfterEachGameAndTheLeaveGoesToTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(
        Prepare(PlayMode::Practice, [&] { hub->FightManager()->RequestFight(17, 12, 1); }));
    // Read after the preparation and before the launch, so the later comparison covers the launch,
    // the game and the relaunch.
    const int energy = Record().currentEnergy;
    ASSERT_NO_FATAL_FAILURE(Launch());
    // The computer takes the player's side against the training dummy, which does not fight back.
    Fight()->SetCPU(1, true);
    int games = 0;
    const utility::Connection onEnd = engine.Service<fightengine::FightEngine>().OnGameEnd.Subscribe(
        [&](const fightengine::CharacterRecord&, const fightengine::CharacterRecord&) { ++games; });
    // No end dialog opens in practice, so FightUntil cannot be used; the loop waits for the end
    // event under the same ten minute limit.
    const double deadline = engine.time().time + 600.0;
    while (games == 0 && engine.time().time < deadline) engine.Step(Frame);
    ASSERT_EQ(games, 1);
    // Waiting for a running game again is what proves the relaunch, since nothing is pressed in
    // between.
    ASSERT_NO_FATAL_FAILURE(UntilFighting());
    ui::PopupManager& popups = *ui::PopupManager::Instance();
    EXPECT_FALSE(popups.HasPopup<fight::VersusModeEndPopup>());
    EXPECT_EQ(Record().currentEnergy, energy) << "practice costs no energy";
    EXPECT_EQ(Experience(17), 0);

    // Practice repeats by itself, so the test leaves through the pause dialog. Without a story
    // question in between, the menu is requested by the one press.
    Fight()->BattleDisplay()->ShowPauseScreen();
    ASSERT_TRUE(driver.Press("@PauseGamePopup/Panel/LeaveButton"));
    EXPECT_TRUE(Requested("MainMenu"));
    EXPECT_EQ(hub->mainMenuInitialScreen, core::GameScreen::Main);
}

}  // namespace
