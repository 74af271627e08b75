/*
 * Drives the Google Play achievements and leaderboards adapters against a games-services client
 * that the tests can script, and checks what the client was asked and what the adapter reported
 * back. A fixture template spawns and initialises one adapter on a test engine, and both fixtures
 * build on its client access and frame stepping. A test sets the client's behaviour, attaches a
 * recorder or callback, calls the adapter, steps frames so that the answers arrive, and then reads
 * the call log and the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/services/AchievementIdentifiers.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/GooglePlayAchievementsAdapter.h"
#include "framework/services/GooglePlayLeaderboardsAdapter.h"
#include "framework/services/LeaderboardsScore.h"
#include "platform/engine/Settings.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"

namespace VorquelEntity {
namespace {

using services::CallBehaviour;
using services::GamesCall;

constexpr float Frame = 1.0f / 60.0f;

using Names = std::vector<std::string>;

// One games-services adapter, initialised, on a test engine with its games-services stand-in.
template <class Adapter>
class GamesServicesAdapter : public ::testing::Test {
protected:
    // The engine member is declared before the adapter reference, so it is already built when the
    // initialiser list spawns from it. The player starts signed out.
    GamesServicesAdapter() : adapter(engine.Spawn<Adapter>()) { adapter.Initialize(); }

    services::GamesServicesClient& Client() { return engine.Service<services::GamesServicesClient>(); }
    // Answers arrive while the engine steps, not inside the call. Three frames cover a sign-in
    // followed by the call that waited for it.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) engine.Step(Frame);
    }

    testsupport::TestEngine engine;
    testsupport::LogCapture log;
    Adapter& adapter;
};

class AdapterAchievements : public GamesServicesAdapter<GooglePlayAchievementsAdapter> {
protected:
    // Reads the client's own state and not the adapter's events, so a stored unlock can be told
    // from a reported one. An unlisted identifier counts as locked.
    bool Unlocked(const std::string& identifier) {
        for (const auto& state : Client().Achievements())
            if (state.identifier == identifier) return state.unlocked;
        return false;
    }
};

// The unlock waits for the sign-in, so no event has come right after the call. Success does not
// clear the pending identifier, which still reads "story" at the end.
TEST_F(AdapterAchievements, ASignedOutPlayerIsAskedToSignInAndTheUnlockFollows) {
    utility::EventRecorder<const std::string&> unlocks(adapter.OnAchievementUnlock);
    adapter.UnlockAchievement("story");
    EXPECT_EQ(unlocks.Count(), 0u);
    Frames();
    EXPECT_EQ(Client().Controls().CallNames(), (Names{"SignIn", "UnlockAchievement"}));
    ASSERT_EQ(unlocks.Count(), 1u);
    EXPECT_EQ(std::get<0>(unlocks.Last()), "story");
    EXPECT_TRUE(Unlocked("story"));
    EXPECT_EQ(adapter.PendingAchievementIdentifier(), "story");
}

// Each of the three requests tries its own sign-in, so one refusal does not stop the next attempt,
// and nothing is sent after it.
TEST_F(AdapterAchievements, ARefusedSignInSendsNothingAndReportsNothing) {
    Client().Controls().Set(GamesCall::SignIn, CallBehaviour::Fail());
    utility::EventRecorder<const std::string&> unlocks(adapter.OnAchievementUnlock);
    utility::EventRecorder<> updates(adapter.OnUpdate);
    adapter.UnlockAchievement("story");
    adapter.UpdateAchievementProgress("steps", 2, 10);
    adapter.ShowOwnGUI();
    Frames();
    EXPECT_EQ(Client().Controls().CallNames(), (Names{"SignIn", "SignIn", "SignIn"}));
    EXPECT_EQ(unlocks.Count(), 0u);
    EXPECT_EQ(updates.Count(), 0u);
}

TEST_F(AdapterAchievements, AFailedUnlockReportsNothing) {
    // Signing in beforehand leaves the unlock itself as the one step that can fail.
    Client().SetSignedIn(true);
    Client().Controls().Set(GamesCall::UnlockAchievement, CallBehaviour::Fail());
    utility::EventRecorder<const std::string&> unlocks(adapter.OnAchievementUnlock);
    adapter.UnlockAchievement("story");
    Frames();
    EXPECT_EQ(Client().Controls().CountOf(GamesCall::UnlockAchievement), 1);
    EXPECT_EQ(unlocks.Count(), 0u);
}

// The adapter exposes a single pending identifier, and the second call replaces it before the
// first is answered. Events built from it on arrival would report "second" twice.
TEST_F(AdapterAchievements, TwoUnlocksInFlightEachReportTheirOwnIdentifier) {
    Client().SetSignedIn(true);
    utility::EventRecorder<const std::string&> unlocks(adapter.OnAchievementUnlock);
    adapter.UnlockAchievement("first");
    adapter.UnlockAchievement("second");
    Frames();
    ASSERT_EQ(unlocks.Count(), 2u);
    EXPECT_EQ(std::get<0>(unlocks.Records()[0]), "first");
    EXPECT_EQ(std::get<0>(unlocks.Records()[1]), "second");
}

TEST_F(AdapterAchievements, ProgressSetsStepsAtLeastAndRaisesOnUpdateOnlyOnSuccess) {
    Client().SetSignedIn(true);
    utility::EventRecorder<> updates(adapter.OnUpdate);
    adapter.UpdateAchievementProgress("steps", 4, 10);
    Frames();
    EXPECT_EQ(Client().Controls().CallTexts().back(), "SetAchievementSteps(steps 4)")
        << "the total is not sent";
    EXPECT_EQ(updates.Count(), 1u);
    Client().Controls().Set(GamesCall::SetAchievementSteps, CallBehaviour::Fail());
    adapter.UpdateAchievementProgress("steps", 5, 10);
    Frames();
    EXPECT_EQ(updates.Count(), 1u);
}

TEST_F(AdapterAchievements, TheOwnScreenIsTheGamesServicesAchievementsScreen) {
    EXPECT_TRUE(adapter.HasOwnGUI());
    adapter.ShowOwnGUI();
    Frames();
    EXPECT_EQ(Client().Controls().CallNames(), (Names{"SignIn", "ShowAchievements"}));
}

TEST_F(AdapterAchievements, AnAnswerForADestroyedAdapterIsDropped) {
    Client().SetSignedIn(true);
    adapter.UnlockAchievement("story");
    // The unlock is still unanswered here. The adapter reference dangles from now on, so only the
    // client may be asked; it must still work off the answer, leaving 0 pending.
    engine.DestroyImmediate(&adapter.gameObject());
    Frames();  // the sanitizers see any use of the gone adapter
    EXPECT_EQ(Client().PendingAnswerCount(), 0);
    EXPECT_TRUE(Unlocked("story")) << "the services still keep what they were sent";
}

// The manager gets its own adapter on the same object, and the fixture's one plays no part. The
// adapter is made current before the unlock, because the manager is expected to relay the current
// adapter's event.
TEST_F(AdapterAchievements, TheManagerRelaysTheConfirmedUnlock) {
    engine::GameObject& holder = engine.CreateGameObject("Achievements");
    AchievementsManager& manager = holder.AddComponent<AchievementsManager>();
    holder.AddComponent<GooglePlayAchievementsAdapter>();
    manager.Initialize();
    engine.Step(Frame);
    ASSERT_TRUE(manager.IsInitialized());
    manager.SetCurrentAdapter<GooglePlayAchievementsAdapter>();
    utility::EventRecorder<const std::string&> relayed(manager.OnAchievementUnlock);
    manager.Current()->UnlockAchievement(AchievementIdentifiers::StoryCompleted());
    Frames();
    ASSERT_EQ(relayed.Count(), 1u);
    EXPECT_EQ(std::get<0>(relayed.Last()), AchievementIdentifiers::StoryCompletedDefault);
}

TEST(AdapterAchievementIdentifiers, EachIsASettingWithItsOwnDefault) {
    testsupport::TestEngine engine;
    const std::vector<std::tuple<const char*, std::string (*)()>> all = {
        {AchievementIdentifiers::LevelFiveHeroKey, &AchievementIdentifiers::LevelFiveHero},
        {AchievementIdentifiers::ThirtiethHeroKey, &AchievementIdentifiers::ThirtiethHero},
        {AchievementIdentifiers::FullLifeRoundKey, &AchievementIdentifiers::FullLifeRound},
        {AchievementIdentifiers::EighthSurvivalCombatKey, &AchievementIdentifiers::EighthSurvivalCombat},
        {AchievementIdentifiers::StoryCompletedKey, &AchievementIdentifiers::StoryCompleted},
    };
    std::vector<std::string> defaults;
    for (const auto& [key, read] : all) {
        // The default has to be read before the setting is written. The second read returns the
        // custom text, so the first value is not cached.
        defaults.push_back(read());
        engine::Settings::SetString(key, std::string("custom.") + key);
        EXPECT_EQ(read(), std::string("custom.") + key);
    }
    // std::unique compares neighbours only, so the list is sorted first. It returns the end
    // iterator exactly when no two defaults are equal.
    std::sort(defaults.begin(), defaults.end());
    EXPECT_EQ(std::unique(defaults.begin(), defaults.end()), defaults.end()) << "five distinct achievements";
}

// --- Leaderboards ---------------------------------------------------------------------------------

struct Retrieved {
    int count = 0;
    bool success = false;
    std::optional<LeaderboardsScore> score;
    // The callback holds a pointer to this object, which must outlive the frames in which an
    // answer can come. The score is copied so that it can be read after the callback returns; null
    // leaves it empty.
    ILeaderboardsAdapter::RetrieveCallback Callback() {
        return [this](bool ok, const ILeaderboardsScore* given) {
            ++count;
            success = ok;
            if (given)
                score.emplace(given->LeaderboardIdentifier(), given->Rank(), given->PlayerName(),
                              given->Score());
        };
    }
};

class AdapterLeaderboards : public GamesServicesAdapter<GooglePlayLeaderboardsAdapter> {};

TEST_F(AdapterLeaderboards, AReportedScoreComesBackAsThePlayersOwn) {
    EXPECT_FALSE(adapter.AllowsGlobalReporting());
    EXPECT_TRUE(adapter.HasOwnGUI());
    adapter.ReportOwnScore(1234);
    Frames();
    EXPECT_TRUE(log.Contains(GooglePlayLeaderboardsAdapter::PostedMessage));
    // With 5000 against the player's 1234, the own score has to come back with rank 2 and not as
    // the top entry.
    Client().SeedLeaderboardScore(adapter.mainLeaderboardId, "zz-better", "Better", 5000);

    Retrieved retrieved;
    adapter.RetrieveOwnScore(retrieved.Callback());
    Frames();
    ASSERT_EQ(retrieved.count, 1);
    ASSERT_TRUE(retrieved.success);
    ASSERT_TRUE(retrieved.score);
    EXPECT_EQ(retrieved.score->LeaderboardIdentifier(),
              GooglePlayLeaderboardsAdapter::MainLeaderboardIdDefault);
    EXPECT_EQ(retrieved.score->Rank(), 2);
    EXPECT_EQ(retrieved.score->PlayerName(), Client().UserIdentifier());
    EXPECT_EQ(retrieved.score->Score(), 1234);
    EXPECT_EQ(Client().Controls().CallTexts().back(),
              "LoadScores(leaderboard_main PlayerCentered 1 Public AllTime)");
}

TEST_F(AdapterLeaderboards, AFailedReportIsLogged) {
    // With the sign-in out of the way, the report itself is what fails.
    Client().SetSignedIn(true);
    Client().Controls().Set(GamesCall::ReportScore, CallBehaviour::Fail());
    adapter.ReportOwnScore(10);
    Frames();
    EXPECT_TRUE(log.Contains(GooglePlayLeaderboardsAdapter::CannotAccessMessage));
    EXPECT_FALSE(log.Contains(GooglePlayLeaderboardsAdapter::PostedMessage));
}

// Each way a retrieve finds no own score: it answers false with no score, exactly once.
struct RetrieveFailure {
    const char* name;
    bool refuseSignIn;
    bool failLoad;
    // True puts 77 on the board first, so that only the refused sign-in or the failed load can
    // explain a missing score.
    bool reported;
};

class AdapterLeaderboardRetrieveFailures : public AdapterLeaderboards,
                                           public ::testing::WithParamInterface<RetrieveFailure> {};

TEST_P(AdapterLeaderboardRetrieveFailures, AnswerFalseWithoutAScore) {
    const RetrieveFailure& c = GetParam();
    if (c.reported) {
        Client().SetSignedIn(true);
        adapter.ReportOwnScore(77);
        Frames();
        // Signing out makes the retrieve sign in by itself; otherwise a refused sign-in would not
        // be met. The failures are set after this so that they hit the retrieve and not the
        // report.
        Client().SignOut();
    }
    if (c.refuseSignIn) Client().Controls().Set(GamesCall::SignIn, CallBehaviour::Fail());
    if (c.failLoad) Client().Controls().Set(GamesCall::LoadScores, CallBehaviour::Fail());
    Retrieved retrieved;
    adapter.RetrieveOwnScore(retrieved.Callback());
    Frames();
    EXPECT_EQ(retrieved.count, 1);
    EXPECT_FALSE(retrieved.success);
    EXPECT_FALSE(retrieved.score);
    if (c.refuseSignIn) {
        EXPECT_EQ(Client().Controls().CountOf(GamesCall::LoadScores), 0);
    }
}

// In NoOwnScore both calls succeed and the player simply has no entry. The names become part of
// the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AdapterLeaderboardRetrieveFailures,
                         ::testing::Values(RetrieveFailure{"SignInRefused", true, false, true},
                                           RetrieveFailure{"LoadFails", false, true, true},
                                           RetrieveFailure{"NoOwnScore", false, false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AdapterLeaderboards, ScoresBeyond32BitsSaturateInsteadOfWrapping) {
    // Both numbers lie above INT32_MAX, 2'147'483'647, so rank and score are clamped to it. Plain
    // truncation would give a rank of -1'294'967'296 and a score of 705'032'704, which looks valid
    // but is wrong.
    services::LeaderboardEntry entry{"board", 3'000'000'000, "me", "Me", 5'000'000'000};
    const LeaderboardsScore high = GooglePlayLeaderboardsAdapter::CreateLeaderboardsScore(entry);
    EXPECT_EQ(high.Rank(), INT32_MAX);
    EXPECT_EQ(high.Score(), INT32_MAX);
    entry.value = -5'000'000'000;
    EXPECT_EQ(GooglePlayLeaderboardsAdapter::CreateLeaderboardsScore(entry).Score(), INT32_MIN);
}

// The empty log shows that the exception comes before any call to the client, and that Initialize
// made none either.
TEST_F(AdapterLeaderboards, ReportingForAnotherPlayerIsAnErrorOfUse) {
    EXPECT_THROW(adapter.ReportScore("someone", 5), utility::InvalidOperationException);
    EXPECT_EQ(Client().Controls().CallLog().size(), 0u);
}

TEST_F(AdapterLeaderboards, TheBoardComesFromItsSettingAndItsScreenIsShown) {
    // Stored before the spawn, because the adapter already holds the board when Spawn returns,
    // without Initialize. The fixture's adapter was made too early to see it.
    engine::Settings::SetString(GooglePlayLeaderboardsAdapter::MainLeaderboardIdKey, "board_from_setting");
    GooglePlayLeaderboardsAdapter& configured = engine.Spawn<GooglePlayLeaderboardsAdapter>();
    EXPECT_EQ(configured.mainLeaderboardId, "board_from_setting");
    Client().SetSignedIn(true);
    configured.ShowOwnGUI();
    Frames();
    EXPECT_EQ(Client().Controls().CallTexts().back(), "ShowLeaderboard(board_from_setting)");
}

}  // namespace
}  // namespace VorquelEntity
