#include <gtest/gtest.h>

#include <string>

#include "app/tests/GameProcess.h"
#include "platform/engine/Json.h"
#include "testsupport/TestEngine.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

// A fresh installation: the first run downloads the shipped definitions, makes the record, moves
// to the second scene and saves with the chronometer; --print-save then shows that record.
TEST(StartupRun, AFreshDataDirectoryStartsAndSavesANewRecord) {
    testsupport::TempDirectory data("fendrel-startup-run");
    apptest::UseLoopbackTimeServer(data.path());
    const GameRun first =
        RunGame({"--headless", "--seconds", "40", "--language", "es", "--data-dir", data.path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.Output();
    EXPECT_NE(first.err.find("Scene loaded: Logo (build index 1)"), std::string::npos) << first.err;

    const GameRun printed = RunGame({"--print-save", "--data-dir", data.path().string()});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const auto json = engine::ParseJson(printed.out);
    ASSERT_TRUE(json.Ok()) << printed.out;
    EXPECT_EQ((*json)["language"].get<std::string>(), "es");
    EXPECT_EQ((*json)["currentEnergy"].get<int>(), 10);
}

}  // namespace
