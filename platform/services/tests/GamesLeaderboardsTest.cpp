/*
 * Drives a leaderboard client through its callbacks and checks what one board holds afterwards.
 * The fixture owns a test engine and a signed-in client whose answers come through the engine's
 * main queue, so its helpers start a call, step one frame and hand back what the callback
 * received. A parameterised suite makes report and load fail, then confirms that the board kept
 * its old value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using services::CallBehaviour;
using services::GamesCall;
using services::GamesServicesClient;
using services::LeaderboardCollection;
using services::LeaderboardScoreData;
using services::LeaderboardStart;
using services::LeaderboardTimeSpan;
using services::SavedGameStatus;

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr const char* Board = "main_board";

class GamesLeaderboards : public ::testing::Test {
protected:
    GamesLeaderboards() {
        GamesServicesClient::Options options;
        options.dataDirectory = engine.DataDirectory();
        options.deviceIdentifier = "device-a";
        options.mainQueue = engine.MainQueue();
        // The lambda reads the member when asked, so a test can go offline after the client is
        // built.
        options.isOnline = [this] { return online; };
        client = std::make_unique<GamesServicesClient>(std::move(options));
        client->SetSignedIn(true);
    }

    // An empty result means no answer came within the one frame stepped here. The callback writes
    // into a local, so this suits calls answered by that frame and not delayed ones.
    std::optional<bool> Report(std::int64_t score, const std::string& board = Board) {
        std::optional<bool> answer;
        client->ReportScore(score, board, [&](bool success) { answer = success; });
        engine.Step(Frame);
        return answer;
    }

    // A refused load still yields a value whose status tells why; an empty optional means no
    // answer at all.
    std::optional<LeaderboardScoreData> Load(
        LeaderboardStart start = LeaderboardStart::PlayerCentered, int rows = 1,
        LeaderboardCollection collection = LeaderboardCollection::Public) {
        std::optional<LeaderboardScoreData> answer;
        client->LoadScores(Board, start, rows, collection, LeaderboardTimeSpan::AllTime,
                           [&](const LeaderboardScoreData& data) { answer = data; });
        engine.Step(Frame);
        return answer;
    }

    std::vector<std::string> UsersOf(const LeaderboardScoreData& data) {
        std::vector<std::string> users;
        for (const auto& entry : data.scores) users.push_back(entry.userId);
        return users;
    }

    // Declared ahead of the client, so the engine and its queue outlive it on destruction.
    testsupport::TestEngine engine;
    testsupport::LogCapture log;
    bool online = true;
    std::unique_ptr<GamesServicesClient> client;
};

TEST_F(GamesLeaderboards, TheBoardKeepsThePlayersBestScore) {
    EXPECT_EQ(Report(500), true);
    EXPECT_EQ(Report(300), true) << "a lower score is accepted and not kept";
    auto data = Load();
    ASSERT_TRUE(data && data->Valid());
    ASSERT_TRUE(data->playerScore);
    EXPECT_EQ(data->playerScore->value, 500);
    EXPECT_EQ(data->playerScore->rank, 1);
    EXPECT_EQ(data->playerScore->userId, client->UserIdentifier());
    EXPECT_EQ(data->playerScore->leaderboardId, Board);
    // 9,000,000,000 does not fit in 32 bits; cut to them it would read back as 410,065,408.
    EXPECT_EQ(Report(9'000'000'000), true) << "64-bit values";
    EXPECT_EQ(Load()->playerScore->value, 9'000'000'000);
}

TEST_F(GamesLeaderboards, ABoardWithoutThePlayersScoreAnswersWithoutOne) {
    // Another player's score keeps the board from being empty, so what is tested is the missing
    // player and not a missing board.
    client->SeedLeaderboardScore(Board, "other", "Other", 10);
    auto data = Load();
    ASSERT_TRUE(data && data->Valid());
    EXPECT_FALSE(data->playerScore);
}

TEST_F(GamesLeaderboards, RanksShareEqualValuesAndRowsCentreOnThePlayer) {
    client->SeedLeaderboardScore(Board, "u1", "One", 900);
    client->SeedLeaderboardScore(Board, "u2", "Two", 700);
    client->SeedLeaderboardScore(Board, "u3", "Three", 700);
    client->SeedLeaderboardScore(Board, "u4", "Four", 100);
    client->SeedLeaderboardScore(Board, "u5", "Five", 50);
    // The board now holds 900, 700, 700, 700, 100 and 50, which rank 1, 2, 2, 2, 5 and 6.
    Report(700);
    const std::string me = client->UserIdentifier();  // "g...", sorts before "u..." among equal values

    auto one = Load(LeaderboardStart::PlayerCentered, 1);
    ASSERT_TRUE(one && one->playerScore);
    EXPECT_EQ(one->playerScore->rank, 2);
    EXPECT_EQ(UsersOf(*one), std::vector<std::string>{me});

    // Three rows are the player with one neighbour on either side; u2 counts as the one below even
    // with an equal value.
    auto three = Load(LeaderboardStart::PlayerCentered, 3);
    EXPECT_EQ(UsersOf(*three), (std::vector<std::string>{"u1", me, "u2"}));
    EXPECT_EQ(three->scores[2].rank, 2);

    // Asking for more rows than the six on the board returns those six. Index 4 is u4, with four
    // better scores above it, hence rank 5.
    auto top = Load(LeaderboardStart::TopScores, 25);
    EXPECT_EQ(UsersOf(*top), (std::vector<std::string>{"u1", me, "u2", "u3", "u4", "u5"}));
    EXPECT_EQ(top->scores[4].rank, 5) << "ranks skip past a shared one";

    auto social = Load(LeaderboardStart::TopScores, 25, LeaderboardCollection::Social);
    EXPECT_EQ(UsersOf(*social), std::vector<std::string>{me});
}

struct LoadFailure {
    const char* name;
    bool signedIn;
    bool online;
    int rows;
    // When set, the controls force the status; otherwise it has to follow from the sign-in,
    // network and row settings.
    bool forced;
    SavedGameStatus status;
};

class GamesLeaderboardFailures : public GamesLeaderboards,
                                 public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(GamesLeaderboardFailures, ReportAndLoadFailWithoutChangingTheBoard) {
    const LoadFailure& c = GetParam();
    Report(42);
    client->SetSignedIn(c.signedIn);
    online = c.online;
    if (c.forced) {
        client->Controls().Set(GamesCall::ReportScore, CallBehaviour::Fail(c.status));
        client->Controls().Set(GamesCall::LoadScores, CallBehaviour::Fail(c.status));
    }
    // A bad row count concerns loading alone. Those cases skip the report, because it would
    // succeed and replace 42 with 1000.
    if (c.rows == 1) {
        EXPECT_EQ(Report(1000), false);
    }
    auto data = Load(LeaderboardStart::PlayerCentered, c.rows);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->status, c.status);
    EXPECT_FALSE(data->playerScore);

    // Undo each kind of failure before the final load. Had the refused 1000 been stored, it would
    // beat 42 and show up here.
    client->Controls().ResetBehaviours();
    client->SetSignedIn(true);
    online = true;
    EXPECT_EQ(Load()->playerScore->value, 42);
}

// Row counts 0 and 26 lie just outside 1 and 25, which load successfully in the tests above.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamesLeaderboardFailures,
    ::testing::Values(LoadFailure{"SignedOut", false, true, 1, false, SavedGameStatus::NotSignedIn},
                      LoadFailure{"Offline", true, false, 1, false, SavedGameStatus::NetworkError},
                      LoadFailure{"NoRows", true, true, 0, false, SavedGameStatus::BadInput},
                      LoadFailure{"TooManyRows", true, true, 26, false, SavedGameStatus::BadInput},
                      LoadFailure{"Forced", true, true, 1, true, SavedGameStatus::Timeout}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A request for the UI while signed out is still logged, marked as such. SetSignedIn leaves no
// entry, neither here nor in the fixture's constructor.
TEST_F(GamesLeaderboards, TheCallLogShowsWhatWasAskedAndShown) {
    Report(5);
    Load();
    client->ShowLeaderboardUI(Board);
    client->SetSignedIn(false);
    client->ShowLeaderboardUI(Board);
    EXPECT_EQ(client->Controls().CallTexts(),
              (std::vector<std::string>{
                  "ReportScore(main_board 5)", "LoadScores(main_board PlayerCentered 1 Public AllTime)",
                  "ShowLeaderboard(main_board)", "ShowLeaderboard(main_board signed out)"}));
}

}  // namespace
