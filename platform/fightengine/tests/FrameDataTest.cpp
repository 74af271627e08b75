/*
 * Checks the timing rules of a fight by scripting inputs, stepping a match and reading its trace
 * and fighters: who is free first after a hit or a block, when a chain knocks down, how pushback
 * ends a repeated jab, and how long a fighter can stay stunned. Each test tunes its own Moves
 * before Match::Start. Tests that look events up with FrameOf switch tracing on first, since it
 * searches the trace text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/fightengine/Match.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace fightengine {
namespace {

// Both fighters stand against a boundary of a narrow stage, within reach of each other.
MatchSetup NarrowSetup(const testkit::Moves& moves) {
    MatchSetup setup = testkit::MakeSetup(moves);
    setup.stage.leftBoundary = -1.5f;
    setup.stage.rightBoundary = 1.5f;
    setup.roundOptions.roundTime = 0.0f;
    return setup;
}

// The frame of the first trace line with that text after the frame number, or -1.
int FrameOf(const Match& match, const std::string& what) {
    // The text must match in full, so "Hit P1" doesn't find "Hit P1 Jab". stoi reads the leading
    // frame number and stops at the space.
    for (const std::string& line : match.Trace())
        if (line.substr(line.find(' ') + 1) == what) return std::stoi(line);
    return -1;
}

struct AdvantageCase {
    // Becomes part of the gtest name, so it must be unique in the suite and use only letters,
    // digits or underscores.
    const char* name;
    std::function<MovePtr(const testkit::Moves&)> move;
    // May be empty. Calling an empty std::function throws, hence the check before use.
    std::function<void(MoveInfo&)> tune;
    bool guarded;
    int advantage;  // frames the attacker is free before the victim
};

class FrameAdvantage : public ::testing::TestWithParam<AdvantageCase> {};

TEST_P(FrameAdvantage, TheAttackerIsFreeAheadOnHitAndBehindOnBlock) {
    const AdvantageCase& c = GetParam();
    testkit::Moves moves;
    const MovePtr move = c.move(moves);
    if (c.tune) c.tune(*move);
    Match match;
    match.EnableTrace(true);
    match.SetScript(1, InputScript().Press(2, move->inputButton));
    if (c.guarded) match.SetScript(2, InputScript().At(0, InputState{1, 0, 0, 0}));  // back, on the right
    match.Start(NarrowSetup(moves));
    int attackerFree = -1;
    int victimFree = -1;
    // Each fighter's first free step is recorded once, and the loop ends when both are known.
    // Freedom is ignored until the hit or block is in the trace, because both are also free before
    // the attack starts.
    for (int step = 0; step < 120 && (attackerFree < 0 || victimFree < 0); ++step) {
        match.Step();
        const bool landed = FrameOf(match, (c.guarded ? "Block P2 " : "Hit P1 ") + move->moveName) >= 0;
        if (!landed) continue;
        if (attackerFree < 0 && match.GetFighter(1).IsFree()) attackerFree = step;
        if (victimFree < 0 && match.GetFighter(2).IsFree()) victimFree = step;
    }
    ASSERT_GE(attackerFree, 0);
    ASSERT_GE(victimFree, 0);
    EXPECT_EQ(victimFree - attackerFree, c.advantage);
}

// A jab landing on its first active frame leaves the attacker 3 active and 10 recovery frames, 13
// in all. An advantage of 3 then means 16 frames of stun, and -3 means 10. For the kick the
// remainder is 4 + 14 = 18, giving 21 and 15. The last two cases set the stun to 20 and 4, for
// advantages of 7 and -9.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameAdvantage,
    ::testing::Values(
        AdvantageCase{"AJabIsAheadOnHit", [](const testkit::Moves& m) { return m.jab; }, {}, false, 3},
        AdvantageCase{"AJabIsBehindOnBlock", [](const testkit::Moves& m) { return m.jab; }, {}, true, -3},
        AdvantageCase{"AKickIsAheadOnHit", [](const testkit::Moves& m) { return m.kick; }, {}, false, 3},
        AdvantageCase{"AKickIsBehindOnBlock", [](const testkit::Moves& m) { return m.kick; }, {}, true, -3},
        AdvantageCase{"AStunWrittenInTheMoveHolds", [](const testkit::Moves& m) { return m.jab; },
                      [](MoveInfo& move) { move.hitStunFrames = 20; }, false, 20 - 13},
        AdvantageCase{"ABlockStunWrittenInTheMoveHolds", [](const testkit::Moves& m) { return m.jab; },
                      [](MoveInfo& move) { move.blockStunFrames = 4; }, true, 4 - 13}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FrameData, TheLastMoveOfAChainKnocksDownAndTheGetUpCannotBeHit) {
    testkit::Moves moves;
    Match match;
    match.EnableTrace(true);
    // Presses 8 frames apart fall between the 6 and 12 of each FrameLink, so jab, cross and hook
    // follow one another. The later presses, every 3 frames, keep player 1 attacking while player
    // 2 is down.
    InputScript mash;
    mash.Press(2, 1).Press(10, 1).Press(18, 1);
    for (int frame = 30; frame < 140; frame += 3) mash.Press(frame, 1);
    match.SetScript(1, std::move(mash));
    match.Start(NarrowSetup(moves));
    bool hitWhileDown = false;
    int downSteps = 0;
    for (int i = 0; i < 140; ++i) {
        // Read before the step, so a step counts as spent down only if the fighter entered it
        // invulnerable, and life is compared across that same step.
        const bool invulnerable = match.GetFighter(2).IsInvulnerable();
        const float life = match.Player2().currentLifePoints;
        match.Step();
        if (invulnerable) {
            ++downSteps;
            hitWhileDown = hitWhileDown || match.Player2().currentLifePoints < life;
        }
    }
    const int down = FrameOf(match, "KnockDown P2");
    const int up = FrameOf(match, "GetUp P2");
    ASSERT_GE(down, 0);
    // The knock-down falls on the very frame the hook hits. The assert above keeps two results of
    // -1 from passing as equal.
    EXPECT_EQ(down, FrameOf(match, "Hit P1 Hook"));
    EXPECT_GT(up, down + 30);
    EXPECT_GT(downSteps, 40);
    EXPECT_FALSE(hitWhileDown);
    // Up and hittable again, the jabs land once more.
    int hitsAfter = 0;
    for (const std::string& line : match.Trace())
        if (line.ends_with(" Hit P1 Jab") && std::stoi(line) > up) ++hitsAfter;
    EXPECT_GT(hitsAfter, 0);
}

TEST(FrameData, AMoveThatLinksToItselfRunsOutOfReachAsThePushbackGrows) {
    testkit::Moves moves;
    // Replaces the link to the cross, so the jab links only to itself.
    moves.jab->frameLinks = {FrameLink{6, 12, {moves.jab}}};
    moves.jab->reach = 1.2f;
    MatchSetup setup = testkit::MakeSetup(moves);
    setup.roundOptions.roundTime = 0.0f;
    Match match;
    match.EnableTrace(true);
    // Walk up to player 2, then press the jab as often as the link allows.
    InputScript script;
    script.At(0, InputState{1, 0, 0, 0}).At(80, InputState{});
    for (int frame = 82; frame < 400; frame += 8) script.Press(frame, 1);
    match.SetScript(1, std::move(script));
    match.Start(setup);
    std::vector<float> pushes;
    float before = 0.0f;
    for (int i = 0; i < 400; ++i) {
        const int comboBefore = match.GetFighter(2).ComboHits();
        // Until a combo starts, this follows player 2's position. The first hit only sets the
        // starting point; each later hit records how far player 2 moved since the one before, so n
        // entries stand for n + 1 hits.
        if (comboBefore == 0) before = match.Player2().position;
        match.Step();
        const int comboAfter = match.GetFighter(2).ComboHits();
        if (comboAfter > comboBefore && comboBefore > 0) {
            pushes.push_back(match.Player2().position - before);
        }
        if (comboAfter != comboBefore) before = match.Player2().position;
        // Stop once the combo is over, or a new one would mix its pushes into the list.
        if (comboAfter == 0 && !pushes.empty() && match.GetFighter(2).IsFree()) break;
    }
    // Each hit pushed further than the one before, and the loop ended short of the knock-down.
    ASSERT_GE(pushes.size(), 2u);
    for (std::size_t i = 1; i < pushes.size(); ++i) EXPECT_GT(pushes[i], pushes[i - 1]) << i;
    EXPECT_LT(pushes.size() + 1, 6u);
    EXPECT_EQ(FrameOf(match, "KnockDown P2"), -1);
}

struct MashCase {
    const char* name;
    // Must not be empty, as its size is the divisor of a modulo.
    std::vector<InputState> cycle;  // one input a step, over and over
};

class EndlessStun : public ::testing::TestWithParam<MashCase> {};

TEST_P(EndlessStun, NoInputSequenceKeepsAFighterStunnedForMoreThanTwoSeconds) {
    testkit::Moves moves;
    for (const MovePtr& move : moves.All()) move->gaugeCost = 0.0f;  // everything, always
    Match match;
    InputScript script;
    const std::vector<InputState>& cycle = GetParam().cycle;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        InputState input = cycle[static_cast<std::size_t>(frame) % cycle.size()];
        script.At(frame, input);
    }
    match.SetScript(1, std::move(script));
    MatchSetup setup = NarrowSetup(moves);
    // Enough life to keep a knock-out from cutting the run short.
    setup.player1.lifePoints = 100000.0f;
    setup.player2.lifePoints = 100000.0f;
    match.Start(setup);
    int run = 0;
    int longest = 0;
    int hitSteps = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        match.Step();
        const bool stuck = !match.GetFighter(2).IsFree();
        // Counts steps in a row; a single free step sets it back to 0. Player 2 has no script, so
        // its unfree steps are put down to player 1's attacks.
        run = stuck ? run + 1 : 0;
        hitSteps += stuck ? 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GT(hitSteps, 60 * 5);  // the masher did land a lot
    EXPECT_LE(longest, 2 * Match::StepsPerSecond);
}

InputState Buttons(std::uint8_t held, int horizontal = 0, int vertical = 0) {
    return InputState{horizontal, vertical, held, held};
}

// The masks are sums of button bits: 13 is 1 + 4 + 8, for buttons 1, 3 and 4. The Buttons(0)
// entries let go between presses.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndlessStun,
    ::testing::Values(MashCase{"PunchEveryOtherStep", {Buttons(1), Buttons(0)}},
                      MashCase{"PunchSpecialAndUltimateTogether", {Buttons(13), Buttons(0)}},
                      MashCase{"ForwardPunchSpecialAndUltimate", {Buttons(13, 1), Buttons(0, 1)}},
                      MashCase{"PunchKickSpecialInTurn",
                               {Buttons(1), Buttons(0), Buttons(2), Buttons(0), Buttons(4), Buttons(0)}},
                      MashCase{"DownKickEveryOtherStep", {Buttons(2, 0, -1), Buttons(0, 0, -1)}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace fightengine
