/*
 * Drives whole matches step by step and checks what a display would be told. A listener turns the
 * callbacks into strings while scripts, direct calls or the computer supply the play, so a test is
 * mostly a setup, a start, some steps and a comparison of logs, lives, gauges or trace lines. One
 * step is a sixtieth of a second, and a life or knock-out set from outside is judged in the step
 * that follows. The groups go from round flow through close-range fighting and movement to seeded
 * computer players, where equal seeds must give equal fights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/fightengine/Match.h"
#include "testsupport/fightengine/FightTestKit.h"
#include "utility/Exceptions.h"

namespace fightengine {
namespace {

using testkit::MakeSetup;
using testkit::RunToEnd;

std::string Who(const CharacterRecord& record) {
    return "P" + std::to_string(record.playerNum);
}

// Writes down the calls a battle display would get, in order.
class DisplayLog : public MatchListener {
public:
    // Holds only the game, round and time-over events, so that a test can compare the whole flow
    // exactly; hits, moves, alerts and timer values go to the separate lists below.
    std::vector<std::string> calls;
    // Optional hooks, run after the event is logged and while the match is still inside its
    // callback. Tests use them to change lives or gauges at the moment a real display could.
    std::function<void()> onTimeOver;
    std::function<void(const CharacterRecord&, const CharacterRecord&)> onGameBegin;

    void OnGameBegin(const CharacterRecord& p1, const CharacterRecord& p2, const StageSlot&) override {
        calls.push_back("GameBegin");
        if (onGameBegin) onGameBegin(p1, p2);
    }
    void OnGameEnd(const CharacterRecord& winner, const CharacterRecord& loser) override {
        calls.push_back("GameEnd " + Who(winner) + " " + Who(loser));
    }
    void OnRoundBegin(int round) override { calls.push_back("RoundBegin " + std::to_string(round)); }
    void OnRoundEnd(const CharacterRecord& winner, const CharacterRecord& loser) override {
        calls.push_back("RoundEnd " + Who(winner) + " " + Who(loser));
    }
    void OnTimeOver() override {
        calls.push_back("TimeOver");
        if (onTimeOver) onTimeOver();
    }
    void OnNewAlert(const std::string& msg, const CharacterRecord* player) override {
        // The player may be null here, unlike in the callbacks that take a reference, and is then
        // written as "none".
        alerts.push_back(msg + " by " + (player ? Who(*player) : "none"));
    }
    void OnLifePointsChange(float life, const CharacterRecord& player) override {
        // The cast cuts off any fraction, so 760.0 is logged as "760". Tests that need the exact
        // life read it from the match.
        lifeChanges.push_back(Who(player) + " " + std::to_string(static_cast<int>(life)));
    }
    void OnTimer(float time) override { timer.push_back(time); }
    void OnHit(const HitBox&, const MoveInfo& move, const CharacterRecord& attacker) override {
        hits.push_back(Who(attacker) + " " + move.moveName);
    }
    void OnBlock(const HitBox&, const MoveInfo& move, const CharacterRecord& blocker) override {
        blocks.push_back(Who(blocker) + " " + move.moveName);
    }
    void OnMove(const MoveInfo& move, const CharacterRecord& performer) override {
        moves.push_back(Who(performer) + " " + move.moveName);
    }

    std::vector<std::string> alerts, lifeChanges, hits, blocks, moves;
    std::vector<float> timer;
};

// A match with a display log listening.
struct LoggedMatch {
    LoggedMatch() { match.SetListener(&log); }
    // The match keeps the address of this object's own log. A copied pair would have a match that
    // still reports to the first one's log, so copying is ruled out.
    LoggedMatch(const LoggedMatch&) = delete;
    LoggedMatch& operator=(const LoggedMatch&) = delete;

    Match match;
    DisplayLog log;
};

// Both fighters played by the computer.
MatchSetup ComputersSetup(const testkit::Moves& moves, std::uint32_t seed) {
    MatchSetup setup = MakeSetup(moves);
    setup.player1Computer = true;
    setup.player2Computer = true;
    setup.seed = seed;
    return setup;
}

// What the display saw of a whole game.
DisplayLog PlayedToTheEnd(const MatchSetup& setup) {
    LoggedMatch played;
    played.match.Start(setup);
    RunToEnd(played.match);
    // Hands back a copy of the log, because the match and its listener end with this function.
    return played.log;
}

// ---------------------------------------------------------------------------------------------
// Round flow

enum class Ending { KnockOutP1, KnockOutP2, DoubleKnockOut, TimeOver };

struct RoundEnding {
    Ending ending;
    // Read only when the ending is a time-over; the knock-out cases leave both at zero and never
    // apply them.
    float life1 = 0.0f;  // the lives at a time-over
    float life2 = 0.0f;
};

struct RoundFlowCase {
    const char* name;
    // Three rounds means first to two wins: two straight wins end such a game without a third
    // round.
    int totalRounds;
    float lifePoints1;
    float lifePoints2;
    bool displayTakesPlayer2AtTimeOver;  // the game's display decides equal ratios this way
    // One entry for each round that is fought, replays included, so a drawn round adds an entry
    // without adding a win.
    std::vector<RoundEnding> endings;
    std::vector<std::string> expected;
    int winner;
};

class RoundFlow : public ::testing::TestWithParam<RoundFlowCase> {};

TEST_P(RoundFlow, RoundsEndAndTheGameIsDecidedAsTheRulesSay) {
    const RoundFlowCase& c = GetParam();
    testkit::Moves moves;
    MatchSetup setup = MakeSetup(moves, c.lifePoints1, c.lifePoints2);
    setup.roundOptions.totalRounds = c.totalRounds;
    Match match;
    DisplayLog log;
    log.onTimeOver = [&] {
        // Runs inside the step that reports the time-over. With 400 of 800 on both sides, emptying
        // player 2 here gives player 1 the round, which shows that the lives are compared after
        // the callback and not before it.
        if (c.displayTakesPlayer2AtTimeOver) match.SetLife(2, 0.0f);
    };
    match.SetListener(&log);
    match.Start(setup);

    for (const RoundEnding& end : c.endings) {
        // Between rounds the match needs some steps before the next fight is on. The limit of 10
        // makes a match that never gets there fail at the assertion below instead of looping
        // forever.
        for (int i = 0; i < 10 && match.Phase() != MatchPhase::Fighting; ++i) match.Step();
        ASSERT_EQ(match.Phase(), MatchPhase::Fighting);
        switch (end.ending) {
            case Ending::KnockOutP1:
                match.ForceKnockOut(1);
                break;
            case Ending::KnockOutP2:
                match.ForceKnockOut(2);
                break;
            case Ending::DoubleKnockOut:
                // Both knock-outs must be in place before the next step. With a step between them,
                // the first would already have ended the round as a win for player 2.
                match.ForceKnockOut(1);
                match.ForceKnockOut(2);
                break;
            case Ending::TimeOver:
                match.SetLife(1, end.life1);
                match.SetLife(2, end.life2);
                match.ForceTimeOver();
                break;
        }
        // The forced ending is only judged here. Leaving the fighting phase at once also matters
        // to the loop, which would otherwise apply the next ending to the same round.
        match.Step();
        ASSERT_NE(match.Phase(), MatchPhase::Fighting);
    }
    EXPECT_EQ(log.calls, c.expected);
    EXPECT_EQ(match.Winner(), c.winner);
    EXPECT_TRUE(match.IsDecided());
    // The winner is known as soon as the last round ends, but the phase is checked as finished
    // only after one further step.
    match.Step();
    EXPECT_EQ(match.Phase(), MatchPhase::Finished);
}

// The last argument names each case after its own name field. These names become part of the test
// names, so they must be unique and hold only letters, digits and underscores. In the expected
// lists a replayed round shows up as the same "RoundBegin" twice with no "RoundEnd" between, since
// a draw has neither winner nor loser.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundFlow,
    ::testing::Values(
        RoundFlowCase{"KnockOutInOneRound",
                      1,
                      800,
                      800,
                      false,
                      {{Ending::KnockOutP2}},
                      {"GameBegin", "RoundBegin 1", "RoundEnd P1 P2", "GameEnd P1 P2"},
                      1},
        RoundFlowCase{"TwoStraightRoundsOfThree",
                      3,
                      800,
                      800,
                      false,
                      {{Ending::KnockOutP1}, {Ending::KnockOutP1}},
                      {"GameBegin", "RoundBegin 1", "RoundEnd P2 P1", "RoundBegin 2", "RoundEnd P2 P1",
                       "GameEnd P2 P1"},
                      2},
        RoundFlowCase{"DecidedInTheThirdRound",
                      3,
                      800,
                      800,
                      false,
                      {{Ending::KnockOutP2}, {Ending::KnockOutP1}, {Ending::KnockOutP1}},
                      {"GameBegin", "RoundBegin 1", "RoundEnd P1 P2", "RoundBegin 2", "RoundEnd P2 P1",
                       "RoundBegin 3", "RoundEnd P2 P1", "GameEnd P2 P1"},
                      2},
        RoundFlowCase{"TimeOverPlayer1Ahead",
                      1,
                      800,
                      800,
                      false,
                      {{Ending::TimeOver, 600, 400}},
                      {"GameBegin", "RoundBegin 1", "TimeOver", "RoundEnd P1 P2", "GameEnd P1 P2"},
                      1},
        RoundFlowCase{"TimeOverPlayer2Ahead",
                      1,
                      800,
                      800,
                      false,
                      {{Ending::TimeOver, 300, 700}},
                      {"GameBegin", "RoundBegin 1", "TimeOver", "RoundEnd P2 P1", "GameEnd P2 P1"},
                      2},
        // 960 of 1920 is a half, 400 of 600 two thirds: the share of life decides, not the points.
        RoundFlowCase{"TimeOverGoesByLifeRatio",
                      1,
                      1920,
                      600,
                      false,
                      {{Ending::TimeOver, 960, 400}},
                      {"GameBegin", "RoundBegin 1", "TimeOver", "RoundEnd P2 P1", "GameEnd P2 P1"},
                      2},
        RoundFlowCase{
            "TimeOverAtEqualRatiosIsReplayed",
            1,
            800,
            800,
            false,
            {{Ending::TimeOver, 400, 400}, {Ending::KnockOutP1}},
            {"GameBegin", "RoundBegin 1", "TimeOver", "RoundBegin 1", "RoundEnd P2 P1", "GameEnd P2 P1"},
            2},
        RoundFlowCase{"TimeOverDecidedByTheDisplayFirst",
                      1,
                      800,
                      800,
                      true,
                      {{Ending::TimeOver, 400, 400}},
                      {"GameBegin", "RoundBegin 1", "TimeOver", "RoundEnd P1 P2", "GameEnd P1 P2"},
                      1},
        RoundFlowCase{"DoubleKnockOutReplaysTheRound",
                      3,
                      800,
                      800,
                      false,
                      {{Ending::KnockOutP2}, {Ending::DoubleKnockOut}, {Ending::KnockOutP2}},
                      {"GameBegin", "RoundBegin 1", "RoundEnd P1 P2", "RoundBegin 2", "RoundBegin 2",
                       "RoundEnd P1 P2", "GameEnd P1 P2"},
                      1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Match, TheFirstRoundKeepsTheLivesTheGameSetLaterRoundsRefillThem) {
    testkit::Moves moves;
    MatchSetup setup = MakeSetup(moves);
    Match match;
    DisplayLog log;
    // As the game's display does for a story fighter carrying its health into the fight.
    log.onGameBegin = [&](const CharacterRecord&, const CharacterRecord&) { match.SetLife(1, 321.0f); };
    match.SetListener(&log);
    match.Start(setup);
    match.Step();
    // The 321 set while the game began has survived the start of round 1; a refill at that point
    // would have put it back to 800.
    EXPECT_FLOAT_EQ(match.Player1().currentLifePoints, 321.0f);

    match.SetLife(2, 0.0f);
    match.Step();  // round 1 ends
    match.Step();  // round 2 begins
    ASSERT_EQ(match.CurrentRound(), 2);
    EXPECT_FLOAT_EQ(match.Player1().currentLifePoints, 800.0f);
    EXPECT_FLOAT_EQ(match.Player2().currentLifePoints, 800.0f);
}

// Keeping the lives applies to the first start of round 1, not to the round number. Without a
// refill on the replay, both fighters would come back with the lives the double knock-out left
// them.
TEST(Match, AReplayedFirstRoundRefillsTheLives) {
    testkit::Moves moves;
    Match match;
    match.Start(MakeSetup(moves));
    match.Step();
    match.ForceKnockOut(1);
    match.ForceKnockOut(2);
    match.Step();  // a double knock-out
    match.Step();  // round 1 again
    ASSERT_EQ(match.CurrentRound(), 1);
    // One step into the replay is the test proper: a knock-out left over from before would end the
    // round again here.
    match.Step();
    EXPECT_EQ(match.Phase(), MatchPhase::Fighting);
    EXPECT_FLOAT_EQ(match.Player1().currentLifePoints, 800.0f);
    EXPECT_FLOAT_EQ(match.Player2().currentLifePoints, 800.0f);
}

// A negative life counts like zero and is not raised to it, so -25 can still be read after the
// round is over.
TEST(Match, ALifeSetToZeroOrLessFromOutsideIsAKnockOutAtTheNextStep) {
    for (const float life : {0.0f, -25.0f}) {
        SCOPED_TRACE(life);
        testkit::Moves moves;
        LoggedMatch logged;
        Match& match = logged.match;
        match.Start(MakeSetup(moves));
        match.Step();
        match.SetLife(1, life);
        // Setting the life does not end the round by itself. The phase stays as it was until the
        // match takes its next step.
        EXPECT_EQ(match.Phase(), MatchPhase::Fighting);
        match.Step();
        EXPECT_EQ(logged.log.calls.back(), "RoundEnd P2 P1");
        EXPECT_EQ(match.Player1().state, CharacterState::KnockedOut);
        EXPECT_FLOAT_EQ(match.Player1().currentLifePoints, life);  // the final lives stay readable
    }
}

TEST(Match, TheTimerCountsDownEachSecondAndEndsTheRound) {
    testkit::Moves moves;
    MatchSetup setup = MakeSetup(moves);
    setup.roundOptions.roundTime = 2.0f;
    setup.roundOptions.totalRounds = 1;
    setup.roundOptions.delayBeforeFight = 0.5f;  // the timer waits for the fight to start
    LoggedMatch logged;
    Match& match = logged.match;
    const DisplayLog& log = logged.log;
    match.Start(setup);
    // The delay of half a second takes 30 steps and the two seconds of fighting take 120, so the
    // clock runs out at step 150. Stopping at 149 leaves 2 and 1 shown, with the zero still to
    // come.
    for (int i = 0; i < 30 + 119; ++i) match.Step();
    EXPECT_EQ(log.timer, (std::vector<float>{2.0f, 1.0f}));
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "TimeOver"), 0);
    match.Step();
    EXPECT_EQ(log.timer, (std::vector<float>{2.0f, 1.0f, 0.0f}));
    // No "RoundEnd" follows the time-over, because the round is drawn and nobody has won it.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"GameBegin", "RoundBegin 1", "TimeOver"}));
    // Untouched fighters have equal shares of life: the round is fought again.
    match.Step();
    EXPECT_EQ(log.calls.back(), "RoundBegin 1");
    EXPECT_EQ(log.timer.back(), 2.0f);
}

TEST(Match, ARoundWithoutTimeLimitShowsInfinityAndNeverTimesOut) {
    testkit::Moves moves;
    MatchSetup setup = MakeSetup(moves);
    setup.roundOptions.roundTime = 0.0f;
    LoggedMatch logged;
    Match& match = logged.match;
    const DisplayLog& log = logged.log;
    match.Start(setup);
    // Two minutes of play at 60 steps a second. A time of zero means no limit, so the display gets
    // a single timer call with infinity and no countdown after it.
    for (int i = 0; i < 60 * 120; ++i) match.Step();
    ASSERT_EQ(log.timer.size(), 1u);
    EXPECT_TRUE(std::isinf(log.timer[0]));
    EXPECT_EQ(match.Phase(), MatchPhase::Fighting);
}

// ---------------------------------------------------------------------------------------------
// Hits, blocks, chains and the gauge, on a stage so narrow that both stand within reach.

class CloseQuarters : public ::testing::Test {
protected:
    void SetUp() override {
        setup = MakeSetup(moves);
        // Three units from wall to wall. A fighter's position stops half a unit short of the wall,
        // as the walking test further down shows, which leaves the two little room to stand apart.
        setup.stage.leftBoundary = -1.5f;
        setup.stage.rightBoundary = 1.5f;
        // Without a clock the timer cannot end a round while a test is still running its steps.
        setup.roundOptions.roundTime = 0.0f;
        match.SetListener(&log);
        // The trace has to be on before the match starts, since FrameOf finds its frames in those
        // lines.
        match.EnableTrace(true);
    }
    void Run(InputScript first, InputScript second = {}, int steps = 90) {
        // Scripts go in before Start and stay in force through it, so entries for the first frames
        // take effect. An empty script leaves that fighter without input.
        match.SetScript(1, std::move(first));
        match.SetScript(2, std::move(second));
        match.Start(setup);
        for (int i = 0; i < steps; ++i) match.Step();
    }
    // The frame a trace line of that kind and text was written at, or -1.
    int FrameOf(const std::string& what) const {
        // A line is a frame number, a space and the text. The two conditions together ask for the
        // whole text and not just a part: "2 Move P1 Jab" has 13 characters, its first space at 1,
        // and 1 + 1 + 11 is 13. A longer move name would fail the length check. The number is then
        // read up to the space, and the first matching line wins.
        for (const std::string& line : match.Trace())
            if (line.find(" " + what) != std::string::npos && line.size() == line.find(' ') + 1 + what.size())
                return std::stoi(line);
        return -1;
    }

    testkit::Moves moves;
    MatchSetup setup;
    Match match;
    DisplayLog log;
};

TEST_F(CloseQuarters, AHitCostsLifeFillsTheAttackersGaugeAndIsReported) {
    Run(InputScript().Press(2, 1));
    EXPECT_EQ(log.moves, (std::vector<std::string>{"P1 Jab"}));
    EXPECT_EQ(log.hits, (std::vector<std::string>{"P1 Jab"}));
    EXPECT_EQ(log.lifeChanges, (std::vector<std::string>{"P2 760"}));
    EXPECT_FLOAT_EQ(match.Player2().currentLifePoints, 760.0f);
    EXPECT_FLOAT_EQ(match.Player1().currentGaugePoints, 5.0f);
    // The jab starts on the very frame of its press, frame 2, and lands once its start-up frames
    // have passed. Reading the start-up from the move keeps this true if the kit's jab is retimed.
    EXPECT_EQ(FrameOf("Hit P1 Jab"), 2 + moves.jab->startUpFrames);
    EXPECT_TRUE(log.alerts.empty());  // one hit is no combo
}

struct GuardCase {
    const char* name;
    int victimHorizontal;  // player 2 stands on the right: +1 is back
    int button;
    bool blocked;
};

// Takes only the parameter interface beside the fixture. TestWithParam would bring in a second
// test base class, as CloseQuarters already is a test.
class Guarding : public CloseQuarters, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(Guarding, HoldingBackBlocksWhatIsBlockable) {
    const GuardCase& c = GetParam();
    // A full gauge, so the special and the ultimate can start.
    log.onGameBegin = [this](const CharacterRecord&, const CharacterRecord&) { match.SetGauge(1, 100.0f); };
    Run(InputScript().Press(2, c.button), InputScript().At(0, InputState{c.victimHorizontal, 0, 0, 0}));
    ASSERT_EQ(log.moves.size(), 1u);
    if (c.blocked) {
        // Dropping the first three characters takes "P1 " off the logged move, so "P1 Special"
        // must be answered by the block "P2 Special".
        EXPECT_EQ(log.blocks, (std::vector<std::string>{"P2 " + log.moves[0].substr(3)}));
        EXPECT_TRUE(log.hits.empty());
        // A block costs nothing at all here: no life change is even reported.
        EXPECT_TRUE(log.lifeChanges.empty());
        EXPECT_FLOAT_EQ(match.Player2().currentLifePoints, 800.0f);
    } else {
        EXPECT_TRUE(log.blocks.empty());
        EXPECT_EQ(log.hits.size(), 1u);
        EXPECT_LT(match.Player2().currentLifePoints, 800.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Guarding,
                         ::testing::Values(GuardCase{"BackBlocksAJab", 1, 1, true},
                                           GuardCase{"BackBlocksTheSpecial", 1, 3, true},
                                           GuardCase{"BackDoesNotBlockTheUnblockableUltimate", 1, 4, false},
                                           GuardCase{"StandingStillIsHit", 0, 1, false},
                                           GuardCase{"WalkingForwardIsHit", -1, 1, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct ChainCase {
    const char* name;
    // Both numbers count from the start of the jab, not of the script. A press at 9 is sent at
    // script frame 11, because the jab itself starts at 2.
    int pressAt;     // frame of the running jab at which button 1 is pressed again
    int crossStart;  // frame of the jab at which the cross starts; -1: it never does
};

class Chaining : public CloseQuarters, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Chaining, AChainedMoveStartsOnlyInsideTheLinkWindowOfItsPreviousMove) {
    const ChainCase& c = GetParam();
    constexpr int jabAt = 2;
    Run(InputScript().Press(jabAt, 1).Press(jabAt + c.pressAt, 1));
    const int cross = FrameOf("Move P1 Cross");
    if (c.crossStart < 0) {
        EXPECT_EQ(cross, -1);
        // The late press is not lost: it starts a fresh jab once the first one is over.
        EXPECT_EQ(std::count(log.moves.begin(), log.moves.end(), "P1 Jab"), 2);
    } else {
        // The window runs from frame 6 to 12 of the jab, both ends included. A press at 3 is
        // remembered and starts the cross at 6, while presses at 6, 9 and 12 start it at once.
        EXPECT_EQ(cross, jabAt + c.crossStart);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Chaining,
    ::testing::Values(ChainCase{"EarlyPressWaitsForTheWindow", 3, 6}, ChainCase{"AtTheWindowsStart", 6, 6},
                      ChainCase{"InsideTheWindow", 9, 9}, ChainCase{"AtTheWindowsEnd", 12, 12},
                      ChainCase{"JustAfterTheWindow", 13, -1}, ChainCase{"DuringRecovery", 16, -1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CloseQuarters, AMoveWithPreviousMovesNeverStartsOnItsOwn) {
    // Button 1 from a free stance can only be the jab: the cross and the hook need their previous move.
    Run(InputScript().Press(2, 1).Press(40, 1).Press(80, 1), {}, 120);
    EXPECT_EQ(log.moves, (std::vector<std::string>{"P1 Jab", "P1 Jab", "P1 Jab"}));
}

TEST_F(CloseQuarters, AChainNamesOnlyItsOwnNextMove) {
    // Inside the jab's window the hook (which needs the cross) cannot come, whatever is pressed.
    moves.hook->inputButton = 2;
    // The hook now answers to button 2 with no direction needed, so only the missing cross keeps
    // it from starting. The press at frame 9 is frame 7 of the jab, well inside its window.
    moves.hook->inputDirection = MoveDirection::None;
    Run(InputScript().Press(2, 1).Press(9, 2));
    EXPECT_EQ(FrameOf("Move P1 Hook"), -1);
}

TEST_F(CloseQuarters, AComboCountsTheVictimsHitsAlertsFromTheSecondAndEndsWhenItRecovers) {
    // Each later press comes 8 frames after the one before: 10 falls in the jab's window and
    // starts the cross, and 18 does the same for the hook.
    Run(InputScript().Press(2, 1).Press(10, 1).Press(18, 1), {}, 120);
    EXPECT_EQ(log.hits, (std::vector<std::string>{"P1 Jab", "P1 Cross", "P1 Hook"}));
    EXPECT_EQ(log.alerts, (std::vector<std::string>{"%combo% Hit Combo by P1", "%combo% Hit Combo by P1"}));
    // The count belongs to the fighter being hit, although the alerts name the attacker.
    EXPECT_EQ(match.GetFighter(2).ComboHits(), 0);  // recovered long since
}

TEST_F(CloseQuarters, TheComboCountIsReadableWhileTheAlertIsSent) {
    std::vector<int> counts;
    struct Peek : DisplayLog {
        Match* match = nullptr;
        std::vector<int>* counts = nullptr;
        // Replaces the logging of alerts instead of adding to it, so this test reads only the
        // counts.
        void OnNewAlert(const std::string&, const CharacterRecord* player) override {
            // As the game's display fills "%combo%": the attacker's opponent's count.
            counts->push_back(match->GetFighter(player->playerNum).Opponent()->ComboHits());
        }
    } peek;
    peek.match = &match;
    peek.counts = &counts;
    match.SetListener(&peek);
    Run(InputScript().Press(2, 1).Press(10, 1).Press(18, 1), {}, 120);
    // The first hit sends no alert. The counts of 2 and 3 show that a hit is added to the combo
    // before its alert goes out; the other order would give 1 and 2.
    EXPECT_EQ(counts, (std::vector<int>{2, 3}));
}

struct GaugeCase {
    const char* name;
    int button;
    float gauge;
    bool starts;
    // A move that cannot be paid for costs nothing, so 49.9 stays 49.9, while a special started at
    // 80 takes 50 and leaves 30.
    float gaugeAfter;
};

class GaugeThresholds : public CloseQuarters, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeThresholds, TheSpecialNeedsHalfTheGaugeAndTheUltimateAllOfIt) {
    const GaugeCase& c = GetParam();
    log.onGameBegin = [&](const CharacterRecord&, const CharacterRecord&) { match.SetGauge(1, c.gauge); };
    // Player 2 guards, so no hit adds to the gauge.
    Run(InputScript().Press(2, c.button), InputScript().At(0, InputState{1, 0, 0, 0}), 4);
    EXPECT_EQ(!log.moves.empty(), c.starts);
    EXPECT_NEAR(match.Player1().currentGaugePoints, c.gaugeAfter, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeThresholds,
                         ::testing::Values(GaugeCase{"SpecialJustShort", 3, 49.9f, false, 49.9f},
                                           GaugeCase{"SpecialAtHalf", 3, 50.0f, true, 0.0f},
                                           GaugeCase{"SpecialSpendsOnlyHalf", 3, 80.0f, true, 30.0f},
                                           GaugeCase{"UltimateJustShort", 4, 99.9f, false, 99.9f},
                                           GaugeCase{"UltimateAtFull", 4, 100.0f, true, 0.0f},
                                           GaugeCase{"FreeMoveAtEmpty", 1, 0.0f, true, 0.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CloseQuarters, AGaugeWrittenOutsideItsRangeIsKeptInIt) {
    Run({}, {}, 1);
    match.SetGauge(1, 500.0f);
    match.SetGauge(2, -3.0f);
    // The limits are applied during a step, not when the value is written, so the test has to step
    // before it reads 100 and 0.
    match.Step();
    EXPECT_FLOAT_EQ(match.Player1().currentGaugePoints, 100.0f);
    EXPECT_FLOAT_EQ(match.Player2().currentGaugePoints, 0.0f);
}

TEST_F(CloseQuarters, TwoAttacksThatMeetTrade) {
    // Equal moves pressed on the same frame land together. Player 1's hit is reported first, yet
    // it must not cancel player 2's, so both lose 40.
    Run(InputScript().Press(2, 1), InputScript().Press(2, 1));
    EXPECT_EQ(log.hits, (std::vector<std::string>{"P1 Jab", "P2 Jab"}));
    EXPECT_FLOAT_EQ(match.Player1().currentLifePoints, 760.0f);
    EXPECT_FLOAT_EQ(match.Player2().currentLifePoints, 760.0f);
}

// ---------------------------------------------------------------------------------------------
// Movement

TEST(Match, APressBeforeTheFightStartsIsDropped) {
    testkit::Moves moves;
    MatchSetup setup = MakeSetup(moves);
    setup.roundOptions.delayBeforeFight = 0.5f;
    LoggedMatch logged;
    Match& match = logged.match;
    const DisplayLog& log = logged.log;
    match.Start(setup);
    // Given right after the start, while the half second of waiting (30 steps) has yet to run.
    match.SetInput(1, InputState{0, 0, 0, InputState::Bit(1)});
    for (int i = 0; i < 60; ++i) match.Step();
    EXPECT_TRUE(log.moves.empty());
    // The same press again, now during the fight, starts a jab in one step. This shows that the
    // empty log above came from the timing and not from a button that does nothing.
    match.SetInput(1, InputState{0, 0, 0, InputState::Bit(1)});
    match.Step();
    EXPECT_EQ(log.moves, (std::vector<std::string>{"P1 Jab"}));
}

TEST(Match, FightersWalkButStayInsideTheStageAndNeverOverlap) {
    testkit::Moves moves;
    MatchSetup setup = MakeSetup(moves);
    setup.roundOptions.roundTime = 0.0f;
    Match match;
    // Player 1 walks back into its wall, then forward into player 2, who walks into it too.
    match.SetScript(1, InputScript().At(0, InputState{-1, 0, 0, 0}).At(400, InputState{1, 0, 0, 0}));
    match.SetScript(2, InputScript().At(400, InputState{-1, 0, 0, 0}));
    match.Start(setup);
    for (int i = 0; i < 400; ++i) match.Step();
    EXPECT_FLOAT_EQ(match.Player1().position, setup.stage.leftBoundary + 0.5f);
    for (int i = 0; i < 600; ++i) match.Step();
    const float gap = match.GetFighter(1).GapTo(match.GetFighter(2));
    // The small negative allowance is for float rounding. Together with the upper bound it says
    // that the two stand in contact: pushing against each other neither overlaps them nor drives
    // them apart.
    EXPECT_GE(gap, -1e-4f);
    EXPECT_LT(gap, 0.05f);
    EXPECT_EQ(match.Player1().facing, 1);
    EXPECT_EQ(match.Player2().facing, -1);
}

TEST(Match, AKnockBackSlowsWithTheStagesFriction) {
    testkit::Moves moves;
    const auto travelled = [&](float friction) {
        MatchSetup setup = MakeSetup(moves);
        setup.stage.groundFriction = friction;
        setup.roundOptions.roundTime = 0.0f;
        Match match;
        // Walk up to player 2, then jab once.
        match.SetScript(1, InputScript().At(0, InputState{1, 0, 0, 0}).At(80, InputState{}).Press(81, 1));
        match.Start(setup);
        for (int i = 0; i < 80; ++i) match.Step();
        // Taken after the walk and before the jab, so the difference holds the knock-back and not
        // the approach. Player 2 stands on the right, so being pushed away gives a positive
        // distance.
        const float before = match.Player2().position;
        for (int i = 0; i < 120; ++i) match.Step();
        // Makes sure that the jab landed, as the distances say nothing about friction without a
        // hit.
        EXPECT_LT(match.Player2().currentLifePoints, 800.0f);
        return match.Player2().position - before;
    };
    const float slippery = travelled(5.0f);
    const float rough = travelled(40.0f);
    EXPECT_GT(rough, 0.0f);
    EXPECT_GT(slippery, rough);
}

// ---------------------------------------------------------------------------------------------
// Determinism and the computer player

std::vector<std::string> TraceOf(std::uint32_t seed) {
    testkit::Moves moves;
    Match match;
    match.EnableTrace(true);
    match.Start(ComputersSetup(moves, seed));
    RunToEnd(match);
    // A fight that never reached a decision would make a poor sample to compare, so it is reported
    // here.
    EXPECT_TRUE(match.IsDecided());
    return match.Trace();
}

TEST(Match, OneSeedGivesTheSameFightEventForEventAnotherSeedAnother) {
    const std::vector<std::string> first = TraceOf(42);
    // Two empty or very short traces would be equal too, so the comparison first asks for a fight
    // with plenty of events.
    ASSERT_GT(first.size(), 50u);
    EXPECT_EQ(TraceOf(42), first);
    EXPECT_NE(TraceOf(43), first);
}

TEST(Match, StartingAgainReplaysTheSameGame) {
    testkit::Moves moves;
    const MatchSetup setup = ComputersSetup(moves, 9);
    Match match;
    match.EnableTrace(true);
    match.Start(setup);
    for (int i = 0; i < 700; ++i) match.Step();  // dropped half way
    // The second start must clear the old trace and begin the random choices from the seed again.
    // Anything left over from the 700 steps would make the trace differ from that of a fresh
    // match.
    match.Start(setup);
    RunToEnd(match);
    EXPECT_EQ(match.Trace(), TraceOf(9));
}

TEST(Match, TheComputerBeatsAPassiveDummyFromEitherSide) {
    for (const int computer : {1, 2}) {
        SCOPED_TRACE(computer);
        testkit::Moves moves;
        MatchSetup setup = MakeSetup(moves);
        setup.player1Computer = computer == 1;
        setup.player2Computer = computer == 2;
        LoggedMatch logged;
        Match& match = logged.match;
        const DisplayLog& log = logged.log;
        match.Start(setup);
        RunToEnd(match);
        EXPECT_EQ(match.Winner(), computer);
        // Winning alone is not enough, as a fighter slightly ahead would also win on time.
        EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "TimeOver"),
                  0);                     // knock-outs, not the clock
        EXPECT_TRUE(log.blocks.empty());  // the dummy never guards
    }
}

TEST(Match, TheComputerGuardsMoreOftenWhenToldTo) {
    const auto blocksWith = [](float probability) {
        testkit::Moves moves;
        int blocks = 0;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            MatchSetup setup = ComputersSetup(moves, seed);
            setup.aiOptions.blockProbability = probability;
            // Adds up the blocks of both fighters, since both are played by the computer with the
            // same options. The same ten seeds serve each probability, which leaves the
            // probability as the only difference.
            blocks += static_cast<int>(PlayedToTheEnd(setup).blocks.size());
        }
        return blocks;
    };
    // Walking back guards too, so even a computer that never means to guard blocks now and then.
    const int never = blocksWith(0.0f);
    const int sometimes = blocksWith(0.5f);
    const int always = blocksWith(1.0f);
    EXPECT_GT(sometimes, never);
    EXPECT_GT(always, sometimes);
}

TEST(Match, TheComputerUsesItsChainsAndItsGauge) {
    testkit::Moves moves;
    std::vector<std::string> names;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const DisplayLog log = PlayedToTheEnd(ComputersSetup(moves, seed));
        // One game need not show each move, so the moves of ten games are pooled before the
        // search.
        names.insert(names.end(), log.moves.begin(), log.moves.end());
    }
    for (const char* name : {"Cross", "Hook", "Special", "Ultimate"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& move) {
            // The space in front ties the match to the whole move name, so "P2 Hook" counts while
            // a longer name that merely ends in "Hook" does not.
            return move.ends_with(std::string(" ") + name);
        })) << name;
}

TEST(Match, ASharperComputerBeatsADullerOneMostOfTheTime) {
    testkit::Moves moves;
    int sharpWins = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Match match;
        // Load and Begin are used in place of Start because the two players need different
        // options, and these are set between the two calls.
        match.Load(ComputersSetup(moves, seed));
        // The sharp one plays either side, so the side cannot be what wins.
        const int sharp = seed % 2 == 0 ? 1 : 2;
        match.SetComputerOptions(sharp, AIOptions{1.0f, 0.5f});
        // 3 - sharp is the other player: 2 for 1, and 1 for 2. Only the first option differs
        // between them.
        match.SetComputerOptions(3 - sharp, AIOptions{0.0f, 0.5f});
        match.Begin();
        RunToEnd(match);
        sharpWins += match.Winner() == sharp ? 1 : 0;
    }
    // 28 of 40 is 70 percent. The seeds are fixed, so the result is the same on each run of the
    // same code.
    EXPECT_GE(sharpWins, 28);
}

TEST(Match, StartingAgainFromInsideItsOwnStepIsAnErrorOfUse) {
    testkit::Moves moves;
    struct Restarter : MatchListener {
        Match* match = nullptr;
        MatchSetup setup;
        bool threw = false;
        // Called in the middle of the match's step. The exception is caught here so that it does
        // not travel up through that step and cut it short.
        void OnRoundEnd(const CharacterRecord&, const CharacterRecord&) override {
            try {
                match->Start(setup);
            } catch (const utility::InvalidOperationException&) {
                threw = true;
            }
        }
    } restarter;
    Match match;
    restarter.match = &match;
    restarter.setup = MakeSetup(moves);
    match.SetListener(&restarter);
    match.Start(restarter.setup);
    match.Step();
    match.ForceKnockOut(2);
    match.Step();
    // The flag starts as false, so a Start that returned normally would fail the test as well.
    EXPECT_TRUE(restarter.threw);
    EXPECT_EQ(match.RoundsWon(1), 1);  // the step that was under way finished as it should
}

TEST(Match, AFighterWithoutMovesOrSlotsWithOddValuesDoesNotBreakTheGame) {
    MatchSetup setup;
    setup.player1.moves.clear();  // no move set at all
    setup.player2.lifePoints = 0.0f;
    setup.stage.leftBoundary = 5.0f;  // boundaries given the wrong way round
    setup.stage.rightBoundary = -5.0f;
    setup.roundOptions.totalRounds = 0;
    setup.player1Computer = true;
    setup.player2Computer = true;
    Match match;
    match.Start(setup);
    RunToEnd(match);
    // A fighter with no life points is out at once; one round decides a game of "0 rounds".
    EXPECT_EQ(match.Winner(), 1);
    EXPECT_EQ(match.CurrentRound(), 1);
}

TEST(Match, APlayerNumberOtherThanOneOrTwoIsAnErrorOfUse) {
    Match match;
    // 3 and 0 lie just outside the valid range on either side, and the check works on a match that
    // was never started.
    EXPECT_THROW(match.GetFighter(3), utility::ArgumentOutOfRangeException);
    EXPECT_THROW(match.SetLife(0, 1.0f), utility::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace fightengine
