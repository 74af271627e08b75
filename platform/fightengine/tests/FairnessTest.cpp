/*
 * Plays 200 seeded games between two computer players and counts each side's wins, to check that
 * neither side of the stage is favoured and that a large advantage in life decides most games.
 */
#include <gtest/gtest.h>

#include "platform/fightengine/Match.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace fightengine {
namespace {

// Wins of player 1 and of player 2 over 200 seeded three-round games between two computer players.
std::pair<int, int> Wins(float life1, float life2) {
    testkit::Moves moves;
    int first = 0;
    int second = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        MatchSetup setup = testkit::MakeSetup(moves, life1, life2);
        setup.roundOptions = RoundOptions{};
        setup.player1Computer = true;
        setup.player2Computer = true;
        setup.seed = seed;
        Match match;
        match.Start(setup);
        testkit::RunToEnd(match);
        // EXPECT is used because ASSERT needs a function that returns void. A decided game without
        // a winner would add to neither count.
        EXPECT_TRUE(match.IsDecided()) << "seed " << seed;
        first += match.Winner() == 1 ? 1 : 0;
        second += match.Winner() == 2 ? 1 : 0;
    }
    return {first, second};
}

// Each side may win from 35 to 65 percent of the 200 games.
TEST(Fairness, EqualComputerPlayersWinAboutEqually) {
    const auto [first, second] = Wins(800.0f, 800.0f);
    EXPECT_GE(first, 70);
    EXPECT_LE(first, 130);
    EXPECT_GE(second, 70);
    EXPECT_LE(second, 130);
}

// The stronger side has 3.2 times the life, 1920 against 600, and must win 180 of 200 from either
// side.
TEST(Fairness, TheFarStrongerSideWinsNineTimesInTenOnEitherSide) {
    EXPECT_GE(Wins(1920.0f, 600.0f).first, 180);
    EXPECT_GE(Wins(600.0f, 1920.0f).second, 180);
}

}  // namespace
}  // namespace fightengine
