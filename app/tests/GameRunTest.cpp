/*
 * Runs the game executable and checks what a user meets on the command line: the logged random
 * seed, refused values, the help, unusable or occupied data directories, and the console output.
 * Most tests go through RunGame and judge the exit code together with the error text. Exit code 2
 * stands for a bad command line and 1 for a data directory that cannot be used. One seed test
 * calls app::SeedRandom in the test process instead, and its fixture puts the shared generator
 * back afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // Static, so the expression is compiled once and reused by later calls.
    static const std::regex seedLine("Random seed: ([0-9]+) \\(replay with --seed ([0-9]+)\\)");
    std::smatch match;
    // Both numbers in the line must agree: "Random seed: 77 (replay with --seed 77)" gives 77,
    // while a replay hint with another number counts as no seed.
    if (!std::regex_search(output, match, seedLine) || match[1] != match[2]) return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(match[1]));
}

class GameRunSeeds : public ::testing::Test {
protected:
    GameRunSeeds() { apptest::UseLoopbackTimeServer(data.path()); }
    // The shared generator belongs to the whole test process, so a seed set by one test would
    // otherwise carry over into the tests after it.
    ~GameRunSeeds() override { utility::Random::SeedShared(utility::Random::DefaultSeed); }
    GameRun Run(std::vector<std::string> extra) {
        // Zero seconds keep the run as short as possible; the seed is logged even so.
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
    // Stops here when either seed is missing, because the next line dereferences both.
    ASSERT_TRUE(firstSeed && secondSeed) << first.err << second.err;
    // Equal seeds could come up by chance, but for evenly drawn 32-bit values that is about one
    // run in four thousand million.
    EXPECT_NE(*firstSeed, *secondSeed);
}

TEST_F(GameRunSeeds, AGivenSeedIsLoggedAsGiven) {
    // 4000000000 lies above 2147483647, so a seed that passed through a signed 32-bit number on
    // its way would show up changed.
    const GameRun run = Run({"--seed", "4000000000"});
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    // Comparing optionals lets a run without a seed line fail the check without dereferencing an
    // empty value.
    EXPECT_EQ(LoggedSeed(run.err), std::optional<std::uint32_t>(4000000000u)) << run.err;
}

TEST_F(GameRunSeeds, TheSharedGeneratorDrawsTheStreamOfTheSeedUsed) {
    testsupport::LogCapture log(true);
    // The first round leaves the choice of the seed to SeedRandom, the second prescribes 77.
    for (const std::optional<std::uint32_t> given : {std::optional<std::uint32_t>(), std::optional(77u)}) {
        const std::uint32_t seed = app::SeedRandom(given);
        // With no seed given, value_or returns the seed itself and the check holds trivially; with
        // 77 given, the result has to be 77.
        EXPECT_EQ(seed, given.value_or(seed));
        utility::Random replay(seed);
        // A fresh generator with the returned seed must give the same first number as the shared
        // one. This is what makes a replay with --seed possible.
        EXPECT_EQ(utility::Random::Shared().NextUInt32(), replay.NextUInt32());
        // Reads the last message captured, so SeedRandom must log the seed line after anything
        // else it logs.
        EXPECT_EQ(LoggedSeed(log.Messages().back().second), seed);
    }
}

}  // namespace

namespace {

TEST(GameCommandLine, ABadValueStopsTheGameBeforeItStarts) {
    testsupport::TempDirectory data("fendrel-command-line");
    // One line has an empty directory and the other a bad number, so the refusal is checked for
    // two kinds of value.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--headless", "--seconds", "1", "--data-dir", ""},
             {"--headless", "--seconds", "nan", "--data-dir", data.path().string()}}) {
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.Output();
        EXPECT_NE(run.err.find("game: --"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("game --help"), std::string::npos) << run.err;
        // No scene may have been loaded, which shows that the refusal comes before the game's
        // start.
        EXPECT_EQ(run.err.find("Scene loaded"), std::string::npos) << run.err;
    }
}

TEST(GameCommandLine, HelpListsEveryFlagAndEveryScriptCommand) {
    const GameRun run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    // The line break and the two spaces tie each match to the start of a list entry.
    for (const app::GameFlag& flag : app::GameFlags())
        EXPECT_NE(run.out.find(std::string("\n  ") + flag.name), std::string::npos) << flag.name;
    // The space after the name keeps a command from being found as the mere beginning of a longer
    // one.
    for (const app::ScriptCommand& command : app::ScriptCommands())
        EXPECT_NE(run.out.find("\n  " + command.name + " "), std::string::npos) << command.name;
}

// ---- The data directory ----------------------------------------------------------------------

struct UnusableCase {
    const char* name;
    // Prepares the obstacle inside the scratch directory and returns the path to pass as
    // --data-dir. That path need not exist.
    std::function<std::filesystem::path(const std::filesystem::path& scratch)> make;
    // Follows the directory's path directly in the message, hence the leading space in each case.
    std::string cause;
    bool refuseWrites = false;  // the game may not grow any file (what a full disk does to it)
    // The case rests on file permissions, which do not hold root back, so it is skipped for root.
    bool needsPermissions = false;
};

class UnusableDataDirectories : public ::testing::TestWithParam<UnusableCase> {
protected:
    testsupport::TempDirectory scratch{"fendrel-unusable"};
};

TEST_P(UnusableDataDirectories, StopTheGameNamingTheDirectoryAndTheCause) {
    if (GetParam().needsPermissions && ::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    const std::filesystem::path directory = GetParam().make(scratch.path());
    apptest::GameProcess::Options options;
    // An ignored signal and a resource limit both survive execve, so what is set in the child
    // still holds for the game.
    if (GetParam().refuseWrites)
        options.childSetup = [] {
            ::signal(SIGXFSZ, SIG_IGN);
            // With a limit of zero bytes a write to a regular file fails. SIGXFSZ would end the
            // process at that point; as it is ignored, the write returns the error "File too
            // large" instead. Pipes are not subject to the limit, so the game's message still
            // arrives.
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        };
    const GameRun run =
        RunGame({"--headless", "--seconds", "5", "--data-dir", directory.string()}, std::move(options));
    EXPECT_EQ(run.exitCode, 1) << run.Output();
    EXPECT_NE(run.err.find("game: the data directory " + directory.string() + GetParam().cause),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("Scene loaded"), std::string::npos) << run.err;
    // The message must give the directory as the cause and not speak of a connection problem.
    EXPECT_EQ(run.err.find("internet"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDataDirectories,
    ::testing::Values(UnusableCase{"AFile",
                                   [](const std::filesystem::path& scratch) {
                                       // Puts a regular file where the game expects its directory.
                                       std::ofstream(scratch / "data") << "not a directory";
                                       return scratch / "data";
                                   },
                                   " is not a directory"},
                      UnusableCase{"BeneathAFile",
                                   [](const std::filesystem::path& scratch) {
                                       // Here the parent is a file, so the system refuses to
                                       // create the directory at all.
                                       std::ofstream(scratch / "file") << "not a directory";
                                       return scratch / "file" / "data";
                                   },
                                   " cannot be made: Not a directory"},
                      UnusableCase{"WritesRefused",
                                   [](const std::filesystem::path& scratch) { return scratch / "data"; },
                                   " cannot be written: File too large", true},
                      UnusableCase{"ReadOnly",
                                   [](const std::filesystem::path& scratch) {
                                       // The directory is made first and loses its write
                                       // permission afterwards. It can still be listed and
                                       // entered, so only creating something in it fails.
                                       std::filesystem::create_directories(scratch / "data");
                                       std::filesystem::permissions(scratch / "data",
                                                                    std::filesystem::perms::owner_read |
                                                                        std::filesystem::perms::owner_exec);
                                       return scratch / "data";
                                   },
                                   " is not writable: Permission denied", false, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GameDataDirectory, ASecondGameOnTheSameDirectoryRefusesToStartAndAKilledOneLeavesNoLock) {
    testsupport::TempDirectory data("fendrel-lock");
    apptest::UseLoopbackTimeServer(data.path());
    const std::vector<std::string> briefRun{"--headless", "--seconds", "0", "--data-dir",
                                            data.path().string()};
    // Has no --seconds, so this game holds the directory until it is killed below.
    apptest::GameProcess first({"--headless", "--data-dir", data.path().string()});
    // Once the seed line is out the first game has taken the directory. Starting the second one
    // earlier would leave open which of them gets it.
    ASSERT_TRUE(first.WaitForOutput("Random seed"));

    const GameRun second = RunGame(briefRun);
    EXPECT_EQ(second.exitCode, 1) << second.Output();
    EXPECT_NE(second.err.find("game: the data directory " + data.path().string() +
                              " is in use by another game (process "),
              std::string::npos)
        << second.err;
    // The second game gives up before it draws a seed.
    EXPECT_EQ(second.err.find("Random seed"), std::string::npos) << second.err;

    // SIGKILL cannot be caught, so the game gets no chance to release anything itself.
    first.Signal(SIGKILL);
    // Finish also waits for the process to be gone, so the third run cannot meet a lock that is
    // still held.
    EXPECT_EQ(first.Finish().signal, SIGKILL);
    const GameRun third = RunGame(briefRun);
    EXPECT_EQ(third.exitCode, 0) << third.Output();
}

// ---- The console ---------------------------------------------------------------------------

// A stored record that does not decode: the run warns that it goes on with a new one.
class GameConsole : public ::testing::Test {
protected:
    GameConsole() { apptest::UseLoopbackTimeServer(data.path()); }
    // Each run finds the bytes again: the run before has kept them aside and saved a new record.
    GameRun Run(std::vector<std::string> extra, apptest::GameProcess::Options options = {}) {
        // Opening the stream truncates the file, so the new record saved by an earlier run is
        // replaced completely.
        std::ofstream(data.path() / "EncryptedData", std::ios::binary) << "these bytes are no record";
        std::vector<std::string> arguments{"--headless", "--seconds", "3", "--data-dir",
                                           data.path().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunGame(arguments, std::move(options));
    }
    // Spelled out in full, because the tests look for the whole sentence and, on a terminal, for
    // the colour codes directly around it.
    static constexpr const char* Warning =
        "VorquelEntity.StandaloneEncryptedStorageAdapter: the stored record does not decode and a copy of it "
        "is kept aside; the game goes on with a new record and saves it.";
    testsupport::TempDirectory data{"fendrel-console"};
};

TEST_F(GameConsole, QuietShowsOnlyWarningsAndErrors) {
    const GameRun run = Run({"--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The line break right after the text shows that no colour reset follows it; standard error is
    // a pipe here.
    EXPECT_NE(run.err.find(std::string(Warning) + "\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Scene loaded"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Random seed"), std::string::npos) << run.err;
}

TEST_F(GameConsole, WarningsAreColouredOnATerminalUnlessNoColorIsSet) {
    apptest::GameProcess::Options terminal;
    terminal.errorOnTerminal = true;
    // The bare name removes the variable, so a NO_COLOR in the tester's own environment cannot
    // switch the colours off.
    terminal.environment = {"NO_COLOR"};
    const GameRun coloured = Run({}, terminal);
    // The sequence with 33 turns the text yellow and the one with 0 resets it, so the warning must
    // be enclosed exactly.
    EXPECT_NE(coloured.err.find(std::string("\x1b[33m") + Warning + "\x1b[0m"), std::string::npos)
        << coloured.err;
    // An ordinary message begins right after the line break, without a colour code. The terminal
    // turns each line break into "\r\n", which still contains the "\n" searched for.
    EXPECT_NE(coloured.err.find("\nScene loaded: Preloader (build index 0)"), std::string::npos)
        << coloured.err;

    // The terminal stays and only the variable changes, so the missing colours can be put down to
    // it.
    terminal.environment = {"NO_COLOR=1"};
    const GameRun plain = Run({}, terminal);
    EXPECT_NE(plain.err.find(Warning), std::string::npos) << plain.err;
    EXPECT_EQ(plain.err.find("\x1b["), std::string::npos) << plain.err;

    // The default options bring back the pipe, where no escape sequence may appear, so redirected
    // output stays plain text.
    const GameRun piped = Run({});
    EXPECT_EQ(piped.err.find("\x1b["), std::string::npos) << piped.err;
}

}  // namespace
