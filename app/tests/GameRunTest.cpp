#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "app/ScriptRunner.h"
#include "app/tests/GameProcess.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/Random.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

// The seed a run logged, or nothing when it logged none.
std::optional<std::uint32_t> LoggedSeed(const std::string& output) {
    static const std::regex seedLine("Random seed: ([0-9]+) \\(replay with --seed ([0-9]+)\\)");
    std::smatch match;
    if (!std::regex_search(output, match, seedLine) || match[1] != match[2]) return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(match[1]));
}

class GameRunSeeds : public ::testing::Test {
protected:
    ~GameRunSeeds() override { utility::Random::SeedShared(utility::Random::DefaultSeed); }
    GameRun Run(std::vector<std::string> extra) {
        std::vector<std::string> arguments{"--headless", "--seconds", "0", "--data-dir",
                                           data.path().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunGame(arguments);
    }
    testsupport::TempDirectory data{"fendrel-seed"};
};

TEST_F(GameRunSeeds, RunsWithoutASeedDrawFromDifferentLoggedSeeds) {
    const GameRun first = Run({});
    const GameRun second = Run({});
    ASSERT_EQ(first.exitCode, 0) << first.Output();
    ASSERT_EQ(second.exitCode, 0) << second.Output();
    const auto firstSeed = LoggedSeed(first.err);
    const auto secondSeed = LoggedSeed(second.err);
    ASSERT_TRUE(firstSeed && secondSeed) << first.err << second.err;
    EXPECT_NE(*firstSeed, *secondSeed);
}

TEST_F(GameRunSeeds, AGivenSeedIsLoggedAsGiven) {
    const GameRun run = Run({"--seed", "4000000000"});
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_EQ(LoggedSeed(run.err), std::optional<std::uint32_t>(4000000000u)) << run.err;
}

TEST_F(GameRunSeeds, TheSharedGeneratorDrawsTheStreamOfTheSeedUsed) {
    testsupport::LogCapture log(true);
    for (const std::optional<std::uint32_t> given : {std::optional<std::uint32_t>(), std::optional(77u)}) {
        const std::uint32_t seed = app::SeedRandom(given);
        EXPECT_EQ(seed, given.value_or(seed));
        utility::Random replay(seed);
        EXPECT_EQ(utility::Random::Shared().NextUInt32(), replay.NextUInt32());
        EXPECT_EQ(LoggedSeed(log.Messages().back().second), seed);
    }
}

}  // namespace

namespace {

TEST(GameCommandLine, ABadValueStopsTheGameBeforeItStartsWithTheUsage) {
    testsupport::TempDirectory data("fendrel-command-line");
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--headless", "--seconds", "1", "--data-dir", ""},
             {"--headless", "--seconds", "nan", "--data-dir", data.path().string()}}) {
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.Output();
        EXPECT_NE(run.err.find("game: --"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: game"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Scene loaded"), std::string::npos) << run.err;
    }
}

TEST(GameCommandLine, HelpListsEveryFlagAndEveryScriptCommand) {
    const GameRun run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    for (const app::GameFlag& flag : app::GameFlags())
        EXPECT_NE(run.out.find(std::string("\n  ") + flag.name), std::string::npos) << flag.name;
    for (const app::ScriptCommand& command : app::ScriptCommands())
        EXPECT_NE(run.out.find("\n  " + command.name + " "), std::string::npos) << command.name;
}

}  // namespace
