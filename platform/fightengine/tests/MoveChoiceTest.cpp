/*
 * Plays scripted button presses through a Match and checks which moves the chooser starts. Each
 * table row names a hero, the presses and the move names expected; the fixture builds the setup,
 * the test steps the match and reads the names back from its trace. LauncherHero supplies moves
 * that share inputs, so a row passes only if the chooser weighs combo links, frame windows and
 * direction together. A last test brings the fighters close and checks that the chained presses
 * also land as one combo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fightengine/Match.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace fightengine {
namespace {

using testkit::MakeMove;

// A hero laid out as the launcher hands the shipped ones over: the regular moves first (a jab and
// a roundhouse on the same inputs as the first moves of the combos), then the punching combo,
// then a low kick whose follow-up window stays open a little after the low kick is over.
struct LauncherHero {
    // Start-up, active and recovery frames follow the button, so the low kick's 7 + 3 + 14 gives
    // its 24 frames. Jab and Punch Combo 1 share button 1, no direction and a start-up of 4; a
    // chooser that took the first match in the list would start the jab.
    MovePtr jab = MakeMove("Jab", 1, 4, 2, 8, 30.0f, 1.0f);
    MovePtr straight = MakeMove("Straight", 1, 6, 3, 12, 50.0f, 1.25f);
    MovePtr lowKick = MakeMove("Low Kick", 2, 7, 3, 14, 45.0f, 1.4f);
    MovePtr roundhouse = MakeMove("Roundhouse", 2, 10, 4, 18, 75.0f, 1.6f);
    MovePtr combo1 = MakeMove("Punch Combo 1", 1, 4, 2, 10, 35.0f, 1.05f);
    MovePtr combo2 = MakeMove("Punch Combo 2", 1, 5, 3, 12, 47.0f, 1.15f);
    MovePtr combo3 = MakeMove("Punch Combo 3", 1, 6, 4, 14, 59.0f, 1.25f);
    MovePtr risingKick = MakeMove("Rising Kick", 2, 6, 3, 14, 60.0f, 1.3f);

    LauncherHero() {
        // The straight gets no previousMoves, so it can follow the jab and can also open from a
        // free stance.
        jab->frameLinks.push_back(FrameLink{4, 10, {straight}});
        straight->inputDirection = MoveDirection::Forward;
        lowKick->inputDirection = MoveDirection::Down;
        lowKick->frameLinks.push_back(FrameLink{20, 30, {risingKick}});  // the low kick lasts 24 frames
        risingKick->previousMoves = {lowKick};
        combo1->frameLinks.push_back(FrameLink{3, 12, {combo2}});
        // Same button and direction as the straight. Only previousMoves and the window of combo 1
        // tell the two apart.
        combo2->inputDirection = MoveDirection::Forward;
        combo2->previousMoves = {combo1};
        combo2->frameLinks.push_back(FrameLink{3, 13, {combo3}});
        combo3->previousMoves = {combo2};
    }
    std::vector<MovePtr> All() const {
        return {jab, straight, lowKick, roundhouse, combo1, combo2, combo3, risingKick};
    }
};

enum class Hero { TestKit, Launcher };

// A press names the match frame it falls on; the stick defaults to neutral, so {8, 1, 1} is button
// 1 with forward held on frame 8.
struct Press {
    int frame;
    int button;
    int horizontal = 0;  // player 1 faces right: +1 is forward
    int vertical = 0;
};

struct ChainCase {
    const char* name;
    Hero hero;
    std::vector<Press> presses;
    std::vector<std::string> moves;  // the moves player 1 starts, in order
};

class MoveChoice : public ::testing::TestWithParam<ChainCase> {
protected:
    // The launcher's moves replace only the first move set of player 1; the rest of the setup
    // stays as the test kit made it.
    MatchSetup SetupFor(Hero hero) const {
        MatchSetup setup = testkit::MakeSetup(kit);
        if (hero == Hero::Launcher) setup.player1.moves.front().attackMoves = launcher.All();
        // Far apart: nothing lands, so only the choice of moves is seen.
        setup.stage.leftBoundary = -20.0f;
        setup.stage.rightBoundary = 20.0f;
        setup.roundOptions.roundTime = 0.0f;
        return setup;
    }

    testkit::Moves kit;
    LauncherHero launcher;
};

// The trace is the only witness here: the text after " Move P1 ", nine characters long, is the
// move's name. Comparing the whole list also catches an extra move or one in the wrong order. 120
// steps leave time for the latest press in the table, on frame 34, to play out.
TEST_P(MoveChoice, PressesStartTheMovesAFighterWouldExpect) {
    const ChainCase& c = GetParam();
    Match match;
    match.EnableTrace(true);
    InputScript script;
    for (const Press& press : c.presses)
        script.Press(press.frame, press.button, press.horizontal, press.vertical);
    match.SetScript(1, std::move(script));
    match.Start(SetupFor(c.hero));
    for (int i = 0; i < 120; ++i) match.Step();
    std::vector<std::string> started;
    for (const std::string& line : match.Trace())
        if (const auto at = line.find(" Move P1 "); at != std::string::npos)
            started.push_back(line.substr(at + 9));
    EXPECT_EQ(started, c.moves);
}

// Count from the press that opened the move. Forward punch on frame 8 is 6 frames into combo 1,
// inside 3 to 12; on frame 17 it is 15 frames in, too late, so the straight starts. Kick on frame
// 28 is 26 frames after the low kick, which is over at 24 but links until 30; on frame 34 it is 32
// frames after and becomes a roundhouse. On frame 20 it is 18 frames in, two before the window
// opens, and must be kept until then.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveChoice,
    ::testing::Values(
        ChainCase{"PunchOpensThePunchComboRatherThanTheJab", Hero::Launcher, {{2, 1}}, {"Punch Combo 1"}},
        ChainCase{"PunchForwardPunchPunchInsideTheWindowsIsTheWholeCombo",
                  Hero::Launcher,
                  {{2, 1}, {8, 1, 1}, {15, 1}},
                  {"Punch Combo 1", "Punch Combo 2", "Punch Combo 3"}},
        ChainCase{"ForwardPunchFromAFreeStanceIsTheStraight", Hero::Launcher, {{2, 1, 1}}, {"Straight"}},
        ChainCase{"ForwardPunchAfterTheWindowIsAFreshStraight",
                  Hero::Launcher,
                  {{2, 1}, {17, 1, 1}},
                  {"Punch Combo 1", "Straight"}},
        ChainCase{"PunchAfterTheSecondWindowStartsAFreshCombo",
                  Hero::Launcher,
                  {{2, 1}, {8, 1, 1}, {24, 1}},
                  {"Punch Combo 1", "Punch Combo 2", "Punch Combo 1"}},
        ChainCase{"KickJustAfterTheLowKickEndsIsItsFollowUp",
                  Hero::Launcher,
                  {{2, 2, 0, -1}, {28, 2}},
                  {"Low Kick", "Rising Kick"}},
        ChainCase{"KickAfterTheLowKicksLastWindowIsARoundhouse",
                  Hero::Launcher,
                  {{2, 2, 0, -1}, {34, 2}},
                  {"Low Kick", "Roundhouse"}},
        ChainCase{"KickDuringTheLowKickWaitsForItsWindow",
                  Hero::Launcher,
                  {{2, 2, 0, -1}, {20, 2}},
                  {"Low Kick", "Rising Kick"}},
        ChainCase{
            "JabCrossHookOnOneButton", Hero::TestKit, {{2, 1}, {10, 1}, {18, 1}}, {"Jab", "Cross", "Hook"}},
        ChainCase{"DownKickIsTheSweepNotTheKick", Hero::TestKit, {{2, 2, 0, -1}}, {"Sweep"}},
        ChainCase{"ALatePunchIsAFreshJab", Hero::TestKit, {{2, 1}, {17, 1}}, {"Jab", "Jab"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A plain TEST does not use the MoveChoice fixture, so the hero and kit are built again here. The
// presses are those of the whole-combo row in the table.
TEST(MoveChoice, TheChainedComboLandsAsOneComboWithItsAlerts) {
    LauncherHero launcher;
    testkit::Moves kit;
    MatchSetup setup = testkit::MakeSetup(kit);
    setup.player1.moves.front().attackMoves = launcher.All();
    // Walls at 1.5 instead of 20 keep the fighters near enough for the punches to land.
    setup.stage.leftBoundary = -1.5f;
    setup.stage.rightBoundary = 1.5f;
    setup.roundOptions.roundTime = 0.0f;
    Match match;
    match.EnableTrace(true);
    match.SetScript(1, InputScript().Press(2, 1).Press(8, 1, 1).Press(15, 1));
    match.Start(setup);
    int longest = 0;
    for (int i = 0; i < 90; ++i) {
        match.Step();
        // The count is read from the fighter being hit, and after every step, because a combo may
        // be over before the 90 steps are and the last value alone could miss it.
        longest = std::max(longest, match.GetFighter(2).ComboHits());
    }
    std::vector<std::string> hits, alerts;
    for (const std::string& line : match.Trace()) {
        if (line.find(" Hit P1 ") != std::string::npos)
            hits.push_back(line.substr(line.find(" Hit P1 ") + 8));
        if (line.find(" Alert P1 ") != std::string::npos) alerts.push_back(line);
    }
    EXPECT_EQ(hits, (std::vector<std::string>{"Punch Combo 1", "Punch Combo 2", "Punch Combo 3"}));
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_EQ(longest, 3);
}

}  // namespace
}  // namespace fightengine
