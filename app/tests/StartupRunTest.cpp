#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/engine/Json.h"
#include "testsupport/TestEngine.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the real executable and keeps its standard output.
GameRun RunGame(const std::string& arguments, bool withLog = false) {
    GameRun run;
    const std::string command =
        std::string(GAME_EXECUTABLE) + " " + arguments + (withLog ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A fresh installation: the first run downloads the shipped definitions, makes the record, moves
// to the second scene and saves with the chronometer; --print-save then shows that record.
TEST(StartupRun, AFreshDataDirectoryStartsAndSavesANewRecord) {
    testsupport::TempDirectory data("fendrel-startup-run");
    const std::string directory = "--data-dir '" + data.path().string() + "'";
    const GameRun first = RunGame("--headless --seconds 40 --language es " + directory, true);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Scene loaded: Logo (build index 1)"), std::string::npos) << first.output;

    const GameRun printed = RunGame("--print-save " + directory);
    ASSERT_EQ(printed.exitCode, 0);
    const auto json = engine::ParseJson(printed.output);
    ASSERT_TRUE(json.has_value()) << printed.output;
    EXPECT_EQ((*json)["language"].get<std::string>(), "es");
    EXPECT_EQ((*json)["currentEnergy"].get<int>(), 10);
}

}  // namespace
