/*
 * Plays seeded matches to the end and counts wins, to check how strong the computer player is,
 * then runs fights in a test engine to check which difficulty it is given. The win counts drive
 * Match directly through the test kit, with a fixed range of seeds. The settings tests go through
 * FightRoot, which takes up the stored settings when a game starts, so a setting has to be stored
 * before StartGame is called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Match.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace fightengine {
namespace {

// The name becomes the end of the test's name, so it must be unique in the list and made of
// letters and digits.
struct MasherCase {
    const char* name;
    InputState input;  // held and pressed on every other step
};

class Masher : public ::testing::TestWithParam<MasherCase> {};

// One-round games against the computer at the default difficulty, seeds 1 to 100: a player who
// mashes one input should lose almost all of them.
TEST_P(Masher, TheComputerBeatsAPlayerMashingOneInputInFourFightsOfFive) {
    const MasherCase& c = GetParam();
    testkit::Moves moves;
    InputScript mash;
    // The script covers 6000 steps, which is 100 seconds of play at 60 steps a second.
    for (int frame = 0; frame < 60 * 100; frame += 2) {
        mash.At(frame, c.input);
        // The odd step keeps the direction but clears both button masks, so the next even step is
        // a new press and not a button held down. DownKick, for example, alternates between {0,
        // -1, Kick, Kick} and {0, -1, 0, 0}.
        mash.At(frame + 1, InputState{c.input.horizontal, c.input.vertical, 0, 0});
    }
    int computerWins = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        MatchSetup setup = testkit::MakeSetup(moves);
        // With a single round, one round's result is the game's result.
        setup.roundOptions.totalRounds = 1;
        setup.player2Computer = true;
        setup.seed = seed;
        Match match;
        match.SetScript(1, mash);
        match.Start(setup);
        testkit::RunToEnd(match);
        // A game without a winner counts against the computer, just as a lost one does.
        computerWins += match.Winner() == 2 ? 1 : 0;
    }
    // The bound holds for each input on its own, so one input that beats the computer too often
    // fails even if the others lose every game.
    EXPECT_GE(computerWins, 80);
}

constexpr std::uint8_t Punch = InputState::Bit(1);
constexpr std::uint8_t Kick = InputState::Bit(2);
constexpr std::uint8_t Special = InputState::Bit(3);
constexpr std::uint8_t Ultimate = InputState::Bit(4);

// The same mask fills both button fields, so the button counts as held and as newly pressed in
// that step. ForwardThrow puts two buttons in one mask, which presses them in the same step.
INSTANTIATE_TEST_SUITE_P(Inputs, Masher,
                         ::testing::Values(MasherCase{"Punch", {0, 0, Punch, Punch}},
                                           MasherCase{"Kick", {0, 0, Kick, Kick}},
                                           MasherCase{"ForwardPunch", {1, 0, Punch, Punch}},
                                           MasherCase{"ForwardKick", {1, 0, Kick, Kick}},
                                           MasherCase{"DownKick", {0, -1, Kick, Kick}},
                                           MasherCase{"Special", {1, 0, Special, Special}},
                                           MasherCase{"Ultimate", {1, 0, Ultimate, Ultimate}},
                                           MasherCase{"ForwardThrow", {1, 0, Punch | Kick, Punch | Kick}},
                                           MasherCase{"JumpKickForward", {1, 1, Kick, Kick}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Wins of the sharper side over 40 three-round games between two computers, each side in turn.
int SharperWins(float sharp, float dull) {
    testkit::Moves moves;
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        MatchSetup setup = testkit::MakeSetup(moves);
        setup.roundOptions = RoundOptions{};
        setup.player1Computer = true;
        setup.player2Computer = true;
        setup.seed = seed;
        Match match;
        // Load and Begin take the place of Start here, because each side's own options have to be
        // set after the match is loaded and before it begins.
        match.Load(setup);
        // Even seeds put the sharper computer on side 1 and odd seeds on side 2, 20 games each, so
        // an advantage of one side cannot pass for skill. The other side is 3 minus this one: 3 -
        // 1 = 2 and 3 - 2 = 1.
        const int sharpSide = seed % 2 == 0 ? 1 : 2;
        match.SetComputerOptions(sharpSide, AIOptions{sharp, 0.5f});
        match.SetComputerOptions(3 - sharpSide, AIOptions{dull, 0.5f});
        match.Begin();
        testkit::RunToEnd(match);
        wins += match.Winner() == sharpSide ? 1 : 0;
    }
    return wins;
}

// The bounds are 26 of 40 wins, or 65 percent, for the lower step and 24 of 40, or 60 percent, for
// the upper one.
TEST(ComputerSkill, EachStepOfDifficultyBeatsTheOneBelowMoreOftenThanNot) {
    EXPECT_GE(SharperWins(0.5f, 0.0f), 26);
    EXPECT_GE(SharperWins(1.0f, 0.5f), 24);
}

// A fight scene with two configured characters and a configured difficulty of 0.25, a value the
// tests can tell from the ones they store.
class DifficultySetting : public ::testing::Test {
protected:
    DifficultySetting() {
        GlobalConfig& config = engine.Service<FightEngine>().config;
        config.characters[0] = testkit::MakeCharacter("Aren", 800.0f, moves);
        config.characters[1] = testkit::MakeCharacter("Brisa", 800.0f, moves);
        config.aiOptions.difficulty = 0.25f;
        fight = &engine.CreateGameObject("Fight").AddComponent<FightRoot>();
        engine.RunFrames(1, Match::StepSeconds);
    }
    // Starts a new game on each call and reads the difficulty from the running match, not from the
    // configuration, so a test can call it again to see a changed setting taken up. It relies on
    // player 2 being a computer without a call to SetCPU.
    float PlayedDifficulty() {
        fight->StartGame();
        engine.RunFrames(2, Match::StepSeconds);
        return fight->GetMatch().GetFighter(2).Computer().Options().difficulty;
    }

    // Members are destroyed in reverse order, so the moves outlive the engine, whose configuration
    // holds characters made from them.
    testkit::Moves moves;
    testsupport::TestEngine engine;
    FightRoot* fight = nullptr;
};

TEST_F(DifficultySetting, WithoutTheSettingTheConfigurationsDifficultyHolds) {
    EXPECT_FLOAT_EQ(PlayedDifficulty(), 0.25f);
}

// The second half stores 0, which must count as a difficulty and not as a missing setting.
TEST_F(DifficultySetting, TheStoredSettingSetsTheComputersDifficultyForTheNextGame) {
    ASSERT_TRUE(engine.Settings().SetFloat(FightRoot::DifficultySetting, 0.9f));
    EXPECT_FLOAT_EQ(PlayedDifficulty(), 0.9f);
    ASSERT_TRUE(engine.Settings().SetFloat(FightRoot::DifficultySetting, 0.0f));
    EXPECT_FLOAT_EQ(PlayedDifficulty(), 0.0f);
}

// The store accepts 3.0; it is the start of the game that turns the value down and logs it, so the
// capture has to exist before PlayedDifficulty is called.
TEST_F(DifficultySetting, AValueOutOfRangeIsLoggedAndTheConfigurationsDifficultyHolds) {
    testsupport::LogCapture log;
    ASSERT_TRUE(engine.Settings().SetFloat(FightRoot::DifficultySetting, 3.0f));
    EXPECT_FLOAT_EQ(PlayedDifficulty(), 0.25f);
    EXPECT_TRUE(log.Contains("FightEngine.Difficulty must be from 0 to 1"));
}

// An empty setting means that nothing is stored. The difficulty is compared only when the computer
// is expected to play.
struct FirstPlayerCase {
    const char* name;
    std::optional<float> setting;
    bool computer;
    float difficulty;  // of the first player, when the computer plays it
};

class FirstPlayerComputer : public DifficultySetting,
                            public ::testing::WithParamInterface<FirstPlayerCase> {};

TEST_P(FirstPlayerComputer, TheSettingLetsTheComputerPlayTheFirstPlayerAtItsOwnSkill) {
    if (GetParam().setting) {
        ASSERT_TRUE(engine.Settings().SetFloat(FightRoot::Player1ComputerSetting, *GetParam().setting));
    }
    // This call also starts the game, so it has to come before the first fighter is read.
    EXPECT_FLOAT_EQ(PlayedDifficulty(), 0.25f) << "the second player keeps the configuration's";
    const Fighter& first = fight->GetMatch().GetFighter(1);
    EXPECT_EQ(first.IsComputer(), GetParam().computer);
    if (GetParam().computer) {
        EXPECT_FLOAT_EQ(first.Computer().Options().difficulty, GetParam().difficulty);
    }
}

// A stored 0 still hands player 1 to the computer, at the lowest skill, while -1 and the
// out-of-range 1.5 leave the player to a human.
INSTANTIATE_TEST_SUITE_P(Settings, FirstPlayerComputer,
                         ::testing::Values(FirstPlayerCase{"None", std::nullopt, false, 0},
                                           FirstPlayerCase{"TheDefault", -1.0f, false, 0},
                                           FirstPlayerCase{"Sharp", 1.0f, true, 1.0f},
                                           FirstPlayerCase{"Weakest", 0.0f, true, 0.0f},
                                           FirstPlayerCase{"OutOfRange", 1.5f, false, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace fightengine
