/*
 * Exercises the store that keeps achievements and leaderboards as JSON files in a folder. Tests
 * either write through the store and read back, or put text directly at the store's own paths to
 * see how reading copes with it. Results carry success or an error text, and the tests separate a
 * file that does not exist from one that cannot be understood.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/games/GamesProgressStore.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using services::AchievementState;
using services::GamesProgressStore;

namespace {

// Creates the parent folder first, because an ofstream does not make folders and would fail
// without a word.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class GamesProgressStoreTest : public ::testing::Test {
protected:
    // Comes before the store, which takes its path from it when constructed.
    testsupport::TempDirectory directory;
    GamesProgressStore store{directory.path() / "cloud"};
    testsupport::LogCapture log{true};
};

// A missing file is a successful empty read and not an error, so a first start needs no special
// handling.
TEST_F(GamesProgressStoreTest, NoFilesYetReadAsNothingEarned) {
    const auto achievements = store.ReadAchievements();
    ASSERT_TRUE(achievements.Ok());
    EXPECT_TRUE(achievements->empty());
    const auto boards = store.ReadBoards();
    ASSERT_TRUE(boards.Ok());
    EXPECT_TRUE(boards->empty());
}

TEST_F(GamesProgressStoreTest, WhatIsWrittenReadsBack) {
    ASSERT_TRUE(store.WriteAchievements({AchievementState{"first-win", true, 3, 42}}).Ok());
    const auto achievements = store.ReadAchievements();
    ASSERT_TRUE(achievements.Ok());
    ASSERT_EQ(achievements->size(), 1u);
    EXPECT_EQ(achievements->front().identifier, "first-win");
    EXPECT_TRUE(achievements->front().unlocked);
    EXPECT_EQ(achievements->front().currentSteps, 3);
    EXPECT_EQ(achievements->front().lastUpdatedTicks, 42);

    // The outer braces map a board to its scores, and each score is user, display name and value.
    ASSERT_TRUE(store.WriteBoards({{"survival", {{"u1", "Ana", 1200}}}}).Ok());
    const auto boards = store.ReadBoards();
    ASSERT_TRUE(boards.Ok());
    ASSERT_EQ(boards->at("survival").size(), 1u);
    EXPECT_EQ(boards->at("survival").front().displayName, "Ana");
    EXPECT_EQ(boards->at("survival").front().value, 1200);
}

struct DamagedCase {
    const char* name;
    bool achievements;  // else the leaderboards
    const char* text;
    // Just a fragment of the error text, so the rest of the message may change freely.
    const char* reason;
};

class GamesProgressStoreDamaged : public GamesProgressStoreTest,
                                  public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(GamesProgressStoreDamaged, ADamagedFileIsAFailureThatSaysWhy) {
    const DamagedCase& c = GetParam();
    WriteText(c.achievements ? store.AchievementsPath() : store.LeaderboardsPath(), c.text);
    const std::string error = c.achievements ? store.ReadAchievements().Error() : store.ReadBoards().Error();
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

// The cases go from the outside in: text that does not parse, a missing or wrongly typed top-level
// member, then an entry that lacks its identifier.
INSTANTIATE_TEST_SUITE_P(
    Files, GamesProgressStoreDamaged,
    ::testing::Values(DamagedCase{"AchievementsNotJson", true, "{not json", "not a JSON document"},
                      DamagedCase{"AchievementsWithoutList", true, "{}", "no array achievements"},
                      DamagedCase{"AchievementWithoutId", true, R"({"achievements": [{"unlocked": true}]})",
                                  "an achievement without id"},
                      DamagedCase{"BoardsNotAnObject", false, R"({"boards": []})", "no object boards"},
                      DamagedCase{"ScoreWithoutUser", false, R"({"boards": {"b": [{"value": 3}]}})",
                                  "a score without userId"}),
    [](const ::testing::TestParamInfo<DamagedCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(GamesProgressStoreTest, AWriteThatCannotHappenIsAFailure) {
    // A plain file occupies the folder's name, so neither the folder nor anything inside it can be
    // created.
    WriteText(directory.path() / "cloud", "a file where the folder should be");
    const utility::Status written = store.WriteAchievements({AchievementState{"a", true, 0, 0}});
    ASSERT_FALSE(written.Ok());
    EXPECT_FALSE(written.Error().empty());
    // Even with no boards to store, the write has to reach the disk and report the failure.
    EXPECT_FALSE(store.WriteBoards({}).Ok());
}

}  // namespace
