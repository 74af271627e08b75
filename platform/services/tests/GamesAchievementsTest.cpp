/*
 * Exercises the achievement calls of the games services client against a temporary directory, with
 * an engine whose frames are stepped by hand. A call returns at once and its answer arrives
 * through a callback while the engine runs, so the helpers Unlock and SetSteps make the call, step
 * one frame and return the answer. The client's controls force failures, delays or silence for a
 * chosen call. A client starts signed out, so tests sign in before they expect anything to be
 * stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using services::AchievementState;
using services::CallBehaviour;
using services::GamesCall;
using services::GamesServicesClient;

namespace {

// One frame at 60 frames a second; a single step is enough for an answer that is not delayed.
constexpr float Frame = 1.0f / 60.0f;

// One answer of a success-only callback, once it has come.
struct Outcome {
    // Empty means no answer has come yet, which is different from an answer of false.
    std::optional<bool> success;
    int count = 0;
    auto Callback() {
        // The callback holds a pointer to this Outcome, so the object must stay in place for as
        // long as an answer can still arrive.
        return [this](bool value) {
            success = value;
            ++count;
        };
    }
};

class GamesAchievements : public ::testing::Test {
protected:
    GamesAchievements() { client = MakeClient(); }

    std::unique_ptr<GamesServicesClient> MakeClient() {
        GamesServicesClient::Options options;
        options.dataDirectory = engine.DataDirectory();
        options.deviceIdentifier = "device-a";
        options.mainQueue = engine.MainQueue();
        // Read through the fixture on each query, so a test can change online after the client is
        // built.
        options.isOnline = [this] { return online; };
        return std::make_unique<GamesServicesClient>(std::move(options));
    }

    // Returns a copy, so the result stays valid after later calls change the client's list.
    std::optional<AchievementState> Find(const std::string& identifier) {
        for (const AchievementState& state : client->Achievements())
            if (state.identifier == identifier) return state;
        return std::nullopt;
    }

    bool Unlock(const std::string& identifier) {
        Outcome outcome;
        client->UnlockAchievement(identifier, outcome.Callback());
        engine.Step(Frame);
        // value_or(false) would make a missing answer look like a refusal; the count tells them
        // apart and also catches a second answer.
        EXPECT_EQ(outcome.count, 1);
        return outcome.success.value_or(false);
    }

    bool SetSteps(const std::string& identifier, int steps) {
        Outcome outcome;
        client->SetStepsAtLeast(identifier, steps, outcome.Callback());
        engine.Step(Frame);
        EXPECT_EQ(outcome.count, 1);
        return outcome.success.value_or(false);
    }

    // Members are destroyed in reverse order, so the client goes before the engine whose main
    // queue and directory it was given.
    testsupport::TestEngine engine;
    testsupport::LogCapture log;
    bool online = true;
    std::unique_ptr<GamesServicesClient> client;
};

TEST_F(GamesAchievements, AnUnlockAnswersOnALaterFrameAndIsKeptInTheCloudDirectory) {
    client->SetSignedIn(true);
    Outcome outcome;
    client->UnlockAchievement("achievement_level_five", outcome.Callback());
    EXPECT_EQ(outcome.count, 0) << "never inside the call";
    engine.Step(Frame);
    ASSERT_EQ(outcome.success, true);
    EXPECT_TRUE(std::filesystem::exists(client->CloudDirectory() / "achievements.json"));

    // Another device of the same player sees it.
    client = MakeClient();
    // This client is a new object that shares the data directory with the first, so the entry
    // found below must have been read from disk.
    client->SetSignedIn(true);
    ASSERT_TRUE(Find("achievement_level_five"));
    EXPECT_TRUE(Find("achievement_level_five")->unlocked);
}

TEST_F(GamesAchievements, UnlockingTwiceAnswersSuccessBothTimesAndKeepsOneEntry) {
    client->SetSignedIn(true);
    EXPECT_TRUE(Unlock("story"));
    EXPECT_TRUE(Unlock("story"));
    EXPECT_EQ(client->Achievements().size(), 1u);
}

TEST_F(GamesAchievements, StepsOnlyEverRise) {
    client->SetSignedIn(true);
    // The value goes from 3, stays at 3 when 1 is sent, rises to 7, and stays at 7 when -1 is
    // refused. The lower value answers true, the negative one false.
    EXPECT_TRUE(SetSteps("steps", 3));
    EXPECT_TRUE(SetSteps("steps", 1)) << "a lower value is accepted and changes nothing";
    ASSERT_TRUE(Find("steps"));
    EXPECT_EQ(Find("steps")->currentSteps, 3);
    EXPECT_FALSE(Find("steps")->unlocked);
    EXPECT_TRUE(SetSteps("steps", 7));
    EXPECT_EQ(Find("steps")->currentSteps, 7);
    EXPECT_FALSE(SetSteps("steps", -1));
    EXPECT_EQ(Find("steps")->currentSteps, 7);
}

// Each way an unlock can fail: it answers false and stores nothing.
struct FailureCase {
    const char* name;
    bool signedIn;
    bool online;
    // When empty, the controls are left alone and the failure has to come from the other fields.
    std::optional<CallBehaviour> behaviour;
    std::string identifier;
};

class GamesAchievementFailures : public GamesAchievements,
                                 public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GamesAchievementFailures, AnswerFalseAndStoreNothing) {
    const FailureCase& c = GetParam();
    client->SetSignedIn(c.signedIn);
    online = c.online;
    if (c.behaviour) {
        client->Controls().Set(GamesCall::UnlockAchievement, *c.behaviour);
        client->Controls().Set(GamesCall::SetAchievementSteps, *c.behaviour);
    }
    EXPECT_FALSE(Unlock(c.identifier));
    EXPECT_FALSE(SetSteps(c.identifier, 2));
    // Going online and signing in first makes the empty list below prove that nothing was stored,
    // rather than reflect the failing state itself.
    online = true;
    client->SetSignedIn(true);
    EXPECT_TRUE(client->Achievements().empty());
}

// Each case departs from a signed-in, online call with identifier "a" in one respect. The names
// become part of the test names, where gtest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamesAchievementFailures,
    ::testing::Values(FailureCase{"SignedOut", false, true, std::nullopt, "a"},
                      FailureCase{"Offline", true, false, std::nullopt, "a"},
                      FailureCase{"PathLikeIdentifier", true, true, std::nullopt, "../a"},
                      FailureCase{"EmptyIdentifier", true, true, std::nullopt, ""},
                      FailureCase{"ForcedFailure", true, true, CallBehaviour::Fail(), "a"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(GamesAchievements, ForcedFailureOnSetStepsIsItsOwnControl) {
    client->SetSignedIn(true);
    // Times(1) is used up by the first SetSteps. The unlock before it does not consume it, and the
    // second SetSteps succeeds again.
    client->Controls().Set(GamesCall::SetAchievementSteps, CallBehaviour::Fail().Times(1));
    EXPECT_TRUE(Unlock("a"));
    EXPECT_FALSE(SetSteps("a", 2));
    EXPECT_TRUE(SetSteps("a", 2));
}

TEST_F(GamesAchievements, LateAndNeverAnswersFollowTheControls) {
    client->SetSignedIn(true);
    client->Controls().Set(GamesCall::UnlockAchievement, CallBehaviour::Late(1.0f).Times(1));
    Outcome late;
    // The Unlock helper expects an answer after one frame, so delayed and missing answers need the
    // direct call.
    client->UnlockAchievement("a", late.Callback());
    engine.RunFor(0.9f);
    EXPECT_EQ(late.count, 0);
    // 0.9 and 0.2 seconds add up to 1.1, just past the one-second delay; the check between them
    // shows that the answer did not come early.
    engine.RunFor(0.2f);
    EXPECT_EQ(late.success, true);

    client->Controls().Set(GamesCall::UnlockAchievement, CallBehaviour::Never());
    Outcome never;
    client->UnlockAchievement("b", never.Callback());
    engine.RunFor(5.0f);
    EXPECT_EQ(never.count, 0);
    EXPECT_FALSE(Find("b"));
}

TEST_F(GamesAchievements, ADamagedFileIsKeptAsideNotWrittenOver) {
    client->SetSignedIn(true);
    const std::filesystem::path file = client->CloudDirectory() / "achievements.json";
    // Nothing has been written yet, so the cloud directory may not exist and the stream below
    // would fail to open.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{not json";
    EXPECT_TRUE(client->Achievements().empty());
    EXPECT_TRUE(Unlock("a"));
    EXPECT_TRUE(Find("a"));
    std::ifstream aside(file.string() + ".damaged");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "{not json");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "do not read"));
}

TEST_F(GamesAchievements, TheScreenShowsOnlyForASignedInPlayer) {
    client->ShowAchievementsUI();
    client->SetSignedIn(true);
    Unlock("a");
    // One step creates an entry for "b" without unlocking it, so the screen must report one
    // unlocked, not two.
    SetSteps("b", 1);
    client->ShowAchievementsUI();
    std::vector<std::string> shown;
    for (const auto& record : client->Controls().CallLog())
        if (record.call == GamesCall::ShowAchievements) shown.push_back(record.ToString());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"ShowAchievements(signed out)", "ShowAchievements(1 unlocked)"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "needs a signed-in player"));
}

}  // namespace
