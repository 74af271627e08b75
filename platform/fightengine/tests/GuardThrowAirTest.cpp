/*
 * Checks what a guard, a jump or an early hit does to an attack or a throw, and how an intro opens
 * a match. The fighting tests script the players on a stage sized by Stage, run a fixed number of
 * steps and compare the trace lines picked out by Lines with the events expected. Where a miss is
 * expected, the attacker's Move line is checked too, so a button that did nothing can't pass for
 * one. The intro test uses a MatchListener instead of the trace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/fightengine/Match.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace fightengine {
namespace {

// Both fighters against a boundary of a stage of that half width: 1.5 leaves them a body apart,
// 1.0 body to body.
MatchSetup Stage(const testkit::Moves& moves, float halfWidth) {
    MatchSetup setup = testkit::MakeSetup(moves);
    setup.stage.leftBoundary = -halfWidth;
    setup.stage.rightBoundary = halfWidth;
    setup.roundOptions.roundTime = 0.0f;
    return setup;
}

// Drops the frame numbers and keeps the trace order. The text is a prefix, so "Hit P1 " collects
// every hit by player 1, and comparing the whole vector also catches a repeated or extra one.
std::vector<std::string> Lines(const Match& match, const std::string& what) {
    std::vector<std::string> found;
    for (const std::string& line : match.Trace()) {
        const std::string text = line.substr(line.find(' ') + 1);
        if (text.starts_with(what)) found.push_back(text);
    }
    return found;
}

// Player 2 stands on the right: +1 is back.
constexpr InputState StandingGuard{1, 0, 0, 0};
constexpr InputState CrouchingGuard{1, -1, 0, 0};

struct GuardCase {
    const char* name;
    std::function<MovePtr(testkit::Moves&)> attack;
    InputState guard;
    bool blocked;
};

class GuardHeights : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardHeights, OnlyTheGuardOfTheRightHeightStopsAnAttack) {
    const GuardCase& c = GetParam();
    testkit::Moves moves;
    const MovePtr attack = c.attack(moves);
    Match match;
    match.EnableTrace(true);
    // The sweep and the kick share button 2, so the press must carry down for the sweep to come
    // out.
    const int vertical = attack->inputDirection == MoveDirection::Down ? -1 : 0;
    match.SetScript(1, InputScript().Press(2, attack->inputButton, 0, vertical));
    match.SetScript(2, InputScript().At(0, c.guard));
    match.Start(Stage(moves, 1.5f));
    for (int i = 0; i < 60; ++i) match.Step();
    ASSERT_EQ(Lines(match, "Move P1 "), (std::vector<std::string>{"Move P1 " + attack->moveName}));
    if (c.blocked) {
        EXPECT_EQ(Lines(match, "Block P2 "), (std::vector<std::string>{"Block P2 " + attack->moveName}));
        // A blocked attack costs no life here: the full 800 remains.
        EXPECT_FLOAT_EQ(match.Player2().currentLifePoints, 800.0f);
    } else {
        EXPECT_EQ(Lines(match, "Hit P1 "), (std::vector<std::string>{"Hit P1 " + attack->moveName}));
        EXPECT_LT(match.Player2().currentLifePoints, 800.0f);
    }
}

MovePtr Jab(testkit::Moves& moves) {
    return moves.jab;
}
MovePtr Sweep(testkit::Moves& moves) {
    return moves.sweep;
}  // down and kick: low
MovePtr OverheadKick(testkit::Moves& moves) {
    // Touches only this case's Moves, which the test builds afresh each time.
    moves.kick->attackHeight = AttackHeight::Overhead;
    return moves.kick;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardHeights,
    ::testing::Values(GuardCase{"AMidAttackIsStoppedStanding", Jab, StandingGuard, true},
                      GuardCase{"AMidAttackIsStoppedCrouching", Jab, CrouchingGuard, true},
                      GuardCase{"ALowAttackHitsAStandingGuard", Sweep, StandingGuard, false},
                      GuardCase{"ALowAttackIsStoppedCrouching", Sweep, CrouchingGuard, true},
                      GuardCase{"AnOverheadIsStoppedStanding", OverheadKick, StandingGuard, true},
                      GuardCase{"AnOverheadHitsACrouchingGuard", OverheadKick, CrouchingGuard, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

InputState PunchAndKick() {
    // OR-ing small integers yields an int, so the cast brings the mask back to a byte; brace
    // initialisation rejects narrowing.
    const auto both = static_cast<std::uint8_t>(InputState::Bit(1) | InputState::Bit(2));
    return InputState{0, 0, both, both};
}

struct ThrowCase {
    const char* name;
    float halfWidth;
    std::function<InputScript()> victim;
    bool thrown;
};

class Throws : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(Throws, AThrowGoesThroughAGuardButNotThroughAJumpOrAHitOrOutOfReach) {
    const ThrowCase& c = GetParam();
    testkit::Moves moves;
    Match match;
    match.EnableTrace(true);
    // Both buttons go down on the same step, which gives a throw instead of a jab or a kick.
    match.SetScript(1, InputScript().At(5, PunchAndKick()).At(6, InputState{}));
    match.SetScript(2, c.victim());
    match.Start(Stage(moves, c.halfWidth));
    for (int i = 0; i < 60; ++i) match.Step();
    // The kit has no move called Throw; the engine supplies it. This proves the throw started even
    // in the cases where it then misses.
    ASSERT_EQ(Lines(match, "Move P1 "), (std::vector<std::string>{"Move P1 Throw"}));
    if (c.thrown) {
        EXPECT_EQ(Lines(match, "Hit P1 "), (std::vector<std::string>{"Hit P1 Throw"}));
        EXPECT_EQ(Lines(match, "KnockDown P2").size(), 1u);
        EXPECT_TRUE(Lines(match, "Block").empty());
    } else {
        EXPECT_TRUE(Lines(match, "Hit P1 ").empty());
    }
}

// A half width of 1.0 puts the bodies together, and 1.5 puts them out of throw range. The jump is
// pressed at 4, one step before the throw at 5. The jab pressed at 2 has 5 start-up frames, so it
// lands around frame 7, when the throw has begun but not yet connected.
INSTANTIATE_TEST_SUITE_P(
    Cases, Throws,
    ::testing::Values(
        ThrowCase{"AStandingGuardIsThrown", 1.0f, [] { return InputScript().At(0, StandingGuard); }, true},
        ThrowCase{"ACrouchingGuardIsThrown", 1.0f, [] { return InputScript().At(0, CrouchingGuard); }, true},
        ThrowCase{"AJumpBeatsTheThrow", 1.0f,
                  [] {
                      return InputScript().At(4, InputState{0, 1, 0, 0});
                  },
                  false},
        ThrowCase{"AJabLandingAsTheThrowStartsBeatsIt", 1.0f, [] { return InputScript().Press(2, 1); },
                  false},
        ThrowCase{"ABodyAwayIsOutOfReach", 1.5f, [] { return InputScript(); }, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(AirAttacks, AJumpingKickIsAnOverheadThatACrouchingGuardDoesNotStop) {
    for (const bool crouching : {true, false}) {
        SCOPED_TRACE(crouching ? "crouching" : "standing");
        testkit::Moves moves;
        Match match;
        match.EnableTrace(true);
        // Up is held for one step, and button 2 at frame 8 finds the fighter in the air, so it
        // gives Jump Kick and not the kit's Kick.
        match.SetScript(1, InputScript().At(2, InputState{0, 1, 0, 0}).At(3, InputState{}).Press(8, 2));
        match.SetScript(2, InputScript().At(0, crouching ? CrouchingGuard : StandingGuard));
        match.Start(Stage(moves, 1.5f));
        for (int i = 0; i < 60; ++i) match.Step();
        EXPECT_EQ(Lines(match, "Move P1 "), (std::vector<std::string>{"Move P1 Jump Kick"}));
        if (crouching)
            EXPECT_EQ(Lines(match, "Hit P1 "), (std::vector<std::string>{"Hit P1 Jump Kick"}));
        else
            EXPECT_EQ(Lines(match, "Block P2 "), (std::vector<std::string>{"Block P2 Jump Kick"}));
        EXPECT_TRUE(match.GetFighter(1).IsGrounded());  // landed again
    }
}

TEST(AirAttacks, AJumpAllowsOneAttackAndAJumperHitLowIsKnockedDown) {
    testkit::Moves moves;
    Match match;
    match.EnableTrace(true);
    // Player 1 jumps and presses punch twice in the air; player 2 jabs it as it leaves the ground.
    match.SetScript(1,
                    InputScript().At(2, InputState{0, 1, 0, 0}).At(3, InputState{}).Press(4, 1).Press(20, 1));
    match.SetScript(2, InputScript().Press(1, 1));
    match.Start(Stage(moves, 1.5f));
    for (int i = 0; i < 90; ++i) match.Step();
    EXPECT_EQ(Lines(match, "Hit P2 "), (std::vector<std::string>{"Hit P2 Jab"}));
    // On a standing fighter the jab opens a chain without knocking down; here the same jab does,
    // because it catches the jumper off the ground.
    EXPECT_EQ(Lines(match, "KnockDown P1").size(), 1u);
    // None is accepted as well as one: what matters is that two presses in one jump don't give two
    // attacks.
    EXPECT_LE(Lines(match, "Move P1 ").size(), 1u);
}

TEST(AirAttacks, AStandingAttackMissesAJumperHighUp) {
    testkit::Moves moves;
    Match match;
    match.EnableTrace(true);
    match.SetScript(1, InputScript().At(2, InputState{0, 1, 0, 0}).At(3, InputState{}));
    // Pressed at 12 with 8 start-up frames, the kick becomes active around frame 20 and stays so
    // for 4 frames.
    match.SetScript(2, InputScript().Press(12, 2));  // the kick is active at the top of the jump
    match.Start(Stage(moves, 1.5f));
    for (int i = 0; i < 90; ++i) match.Step();
    // Shows the kick came out, so the missing hit is down to height and not to input.
    EXPECT_EQ(Lines(match, "Move P2 "), (std::vector<std::string>{"Move P2 Kick"}));
    EXPECT_TRUE(Lines(match, "Hit P2 ").empty());
}

// Notes each announced intro as player number and move name, such as "P1 Bow", in the order the
// calls arrive.
class IntroLog : public MatchListener {
public:
    void OnIntroMove(const MoveInfo& move, const CharacterRecord& performer) override {
        intros.push_back("P" + std::to_string(performer.playerNum) + " " + move.moveName);
    }
    std::vector<std::string> intros;
};

TEST(IntroMove, BothIntrosOpenTheGameOnlyAndTheFightWaitsForThem) {
    testkit::Moves moves;
    MatchSetup setup = testkit::MakeSetup(moves);
    // Frames of 0, 1 and 44 make an intro of 45, with no damage and no reach.
    MovePtr bow = testkit::MakeMove("Bow", 3, 0, 1, 44, 0.0f, 0.0f);
    setup.player1.moves.front().cinematicIntro = bow;
    // With three rounds, one knock-out doesn't end the game and a second round can be observed.
    setup.roundOptions.totalRounds = 3;
    // Declared before the match, so it is destroyed after it; the match is given only its address.
    IntroLog log;
    Match match;
    match.SetListener(&log);
    match.Start(setup);
    // Checked before the first step, so Start itself must announce the intro. Player 2 has none
    // set.
    EXPECT_EQ(log.intros, (std::vector<std::string>{"P1 Bow"}));
    int introSteps = 0;
    while (match.Phase() == MatchPhase::RoundIntro) {
        match.Step();
        ++introSteps;
    }
    EXPECT_EQ(introSteps, bow->TotalFrames());
    match.ForceKnockOut(2);
    // With the round delays at 0, round two must begin within five steps.
    for (int i = 0; i < 5 && match.CurrentRound() == 1; ++i) match.Step();
    ASSERT_EQ(match.CurrentRound(), 2);
    EXPECT_EQ(match.Phase(), MatchPhase::Fighting);  // no intro and no wait the second time
    // Still the single entry from round one, so the second round announced nothing.
    EXPECT_EQ(log.intros.size(), 1u);
}

}  // namespace
}  // namespace fightengine
