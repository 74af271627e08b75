/*
 * Runs whole fights through FightRoot in a test engine and checks what the screens, the battle
 * display and the FightEngine events are told, and in what order. The test screens append a line
 * to a shared journal for each call they get, and the tests compare that journal or count its
 * entries. FightScene fills the configuration; a test changes it where needed, builds the scene,
 * runs a frame so that the menu shows, and starts a game. Time advances through Frames, in steps
 * of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"
#include "utility/EventRecorder.h"

namespace fightengine {
namespace {

using engine::GameObject;
using engine::Ref;

// The screens below write what the engine does to them here; each test starts with it empty.
std::vector<std::string> journal;

std::string Who(const CharacterRecord& record) {
    return "P" + std::to_string(record.playerNum);
}

// A launcher like the game's: shown, it waits a frame and starts the game.
class LaunchingMenu : public MainMenuScreen {
protected:
    void OnShow() override {
        journal.push_back("MainMenu.Show");
        StartCoroutine(Launch());
    }
    void OnHide() override { journal.push_back("MainMenu.Hide"); }
    void OnDestroy() override { journal.push_back("MainMenu.Destroy"); }

private:
    // Waiting for the next frame keeps StartGame, which hides this menu, from being called while
    // the menu is still inside its own OnShow.
    engine::Routine Launch() {
        co_await engine::NextFrame();
        Fight()->StartGame();
    }
};

// Stays on screen and starts nothing, so the test itself decides when the game begins.
class QuietMenu : public MainMenuScreen {
protected:
    void OnShow() override { journal.push_back("MainMenu.Show"); }
    void OnHide() override { journal.push_back("MainMenu.Hide"); }
    void OnDestroy() override { journal.push_back("MainMenu.Destroy"); }
};

// Journals what the battle display is told. Its switches are static because the engine creates the
// display when a game starts, too late for a test to set a member first; SetUp resets them, since
// they would otherwise carry over into the next test.
class RecordingDisplay : public BattleGUI {
public:
    static inline int fixedSteps = 0;
    // What the display throws when a round begins.
    enum class Fault { None, StandardException, OtherValue };
    static inline Fault faultAtRoundBegin = Fault::None;
    static inline bool restartAtGameEnd = false;

protected:
    void Awake() override {
        // The display is made after the records, so its creation step can read them.
        journal.push_back("Display.Awake " + (Player1() ? Player1()->characterName : std::string("none")));
    }
    void OnShow() override { journal.push_back("Display.Show"); }
    void OnHide() override { journal.push_back("Display.Hide"); }
    void DoFixedUpdate() override { ++fixedSteps; }
    void OnGameBegin(const CharacterRecord&, const CharacterRecord&, const StageSlot&) override {
        journal.push_back("Display.GameBegin");
    }
    void OnGameEnd(const CharacterRecord& winner, const CharacterRecord&) override {
        journal.push_back("Display.GameEnd " + Who(winner));
        // The flag is cleared before StartGame is called, so only one game end leads to a restart
        // and the new game's end does not start a third.
        if (std::exchange(restartAtGameEnd, false)) Fight()->StartGame();
    }
    void OnRoundBegin(int round) override {
        // The entry is written before the throw, so the journal shows the round's beginning even
        // when the handler fails.
        journal.push_back("Display.RoundBegin " + std::to_string(round));
        if (faultAtRoundBegin == Fault::StandardException) throw std::runtime_error("the display broke");
        // An int is not a std::exception, so a catch for that type alone would let it through.
        if (faultAtRoundBegin == Fault::OtherValue) throw 7;
    }
    void OnRoundEnd(const CharacterRecord& winner, const CharacterRecord&) override {
        journal.push_back("Display.RoundEnd " + Who(winner));
    }
    void OnTimer(float time) override {
        // Rounds to whole seconds, so a full timer reads "Display.Timer 99".
        journal.push_back("Display.Timer " + std::to_string(std::lround(time)));
    }
    void OnGamePaused(bool isPaused) override {
        journal.push_back(isPaused ? "Display.Paused" : "Display.Resumed");
    }
};

class RecordingAfterBattle : public AfterBattleScreen {
protected:
    void OnShow() override { journal.push_back("AfterBattle.Show"); }
};

class RecordingPause : public PauseScreen {
protected:
    void OnShow() override { journal.push_back("Pause.Show"); }
    void OnHide() override { journal.push_back("Pause.Hide"); }
};

// The common setup: two characters with 800 life in slots 0 and 1, the journalling screens, and
// delays short enough to count in frames.
class FightScene : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        RecordingDisplay::fixedSteps = 0;
        RecordingDisplay::faultAtRoundBegin = RecordingDisplay::Fault::None;
        RecordingDisplay::restartAtGameEnd = false;
        GlobalConfig& config = engine.Service<FightEngine>().config;
        config.characters[0] = testkit::MakeCharacter("Aren", 800.0f, moves);
        config.characters[1] = testkit::MakeCharacter("Brisa", 800.0f, moves);
        config.stages[0].music = "stage-theme";
        // Without delays before the fight and between rounds, a round begins in the same call or
        // frame that leads to it. The one second after the game is 60 frames, a number that
        // several tests below count on.
        config.roundOptions.delayBeforeFight = 0.0f;
        config.roundOptions.delayBetweenRounds = 0.0f;
        config.roundOptions.delayAfterGame = 1.0f;
        config.screens.mainMenuScreen.Use<QuietMenu>();
        config.screens.battleGUI.Use<RecordingDisplay>();
        config.screens.versusModeAfterBattleScreen.Use<RecordingAfterBattle>();
        config.screens.pauseScreen.Use<RecordingPause>();
    }

    // The fight scene as the content builds it: the touch controls and the fight's root.
    FightRoot& MakeScene() {
        // The rig is kept so that tests can press its keys and buttons; it stays null in a test
        // that does not call this method.
        GameObject& canvas = engine.CreateGameObject("Canvas");
        rig = &TouchControlsRig::Build(canvas);
        GameObject& root = engine.CreateGameObject("Fight");
        return root.AddComponent<FightRoot>();
    }
    void Frames(int count) { engine.RunFrames(count, 1.0f / 60.0f); }
    // Steps until the fight is fighting (the launcher takes a couple of frames).
    void UntilFighting(FightRoot& fight) {
        // Gives up after ten frames, so a fight that fails to start fails the test instead of
        // hanging it.
        for (int i = 0; i < 10 && fight.GetMatch().Phase() != MatchPhase::Fighting; ++i) Frames(1);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(fight.GetMatch().Phase(), MatchPhase::Fighting);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // Declared before the engine and so destroyed after it, because the configured characters are
    // made from these moves.
    testkit::Moves moves;
    testsupport::TestEngine engine;
    TouchControlsRig* rig = nullptr;
};

// Comparing the whole journal also shows that no display was made and no game begun in the first
// frame.
TEST_F(FightScene, TheMainMenuShowsFirstAtSceneStart) {
    FightRoot& fight = MakeScene();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"MainMenu.Show"}));
    ASSERT_NE(fight.CurrentScreen(), nullptr);
    EXPECT_NE(dynamic_cast<QuietMenu*>(fight.CurrentScreen()), nullptr);
    EXPECT_EQ(fight.CurrentScreen()->Fight(), &fight);
    EXPECT_EQ(engine.Service<FightEngine>().CurrentFight(), &fight);
}

// The fight is made in the first engine while the second is the newer one, so a fight that
// reported to the latest engine instead of its own would raise the wrong counter.
TEST_F(FightScene, AFightReportsToTheFightEngineOfItsOwnEngine) {
    testsupport::LogCapture log(true);  // the second engine warns that it replaces the first
    testsupport::TestEngine other;
    int begunHere = 0;
    int begunThere = 0;
    const auto here = engine.Service<FightEngine>().OnGameBegin.Subscribe(
        [&](const CharacterRecord&, const CharacterRecord&, const StageSlot&) { ++begunHere; });
    const auto there = other.Service<FightEngine>().OnGameBegin.Subscribe(
        [&](const CharacterRecord&, const CharacterRecord&, const StageSlot&) { ++begunThere; });
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    EXPECT_EQ(engine.Service<FightEngine>().CurrentFight(), &fight);
    EXPECT_EQ(other.Service<FightEngine>().CurrentFight(), nullptr);
    EXPECT_EQ(begunHere, 1);
    EXPECT_EQ(begunThere, 0);
}

// The inner block destroys the first engine before the second is made. Whatever was changed in it,
// from the configuration and volume to the pending presses and event handlers, must be back at its
// default.
TEST(FightEngineService, ANewEngineStartsWithAFreshFightEngine) {
    {
        testsupport::TestEngine engine;
        FightEngine& fightEngine = engine.Service<FightEngine>();
        fightEngine.config.roundOptions.totalRounds = 1;
        fightEngine.config.characters[0].characterName = "Aren";
        fightEngine.SetMusicVolume(0.25f);
        fightEngine.PendingSynchronisedActions().push_back(SynchronisedAction{1});
        fightEngine.OnGameEnd += [](const CharacterRecord&, const CharacterRecord&) {};
    }
    testsupport::TestEngine engine;
    const FightEngine& fightEngine = engine.Service<FightEngine>();
    // Compared with a new GlobalConfig and not with a number, so the test still holds when the
    // default changes.
    EXPECT_EQ(fightEngine.config.roundOptions.totalRounds, GlobalConfig().roundOptions.totalRounds);
    EXPECT_EQ(fightEngine.config.characters[0].characterName, "");
    EXPECT_EQ(fightEngine.MusicVolume(), 1.0f);
    EXPECT_TRUE(engine.Service<FightEngine>().PendingSynchronisedActions().empty());
    EXPECT_EQ(fightEngine.OnGameEnd.HandlerCount(), 0);
}

TEST_F(FightScene, ShowingAScreenHidesAndDestroysTheOneBefore) {
    FightRoot& fight = MakeScene();
    Frames(1);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle. The old
    // menu is hidden within ShowScreen itself, but it lives on until the frame ends.
    const Ref<Screen> menu = fight.CurrentScreen();
    fight.ShowScreen(ScreenKind::CharacterSelection);
    EXPECT_EQ(journal, (std::vector<std::string>{"MainMenu.Show", "MainMenu.Hide"}));
    EXPECT_NE(dynamic_cast<CharacterSelectionScreen*>(fight.CurrentScreen()), nullptr);
    Frames(1);  // destruction takes effect at the end of the frame
    EXPECT_FALSE(menu);
    EXPECT_EQ(journal.back(), "MainMenu.Destroy");
}

TEST_F(FightScene, AGameReportsToItsDisplayFirstThenToTheFightEngineEvents) {
    FightEngine& fightEngine = engine.Service<FightEngine>();
    const auto begin =
        fightEngine.OnGameBegin.Subscribe([](const CharacterRecord&, const CharacterRecord&,
                                             const StageSlot&) { journal.push_back("Event.GameBegin"); });
    const auto end =
        fightEngine.OnGameEnd.Subscribe([](const CharacterRecord& winner, const CharacterRecord&) {
            journal.push_back("Event.GameEnd " + Who(winner));
        });
    fightEngine.config.screens.mainMenuScreen.Use<LaunchingMenu>();
    fightEngine.config.roundOptions.totalRounds = 1;
    FightRoot& fight = MakeScene();
    // Player 2 is neither a computer nor given input, so no stray hit can disturb the expected
    // journal.
    fight.SetCPU(2, false);
    UntilFighting(fight);
    // With one round in the game, a single frame after the knock-out carries both the end of the
    // round and the end of the game.
    fight.GetMatch().ForceKnockOut(2);
    Frames(1);
    // MainMenu.Destroy comes after the first timer entry because the menu, though hidden when the
    // game starts, is destroyed only at the end of that frame. For both the beginning and the end
    // of the game, the display's entry stands before the event's.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"MainMenu.Show", "MainMenu.Hide", "Display.Awake Aren",
                                        "Display.Show", "Display.GameBegin", "Event.GameBegin",
                                        "Display.RoundBegin 1", "Display.Timer 99", "MainMenu.Destroy",
                                        "Display.RoundEnd P1", "Display.GameEnd P1", "Event.GameEnd P1"}));
}

TEST_F(FightScene, HitsBlocksAndMovesReachTheFightEngineEvents) {
    FightEngine& fightEngine = engine.Service<FightEngine>();
    // The narrow stage keeps the fighters at most 3 units apart, close enough for the kick and the
    // jab to reach.
    fightEngine.config.stages[0].leftBoundary = -1.5f;
    fightEngine.config.stages[0].rightBoundary = 1.5f;
    utility::EventRecorder<const MoveInfo&, const CharacterRecord&> moveEvents(fightEngine.OnMove);
    utility::EventRecorder<const HitBox&, const MoveInfo&, const CharacterRecord&> hitEvents(
        fightEngine.OnHit);
    utility::EventRecorder<const HitBox&, const MoveInfo&, const CharacterRecord&> blockEvents(
        fightEngine.OnBlock);
    FightRoot& fight = MakeScene();
    fight.SetCPU(2, false);
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    Match& match = fight.GetMatch();
    // Frames are counted from the match's current one. Player 1 kicks at +1 and hits; player 2
    // moves right, away from player 1, from +30 on and so blocks the jab at +60. The 90 frames
    // that follow cover both exchanges.
    match.SetScript(1, InputScript().Press(match.Frame() + 1, 2).Press(match.Frame() + 60, 1));
    match.SetScript(2, InputScript().At(match.Frame() + 30, InputState{1, 0, 0, 0}));
    Frames(90);
    ASSERT_EQ(moveEvents.Count(), 2u);
    EXPECT_EQ(std::get<0>(moveEvents.Records()[0]).moveName, "Kick");
    // The blocked jab raises OnBlock and not OnHit, so two moves give one hit and one block.
    ASSERT_EQ(hitEvents.Count(), 1u);
    // The record passed with a hit is the attacker's, but with a block it is the blocker's.
    EXPECT_EQ(std::get<2>(hitEvents.Last()).playerNum, 1);  // the attacker
    ASSERT_EQ(blockEvents.Count(), 1u);
    EXPECT_EQ(std::get<2>(blockEvents.Last()).playerNum, 2);  // the blocker
    EXPECT_EQ(std::get<1>(blockEvents.Last()).moveName, "Jab");
}

// Both modes must end the same way, so the whole game is played once in each.
TEST_F(FightScene, AfterTheGameThePauseThenTheAfterBattleScreenInVersus) {
    for (const GameMode mode : {GameMode::VersusMode, GameMode::NetworkGame}) {
        SCOPED_TRACE(static_cast<int>(mode));
        journal.clear();
        engine.Service<FightEngine>().config.gameMode = mode;
        engine.Service<FightEngine>().config.roundOptions.totalRounds = 1;
        FightRoot& fight = MakeScene();
        Frames(1);
        ASSERT_TRUE(fight.StartGame());
        // An empty life ends the game in the next frame. The delay of one second then takes 60
        // frames: after 59 the screen must still be missing, and the sixtieth shows it.
        fight.GetMatch().SetLife(1, 0.0f);
        Frames(1);
        EXPECT_EQ(Count("Display.GameEnd P2"), 1);
        Frames(59);
        EXPECT_EQ(Count("AfterBattle.Show"), 0);
        Frames(1);
        EXPECT_EQ(Count("AfterBattle.Show"), 1);
        EXPECT_EQ(fight.BattleDisplay(), nullptr);
        // The end dialogs read the final lives after the display has gone.
        ASSERT_NE(fight.GetPlayer1(), nullptr);
        // The records outlive the display and still hold the values the game ended with.
        EXPECT_FLOAT_EQ(fight.GetPlayer1()->currentLifePoints, 0.0f);
        EXPECT_FLOAT_EQ(fight.GetPlayer2()->currentLifePoints, 800.0f);
        // Removes this mode's fight before the next one builds its own; the frame that follows
        // completes the destruction.
        engine.Destroy(&fight.gameObject());
        Frames(1);
    }
}

TEST_F(FightScene, TheTrainingRoomRestartsThroughItsMainMenuAndNeverShowsTheAfterBattleScreen) {
    GlobalConfig& config = engine.Service<FightEngine>().config;
    config.gameMode = GameMode::TrainingRoom;
    config.screens.mainMenuScreen.Use<LaunchingMenu>();
    FightRoot& fight = MakeScene();
    fight.SetCPU(2, false);
    for (int game = 0; game < 3; ++game) {
        UntilFighting(fight);
        // Two won rounds decide a game under the default round options. The second frame after
        // each knock-out lets the next round begin, as there is no delay between rounds.
        for (int round = 0; round < 2; ++round) {
            fight.GetMatch().ForceKnockOut(2);
            Frames(2);
        }
        EXPECT_TRUE(fight.GetMatch().IsDecided());
        // The frame after the deciding one already counts towards the delay, so 61 frames pass in
        // all: the sixtieth brings back the menu and the last one launches the next game. That is
        // why four games have begun when the loop ends.
        Frames(60);
    }
    // Three games ended, and the main menu shown after each has launched the next one.
    EXPECT_EQ(Count("Display.GameEnd P1"), 3);
    // One showing at the start of the scene and one after each of the three games.
    EXPECT_EQ(Count("MainMenu.Show"), 4);
    EXPECT_EQ(Count("Display.GameBegin"), 4);
    EXPECT_EQ(Count("AfterBattle.Show"), 0);
    // Every game starts afresh: round 1, full lives, no rounds won.
    UntilFighting(fight);
    EXPECT_EQ(fight.CurrentRound(), 1);
    EXPECT_EQ(fight.GetMatch().RoundsWon(1), 0);
    EXPECT_FLOAT_EQ(fight.GetPlayer2()->currentLifePoints, 800.0f);
}

// The display must keep its fixed step during a pause, while the match it shows stands still.
TEST_F(FightScene, PauseStopsTheSimulationAndTheTimerButNotTheDisplaysFixedStep) {
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    Frames(60);
    const Match& match = fight.GetMatch();
    const float time = match.TimeRemaining();
    const std::int64_t frame = match.Frame();
    const int displaySteps = RecordingDisplay::fixedSteps;
    EXPECT_LT(time, 99.0f);

    // Here the screen is shown first and the pause set after it, so Pause.Show stands before
    // Display.Paused in the journal. ShowPauseScreen, tested further down, gives the reverse
    // order.
    fight.ShowScreen(ScreenKind::Pause);
    fight.PauseGame(true);
    EXPECT_TRUE(fight.IsPaused());
    // Three seconds of frames, enough for a timer that still ran to show a clear difference.
    Frames(180);
    EXPECT_FLOAT_EQ(match.TimeRemaining(), time);
    EXPECT_EQ(match.Frame(), frame);
    EXPECT_EQ(RecordingDisplay::fixedSteps, displaySteps + 180);
    EXPECT_NE(fight.BattleDisplay(), nullptr);  // the display stays under the pause screen

    fight.PauseGame(false);
    EXPECT_EQ(fight.CurrentScreen(), nullptr);  // resuming took the pause screen away
    Frames(60);
    // Sixty frames take exactly one second off, so the time spent paused is not made up for after
    // resuming.
    EXPECT_FLOAT_EQ(match.TimeRemaining(), time - 1.0f);
    // Picks out the pause entries, since the journal also holds those of the game and its timer.
    std::vector<std::string> pauses;
    for (const std::string& entry : journal)
        if (entry.starts_with("Pause.") || entry == "Display.Paused" || entry == "Display.Resumed")
            pauses.push_back(entry);
    EXPECT_EQ(pauses,
              (std::vector<std::string>{"Pause.Show", "Display.Paused", "Pause.Hide", "Display.Resumed"}));
}

// Only the menu is up, so there is no game to pause and the call must leave no paused state behind
// for the next one.
TEST_F(FightScene, PauseOutsideAGameDoesNothing) {
    FightRoot& fight = MakeScene();
    Frames(1);
    fight.PauseGame(true);
    EXPECT_FALSE(fight.IsPaused());
}

TEST_F(FightScene, TheTouchControlsAndTheKeyboardFeedTheLocalPlayer) {
    FightRoot& fight = MakeScene();
    // A computer opponent could hit player 1 and spoil the checks on position and moves.
    fight.SetCPU(2, false);
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    ASSERT_EQ(fight.TouchControls(), rig);
    const float start = fight.GetPlayer1()->position;

    rig->SetKey(Key::Right, true);
    Frames(30);
    EXPECT_GT(fight.GetPlayer1()->position, start);
    rig->SetKey(Key::Right, false);

    // A tap that begins and ends between two steps still counts.
    utility::EventRecorder<const MoveInfo&, const CharacterRecord&> moveEvents(
        engine.Service<FightEngine>().OnMove);
    // Both calls come before the next step, so reading only whether the button is down at that
    // step would miss the tap.
    rig->Button(2)->Press();
    rig->Button(2)->Release();
    Frames(1);
    ASSERT_EQ(moveEvents.Count(), 1u);
    EXPECT_EQ(std::get<0>(moveEvents.Last()).moveName, "Kick");
    EXPECT_EQ(std::get<1>(moveEvents.Last()).playerNum, 1);

    // A second of waiting lets the kick finish before the jab is pressed.
    Frames(60);
    rig->SetKey(Key::Button1, true);
    Frames(1);
    EXPECT_EQ(std::get<0>(moveEvents.Last()).moveName, "Jab");
    rig->SetKey(Key::Button1, false);

    // Hidden controls take no presses.
    Frames(60);
    // A static call with no rig named; it must still reach the one this test built.
    TouchControlsRig::HideAllTouchControls();
    EXPECT_FALSE(rig->IsVisible());
    rig->Button(2)->Press();
    Frames(1);
    // Still the kick and the jab from before; the press on the hidden button added no move.
    EXPECT_EQ(moveEvents.Count(), 2u);
}

// With player 1 played by the computer, the one local set of controls has to move over to player
// 2, whose position falls as Left is held.
TEST_F(FightScene, WithTheComputerOnPlayer1TheControlsFeedPlayer2) {
    FightRoot& fight = MakeScene();
    fight.SetCPU(1, true);
    fight.SetCPU(2, false);
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    const float start = fight.GetPlayer2()->position;
    rig->SetKey(Key::Left, true);
    Frames(20);
    EXPECT_LT(fight.GetPlayer2()->position, start);
}

TEST_F(FightScene, ControlsAreFoundByNameAndTinted) {
    MakeScene();
    for (const char* name : {"Button-1", "Button-2", "Button-3", "Button-4", "Stick"})
        EXPECT_NE(rig->FindControl(name), nullptr) << name;
    // A name without a control gives null, which callers have to check for.
    EXPECT_EQ(rig->FindControl("Button-5"), nullptr);
    auto* tint = rig->FindControl("Button-3")->GetComponent<ButtonSpriteAnimator>();
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->NeutralColor(), engine::Color::white()) << "untinted until set";
    tint->SetNeutralColor(engine::Color{0.75f, 0.75f, 0.75f, 0.25f});
    EXPECT_EQ(tint->NeutralColor(), (engine::Color{0.75f, 0.75f, 0.75f, 0.25f}));
}

// The first lookup comes before the destruction on purpose: a rig that remembered the button it
// had found would now return a destroyed one. DestroyImmediate needs no frame, so the replacement
// of the same name can be looked up at once.
TEST_F(FightScene, AControlReplacedIsFoundAgain) {
    MakeScene();
    TouchButton* first = rig->Button(1);
    ASSERT_NE(first, nullptr);
    engine.DestroyImmediate(&first->gameObject());
    GameObject& controls = rig->gameObject();
    GameObject& replacement = controls.AddChild("Button-1");
    auto& button = replacement.AddComponent<TouchButton>(1);
    EXPECT_EQ(rig->Button(1), &button);
}

// The controls are built without a fight, so nothing takes the presses and they stay queued in the
// FightEngine service.
TEST_F(FightScene, PressesWaitAsPendingActionsWhichTheMenuMayClear) {
    GameObject& canvas = engine.CreateGameObject("Canvas");
    TouchControlsRig& controls = TouchControlsRig::Build(canvas);
    controls.Button(1)->Press();
    controls.Button(3)->Press();
    FightEngine& fightEngine = engine.Service<FightEngine>();
    EXPECT_EQ(fightEngine.PendingSynchronisedActions().size(), 2u);
    fightEngine.ClearPendingSynchronisedActions();
    EXPECT_TRUE(fightEngine.PendingSynchronisedActions().empty());

    // A press left over when a fight scene opens would be its first input: a fight step takes it.
    controls.Button(1)->Press();
    GameObject& root = engine.CreateGameObject("Fight");
    root.AddComponent<FightRoot>();
    // No game has been started here: the fight's step empties the queue even while only the menu
    // is up.
    Frames(1);
    EXPECT_TRUE(fightEngine.PendingSynchronisedActions().empty());
}

TEST_F(FightScene, AGameWithAMissingSlotIsRefusedWithAnError) {
    testsupport::LogCapture log(true);
    FightRoot& fight = MakeScene();
    Frames(1);
    // SetUp fills slots 0 and 1 only, so slot 5 has no character to play.
    fight.SetPlayer2(5);
    EXPECT_FALSE(fight.StartGame());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The game was not started"));
    EXPECT_EQ(fight.BattleDisplay(), nullptr);
    EXPECT_NE(fight.CurrentScreen(), nullptr);  // the menu stays
    // Ten more frames show that the refused game was not merely put off until later.
    Frames(10);
    EXPECT_FALSE(fight.IsGameRunning());
}

// One kind of throw from the display, with the text the log must then contain.
struct DisplayFault {
    const char* name;
    RecordingDisplay::Fault fault;
    const char* logged;
};

class FaultyDisplay : public FightScene, public ::testing::WithParamInterface<DisplayFault> {};

TEST_P(FaultyDisplay, AFaultyHandlerIsLoggedAndTheFightGoesOn) {
    testsupport::LogCapture log(true);
    // Has to be set in the test body, because SetUp has already reset it to None.
    RecordingDisplay::faultAtRoundBegin = GetParam().fault;
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, GetParam().logged));
    // The timer entry follows the round's beginning, so the failed handler did not stop the calls
    // that come after it.
    EXPECT_EQ(journal.back(), "Display.Timer 99");
    Frames(60);
    EXPECT_TRUE(fight.IsGameRunning());
    EXPECT_LT(fight.GetMatch().TimeRemaining(), 99.0f);
}

// A thrown value that is not a std::exception carries no message, so the log can only call it an
// unknown error.
INSTANTIATE_TEST_SUITE_P(
    Thrown, FaultyDisplay,
    ::testing::Values(
        DisplayFault{"StandardException", RecordingDisplay::Fault::StandardException, "the display broke"},
        DisplayFault{"OtherValue", RecordingDisplay::Fault::OtherValue, "Exception: unknown error"}),
    [](const ::testing::TestParamInfo<DisplayFault>& caseInfo) { return std::string(caseInfo.param.name); });

// The display calls StartGame from its OnGameEnd, before the event's subscribers have been told of
// the end. Starting at once would put the new game's beginning ahead of the old game's last
// report, so the start waits until the step is done.
TEST_F(FightScene, AGameStartedFromAHandlerOfTheRunningGameStartsOnceThatStepIsDone) {
    engine.Service<FightEngine>().config.roundOptions.totalRounds = 1;
    RecordingDisplay::restartAtGameEnd = true;
    const auto ends = engine.Service<FightEngine>().OnGameEnd.Subscribe(
        [](const CharacterRecord&, const CharacterRecord&) { journal.push_back("Event.GameEnd"); });
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    fight.GetMatch().ForceKnockOut(2);
    Frames(1);
    // The old game told everyone it ended before the new one began.
    const auto end = std::find(journal.begin(), journal.end(), "Event.GameEnd");
    ASSERT_NE(end, journal.end());
    // The search begins at the end event, so the first game's own beginning is not counted.
    EXPECT_EQ(std::count(end, journal.end(), "Display.GameBegin"), 1);
    EXPECT_TRUE(fight.IsGameRunning());
    EXPECT_EQ(fight.GetMatch().RoundsWon(1), 0);
    EXPECT_FLOAT_EQ(fight.GetPlayer2()->currentLifePoints, 800.0f);
}

// A service that kept the pointer would hand out a destroyed fight, for the service lives longer
// than the scene.
TEST_F(FightScene, TheCurrentFightGoesWithItsScene) {
    FightRoot& fight = MakeScene();
    Frames(1);
    EXPECT_EQ(engine.Service<FightEngine>().CurrentFight(), &fight);
    engine.Destroy(&fight.gameObject());
    Frames(1);
    EXPECT_EQ(engine.Service<FightEngine>().CurrentFight(), nullptr);
}

TEST_F(FightScene, TheStagesMusicAndSoundsFollowTheVolumes) {
    FightEngine& fightEngine = engine.Service<FightEngine>();
    utility::EventRecorder<const std::string&, float> music(fightEngine.OnMusic);
    utility::EventRecorder<const std::string&, float> sounds(fightEngine.OnSoundEffect);
    // Volumes are clamped to the range from 0 to 1: 3.0 becomes 1.0, and the -1.0 set further down
    // becomes 0.
    fightEngine.SetMusicVolume(3.0f);
    EXPECT_FLOAT_EQ(fightEngine.MusicVolume(), 1.0f);
    FightRoot& fight = MakeScene();
    Frames(1);
    fight.StartGame();
    ASSERT_EQ(music.Count(), 1u);
    EXPECT_EQ(std::get<0>(music.Last()), "stage-theme");

    fightEngine.SetSoundVolume(-1.0f);
    EXPECT_FLOAT_EQ(fightEngine.SoundVolume(), 0.0f);
    fightEngine.PlaySoundEffect("beep");
    // At volume 0 the event is not raised at all, so a listener is not asked to play a silent
    // sound.
    EXPECT_EQ(sounds.Count(), 0u);
    fightEngine.SetSoundVolume(0.5f);
    fightEngine.PlaySoundEffect("beep");
    ASSERT_EQ(sounds.Count(), 1u);
    EXPECT_FLOAT_EQ(std::get<1>(sounds.Last()), 0.5f);
}

// A menu with two options driven by the default navigation.
class NavigatingMenu : public MainMenuScreen {
public:
    // Holds the chosen option's index, 0 or 1; -1 means nothing chosen yet and -2 that the menu
    // was cancelled.
    static inline int selected = -1;

protected:
    void Awake() override {
        for (int i = 0; i < 2; ++i) {
            GameObject& option = gameObject().AddChild("Option " + std::to_string(i));
            // The index is captured by value, because the loop variable is gone by the time an
            // option is selected.
            option.AddComponent<SelectableOption>().OnSelect += [i] { selected = i; };
        }
    }
    // Highlights the first option as the menu opens, which gives the navigation a place to start
    // from.
    void OnShow() override { HighlightOption(FirstSelectableOption()); }
    void DoFixedUpdate() override { DefaultNavigationSystem("move", "select", "cancel"); }
    void OnCancel() override { selected = -2; }
};

TEST_F(FightScene, TheDefaultMenuNavigationMovesSelectsAndCancels) {
    // The value is static and SetUp does not reset it.
    NavigatingMenu::selected = -1;
    FightEngine& fightEngine = engine.Service<FightEngine>();
    fightEngine.config.screens.mainMenuScreen.Use<NavigatingMenu>();
    std::vector<std::string> sounds;
    const auto played =
        fightEngine.OnSoundEffect.Subscribe([&](const std::string& clip, float) { sounds.push_back(clip); });
    FightRoot& fight = MakeScene();
    Frames(1);
    Screen& menu = *fight.CurrentScreen();
    ASSERT_NE(menu.HighlightedOption(), nullptr);
    EXPECT_EQ(menu.HighlightedOption()->name(), "Option 0");

    rig->SetKey(Key::Down, true);
    Frames(3);  // held: one move only
    rig->SetKey(Key::Down, false);
    EXPECT_EQ(menu.HighlightedOption()->name(), "Option 1");
    EXPECT_TRUE(menu.HighlightedOption()->GetComponent<SelectableOption>()->highlighted);

    // In the default navigation button 1 selects the highlighted option and button 2 cancels.
    rig->Button(1)->Press();
    Frames(1);
    EXPECT_EQ(NavigatingMenu::selected, 1);
    rig->Button(2)->Press();
    Frames(1);
    EXPECT_EQ(NavigatingMenu::selected, -2);
    // Each action played its sound once, so the held key did not repeat its move either.
    EXPECT_EQ(sounds, (std::vector<std::string>{"move", "select", "cancel"}));
}

// A display laid out by its maker, as the game's content does: its creation step reads a field
// the maker fills after adding it.
class LaidOutDisplay : public BattleGUI {
public:
    Ref<GameObject> timer;
    static inline std::string seenAtCreation;

protected:
    // Writes "none" if the step runs before the maker has filled the field.
    void Awake() override { seenAtCreation = timer ? timer->name() : "none"; }
};

TEST_F(FightScene, AScreensCreationStepRunsAfterItsMakerHasBuiltTheLayout) {
    LaidOutDisplay::seenAtCreation.clear();
    // The maker adds the display first and the timer after it. A creation step run from within
    // AddComponent would find the field empty, so it has to wait until the maker has returned.
    engine.Service<FightEngine>().config.screens.battleGUI.Use([](GameObject& host) -> BattleGUI& {
        auto& display = host.AddComponent<LaidOutDisplay>();
        display.timer = &host.AddChild("Timer");
        return display;
    });
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    EXPECT_EQ(LaidOutDisplay::seenAtCreation, "Timer");
}

// A pause screen shown while the game must not stay paused (the game's, over an end dialog).
class ResumingPause : public PauseScreen {
protected:
    // Resumes from within its own OnShow, so the pause is lifted before the call that showed the
    // screen has returned.
    void OnShow() override {
        journal.push_back("Pause.Show");
        Fight()->PauseGame(false);
    }
};

TEST_F(FightScene, ThePauseButtonPausesThenShowsThePauseScreen) {
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    Frames(1);
    // Drops the entries of the game's start, so the comparison below covers the pause button
    // alone.
    journal.clear();
    fight.BattleDisplay()->ShowPauseScreen();
    EXPECT_TRUE(fight.IsPaused());
    EXPECT_NE(dynamic_cast<RecordingPause*>(fight.CurrentScreen()), nullptr);
    // The pause comes first, so a screen that resumes as it shows finds a paused game to resume.
    EXPECT_EQ(journal, (std::vector<std::string>{"Display.Paused", "Pause.Show"}));
    EXPECT_NE(fight.BattleDisplay(), nullptr);
}

TEST_F(FightScene, APauseScreenThatResumesAsItShowsLeavesTheGameRunning) {
    engine.Service<FightEngine>().config.screens.pauseScreen.Use<ResumingPause>();
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    Frames(1);
    const std::int64_t frame = fight.GetMatch().Frame();
    // The screen is shown once, lifts the pause and is taken away again, all within this call.
    fight.BattleDisplay()->ShowPauseScreen();
    EXPECT_EQ(Count("Pause.Show"), 1);
    EXPECT_FALSE(fight.IsPaused());
    EXPECT_EQ(fight.CurrentScreen(), nullptr);
    Frames(10);
    // Ten frames advance the match by ten steps, so nothing of the pause is left over.
    EXPECT_EQ(fight.GetMatch().Frame(), frame + 10);
}

// Turns a node a little each frame after the animation, as the game's head fixer does.
class TurnAfterAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> node;

protected:
    void LateUpdate() override {
        // The node is looked up each time because its body may have been destroyed. The turn is
        // added to the current rotation, so it would pile up if the pose were not set again
        // between frames.
        if (engine::Transform* turned = node.Get()) turned->Rotate({0.0f, 0.0f, 1.0f}, 10.0f);
    }
};

TEST_F(FightScene, EachGameMakesTheFightersBodiesWithTheirHitBoxes) {
    FightRoot& fight = MakeScene();
    Frames(1);
    // There are no bodies while only the menu is up; a caller has to expect null before the first
    // game.
    EXPECT_EQ(fight.GetBody(1), nullptr);
    ASSERT_TRUE(fight.StartGame());
    for (const int player : {1, 2}) {
        SCOPED_TRACE(player);
        HitBoxesScript* body = fight.GetBody(player);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->PlayerNumber(), player);
        // Each part has exactly one box, which carries the part's name and points to a live node
        // of the body.
        for (const BodyPart part : {BodyPart::Head, BodyPart::Body, BodyPart::Legs}) {
            const std::vector<HitBox> boxes = body->GetHitBoxes(part);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].bodyPart, part);
            EXPECT_TRUE(boxes[0].position);
        }
    }
    // The bodies follow the fighters along the stage.
    Frames(1);
    EXPECT_FLOAT_EQ(fight.GetBody(1)->gameObject().transform().localPosition().x,
                    fight.GetPlayer1()->position);
    EXPECT_FLOAT_EQ(fight.GetBody(2)->gameObject().transform().localPosition().x,
                    fight.GetPlayer2()->position);
    // A new game makes new bodies; the old ones go.
    const Ref<HitBoxesScript> first = fight.GetBody(1);
    ASSERT_TRUE(fight.StartGame());
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(fight.GetBody(1), nullptr);
}

// Player 1's template is registered and adds a child that marks the body as its own. Player 2's
// name has no template, and that player must still get a body with hit boxes.
TEST_F(FightScene, ABodyComesFromTheCharactersModelTemplateWhenOneIsRegistered) {
    engine::TemplateRegistry::Register("Characters/TestAren", [](GameObject& root) {
        root.AddChild("Cape");
        HitBoxesScript::Build(root);
    });
    engine.Service<FightEngine>().config.characters[0].characterTemplate = "Characters/TestAren";
    engine.Service<FightEngine>().config.characters[1].characterTemplate = "Characters/NotRegistered";
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    ASSERT_NE(fight.GetBody(1), nullptr);
    ASSERT_NE(fight.GetBody(2), nullptr);
    bool hasCape = false;
    for (const auto& child : fight.GetBody(1)->gameObject().children()) hasCape |= child->name() == "Cape";
    EXPECT_TRUE(hasCape);
    EXPECT_EQ(fight.GetBody(2)->GetHitBoxes(BodyPart::Head).size(), 1u);
    // The registry is reached through static calls and is not part of this test's engine, so the
    // entry is taken out again for the tests that follow.
    engine::TemplateRegistry::Remove("Characters/TestAren");
}

TEST_F(FightScene, TheBodysPoseIsSetAgainEveryFrameBeforeTheLateUpdates) {
    FightRoot& fight = MakeScene();
    Frames(1);
    ASSERT_TRUE(fight.StartGame());
    engine::Transform* head = fight.GetBody(1)->GetHitBoxes(BodyPart::Head)[0].position.Get();
    ASSERT_NE(head, nullptr);
    engine.Spawn<TurnAfterAnimation>().node = head;
    // Thirty turns of 10 degrees would add up to 300 if they were kept; setting the pose again
    // before each late update leaves just the last one.
    Frames(30);
    // One turn on top of the rest pose, not thirty.
    EXPECT_NEAR(engine::Quaternion::Angle(head->localRotation(), engine::Quaternion::identity()), 10.0f,
                0.01f);
}

}  // namespace
}  // namespace fightengine
