/*
 * Checks that a match can be played again from its trace and that each game gets the right seed.
 * The replay tests turn trace lines back into a seed and two input scripts, play them in a second
 * match and compare the traces whole. The seed tests start games through FightRoot and read the
 * seed from the trace, once drawn from the shared random generator and once fixed in the
 * configuration. That generator is common to the whole process, so the fixture seeds it back after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Match.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"
#include "utility/Random.h"

namespace fightengine {
namespace {

// Keeps the lines that hold the given word and cuts off the leading frame number: "0 Seed 5"
// becomes "Seed 5". The spaces around the word keep it from matching part of a longer one.
std::vector<std::string> Lines(const std::vector<std::string>& trace, const std::string& what) {
    std::vector<std::string> found;
    for (const std::string& line : trace)
        if (line.find(" " + what + " ") != std::string::npos)
            found.push_back(line.substr(line.find(' ') + 1));
    return found;
}

TEST(Replay, ATracedComputerGamePlaysAgainExactlyFromItsSeedAndInputs) {
    testkit::Moves moves;
    MatchSetup setup = testkit::MakeSetup(moves);
    setup.player1Computer = true;
    setup.player2Computer = true;
    setup.seed = 2024;
    Match original;
    original.EnableTrace(true);
    original.Start(setup);
    testkit::RunToEnd(original);
    ASSERT_TRUE(original.IsDecided());
    // A game with hardly any input would replay well by accident; more than 100 input lines make
    // the comparison mean something.
    ASSERT_GT(Lines(original.Trace(), "Input").size(), 100u);

    utility::Result<ReplayInputs> replay = ReplayFromTrace(original.Trace());
    ASSERT_TRUE(replay) << replay.Error();
    EXPECT_EQ(replay->seed, 2024u);
    MatchSetup again = setup;
    // The computer's choices are already in the scripts as inputs. Left on, it would be choosing
    // moves in the copy as well.
    again.player1Computer = false;
    again.player2Computer = false;
    again.seed = replay->seed;
    Match copy;
    copy.EnableTrace(true);
    copy.SetScript(1, replay->scripts[0]);
    copy.SetScript(2, replay->scripts[1]);
    copy.Start(again);
    testkit::RunToEnd(copy);
    // The trace holds inputs, moves and hits with their frames, so equality means the same course
    // of the fight and not just the same winner.
    EXPECT_EQ(copy.Trace(), original.Trace());
    EXPECT_EQ(copy.Winner(), original.Winner());
}

TEST(Replay, ATraceWithoutASeedOrWithABrokenInputIsRefused) {
    // The input line here is well formed, so the missing seed is the only reason to refuse. The
    // second trace has a seed but names a player P3, and its error quotes the whole line.
    const std::vector<std::string> unseeded = {"0 GameBegin P1 P2", "3 Input P1 1 0 0 0"};
    const utility::Result<ReplayInputs> noSeed = ReplayFromTrace(unseeded);
    ASSERT_FALSE(noSeed);
    EXPECT_EQ(noSeed.Error(), "The trace holds no seed.");
    const std::vector<std::string> broken = {"0 Seed 5", "3 Input P3 1 0 0 0"};
    const utility::Result<ReplayInputs> badInput = ReplayFromTrace(broken);
    ASSERT_FALSE(badInput);
    EXPECT_EQ(badInput.Error(), "The trace line '3 Input P3 1 0 0 0' is not an input.");
}

class FightSeeds : public ::testing::Test {
protected:
    ~FightSeeds() override { utility::Random::SeedShared(utility::Random::DefaultSeed); }

    // The seeds of three games started one after the other, with the game's generator seeded first.
    std::vector<std::string> SeedsOfThreeGames(std::uint32_t runSeed) {
        // Seeded before the engine exists, so that anything drawn while it starts up comes from
        // the same sequence on every run.
        utility::Random::SeedShared(runSeed);
        testsupport::TestEngine engine;
        GlobalConfig& config = engine.Service<FightEngine>().config;
        config.characters[0] = testkit::MakeCharacter("Aren", 800.0f, moves);
        config.characters[1] = testkit::MakeCharacter("Brisa", 800.0f, moves);
        FightRoot& fight = engine.CreateGameObject("Fight").AddComponent<FightRoot>();
        engine.RunFrames(1, Match::StepSeconds);
        fight.GetMatch().EnableTrace(true);
        std::vector<std::string> seeds;
        for (int game = 0; game < 3; ++game) {
            fight.StartGame();
            engine.RunFrames(3, Match::StepSeconds);
            const std::vector<std::string> lines = Lines(fight.GetMatch().Trace(), "Seed");
            // One seed line per game shows that the trace begins anew with each start. EXPECT is
            // used because ASSERT cannot return from a function with a result, hence also the
            // check before front().
            EXPECT_EQ(lines.size(), 1u);
            if (!lines.empty()) seeds.push_back(lines.front());
        }
        return seeds;
    }

    testkit::Moves moves;
};

TEST_F(FightSeeds, EachGameDrawsAFreshSeedAndASeededRunDrawsTheSameOnes) {
    const std::vector<std::string> first = SeedsOfThreeGames(31);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    // Each call builds a new engine, so equal seeds here come from the run seed alone; 32 in place
    // of 31 must give another list.
    EXPECT_EQ(SeedsOfThreeGames(31), first);
    EXPECT_NE(SeedsOfThreeGames(32), first);
}

TEST_F(FightSeeds, ASeedInTheConfigurationHoldsForEveryGame) {
    utility::Random::SeedShared(31);
    testsupport::TestEngine engine;
    GlobalConfig& config = engine.Service<FightEngine>().config;
    config.characters[0] = testkit::MakeCharacter("Aren", 800.0f, moves);
    config.characters[1] = testkit::MakeCharacter("Brisa", 800.0f, moves);
    // A seed set here takes precedence over the generator: both games report 77, where the test
    // above gets a different seed from one game to the next.
    config.seed = 77;
    FightRoot& fight = engine.CreateGameObject("Fight").AddComponent<FightRoot>();
    engine.RunFrames(1, Match::StepSeconds);
    fight.GetMatch().EnableTrace(true);
    for (int game = 0; game < 2; ++game) {
        fight.StartGame();
        engine.RunFrames(3, Match::StepSeconds);
        EXPECT_EQ(Lines(fight.GetMatch().Trace(), "Seed"), (std::vector<std::string>{"Seed 77"}));
    }
}

}  // namespace
}  // namespace fightengine
