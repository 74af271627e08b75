/*
 * Tests the games client from sign-in to saved games, with simulated devices that run on a test
 * engine and may share a cloud directory. A call is started, its answer waits for a later frame of
 * the engine, and an Answer object or a captured local records it. Device wraps that cycle for the
 * common open, read and commit steps. Opening comes before reading or committing, and a successful
 * commit uses the opening up, so a further commit needs a new one. Controls script failures,
 * delays, silence and picker choices, and they keep the call log that several tests compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/services/games/DurableFile.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using services::CallBehaviour;
using services::ClientConfigurationBuilder;
using services::ConflictStrategy;
using services::DataSource;
using services::GamesCall;
using services::GamesServicesClient;
using services::PickerAnswer;
using services::PickerStatus;
using services::SavedGameMetadata;
using services::SavedGameMetadataUpdate;
using services::SavedGameStatus;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Covers 0 to 255 in order, so a zero byte, a line ending or a value above 127 that gets altered
// in storage shows up in the comparison.
Bytes AllByteValues() {
    Bytes bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

// What one asynchronous call answered, once it has.
template <class Status, class Value>
struct Answer {
    // Stays empty until an answer arrives, which keeps silence apart from an answered failure.
    std::optional<Status> status;
    Value value{};
    // Counts answers, so a test can tell none, one and a repeated answer apart.
    int count = 0;
    // The returned lambda points at this object. Keep the Answer alive and in place until the call
    // has answered, since a copy made earlier would not be filled.
    auto Callback() {
        return [this](Status s, const Value& v) {
            status = s;
            value = v;
            ++count;
        };
    }
};
using OpenAnswer = Answer<SavedGameStatus, SavedGameMetadata>;
using ReadAnswer = Answer<SavedGameStatus, Bytes>;
using FetchAnswer = Answer<SavedGameStatus, std::vector<SavedGameMetadata>>;
using PickerResult = Answer<PickerStatus, SavedGameMetadata>;

// One device: a client on its own data directory, configured for saved games and signed in,
// with a cloud directory that other devices may share.
class Device {
public:
    Device(testsupport::TestEngine& host, std::filesystem::path dataDirectory, std::filesystem::path cloud,
           std::string deviceIdentifier)
        : engine(host) {
        GamesServicesClient::Options options;
        options.dataDirectory = std::move(dataDirectory);
        options.cloudDirectory = std::move(cloud);
        options.deviceIdentifier = std::move(deviceIdentifier);
        options.mainQueue = engine.MainQueue();
        // Captures this device, which therefore has to stay where it was constructed for as long
        // as its client lives.
        options.isOnline = [this] { return online; };
        client = std::make_unique<GamesServicesClient>(std::move(options));
    }

    // The two operators lead to the client, so device->X calls the client and device.X calls a
    // helper of this class.
    GamesServicesClient& operator*() { return *client; }
    GamesServicesClient* operator->() { return client.get(); }

    // Without these two steps an open is refused: InternalError when saved games are not enabled,
    // NotSignedIn when nobody is signed in. Both take effect at once, so no frame is stepped.
    void Ready() {
        client->Configure(ClientConfigurationBuilder().EnableSavedGames().Build());
        client->SetSignedIn(true);
    }
    // Opening a name that does not exist yet creates it at version 0. A failure is recorded with
    // EXPECT because ASSERT cannot be used in a function that returns a value; the caller then
    // gets whatever metadata was answered, or a default one.
    SavedGameMetadata Open(const std::string& name = "slot",
                           ConflictStrategy strategy = ConflictStrategy::LastKnownGood) {
        OpenAnswer open;
        client->OpenWithAutomaticConflictResolution(name, DataSource::NetworkOnly, strategy, open.Callback());
        engine.Step(Frame);
        EXPECT_EQ(open.status, SavedGameStatus::Success);
        return open.value;
    }
    // Like Open, it records a failure and carries on, so an unanswered read comes back as empty
    // bytes. Where a test expects empty data, the status check in here is what rules out a failed
    // read.
    Bytes Read(const SavedGameMetadata& metadata) {
        ReadAnswer read;
        client->ReadBinaryData(metadata, read.Callback());
        engine.Step(Frame);
        EXPECT_EQ(read.status, SavedGameStatus::Success);
        return read.value;
    }
    // Hands the status back unchecked, because several tests expect a refusal. No answer within
    // the frame also comes back as InternalError. The callback fills a local, so a test of a late
    // commit calls CommitUpdate itself with an Answer that lives long enough.
    SavedGameStatus Commit(const SavedGameMetadata& metadata, Bytes data,
                           SavedGameMetadataUpdate update = {}) {
        OpenAnswer commit;
        client->CommitUpdate(metadata, update, std::move(data), commit.Callback());
        engine.Step(Frame);
        return commit.status.value_or(SavedGameStatus::InternalError);
    }
    // Opens afresh, so it sees the latest commit, and any conflict is resolved by the given
    // strategy at this point.
    Bytes OpenAndRead(const std::string& name = "slot",
                      ConflictStrategy strategy = ConflictStrategy::LastKnownGood) {
        return Read(Open(name, strategy));
    }

    bool online = true;

private:
    // Held by reference: the engine has to outlive the device, and devices on one engine share its
    // frames and clock.
    testsupport::TestEngine& engine;
    std::unique_ptr<GamesServicesClient> client;
};

class GamesServicesClientTest : public ::testing::Test {
protected:
    GamesServicesClientTest()
        : device(engine, engine.DataDirectory(), engine.DataDirectory() / "cloud", "device-a") {}

    // Comes before the device, which is built from its directory and queue and must be destroyed
    // before it.
    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
    Device device;
};

// The last configuration wins, and a repeat counts even when it equals the one before: three calls
// give a count of 3.
TEST_F(GamesServicesClientTest, RepeatedConfigurationIsAcceptedAndCounted) {
    device->Configure(ClientConfigurationBuilder().Build());
    device->Configure(ClientConfigurationBuilder().EnableSavedGames().Build());
    device->Configure(ClientConfigurationBuilder().EnableSavedGames().Build());
    device->Activate();
    EXPECT_EQ(device->ConfigurationCount(), 3);
    EXPECT_TRUE(device->Configuration().savedGamesEnabled);
    EXPECT_TRUE(device->IsActive());
    EXPECT_EQ(device->Controls().CallTexts(),
              (std::vector<std::string>{"Configure(savedGames=false)", "Configure(savedGames=true)",
                                        "Configure(savedGames=true)", "Activate()"}));
}

TEST_F(GamesServicesClientTest, AnswersComeOnALaterFrameNeverInsideTheCall) {
    device->Configure(ClientConfigurationBuilder().EnableSavedGames().Build());
    std::optional<bool> signedIn;
    // The callback may not run before SignIn returns, so callers can finish their own set-up after
    // starting a call.
    device->SignIn([&](bool success) { signedIn = success; });
    EXPECT_FALSE(signedIn.has_value()) << "answered inside the call";
    engine.Step(Frame);
    EXPECT_EQ(signedIn, true);

    // A call made from inside an answer is answered on the frame after, not in the same drain.
    OpenAnswer open;
    ReadAnswer read;
    // The open's answer is recorded by calling the Answer's callback by hand, and the read then
    // starts from inside that answer. If answers queued during a drain ran in the same drain, the
    // read would already be counted after the first step.
    device->OpenWithAutomaticConflictResolution(
        "slot", DataSource::NetworkOnly, ConflictStrategy::LastKnownGood,
        [&](SavedGameStatus status, const SavedGameMetadata& metadata) {
            open.Callback()(status, metadata);
            device->ReadBinaryData(metadata, read.Callback());
        });
    engine.Step(Frame);
    EXPECT_EQ(open.count, 1);
    EXPECT_EQ(read.count, 0);
    engine.Step(Frame);
    EXPECT_EQ(read.status, SavedGameStatus::Success);
}

TEST_F(GamesServicesClientTest, SignInMakesOneAccountPerCloudAndSignOutForgetsTheUser) {
    EXPECT_FALSE(device->IsSignedIn());
    EXPECT_EQ(device->UserIdentifier(), "");
    std::optional<bool> result;
    device->SignIn([&](bool success) { result = success; });
    engine.Step(Frame);
    ASSERT_EQ(result, true);
    EXPECT_TRUE(device->IsSignedIn());
    const std::string user = device->UserIdentifier();
    // The identifier is 20 characters long and starts with g; the leaderboard tests rely on that
    // letter for the order of tied players.
    ASSERT_EQ(user.size(), 20u);
    EXPECT_EQ(user[0], 'g');
    EXPECT_TRUE(std::filesystem::exists(device->CloudDirectory() / "account.json"));

    // Signing out works at once, with no frame in between, and the identifier goes back to empty.
    device->SignOut();
    EXPECT_FALSE(device->IsSignedIn());
    EXPECT_EQ(device->UserIdentifier(), "");

    // Another device of the same cloud signs in as the same player.
    testsupport::TempDirectory otherData;
    // Has its own data directory and device identifier and shares just the cloud directory, so an
    // equal user identifier can come only from there.
    Device other(engine, otherData.path(), device->CloudDirectory(), "device-b");
    other->SignIn([](bool) {});
    engine.Step(Frame);
    EXPECT_EQ(other->UserIdentifier(), user);
}

TEST_F(GamesServicesClientTest, SignInIsRefusedWhenTheControlsSaySoOrWithoutANetwork) {
    std::vector<bool> answers;
    // Times(1) uses the failure up on the first sign-in. The second refusal is then due to the
    // missing network alone, and the third call succeeds once the network is back.
    device->Controls().Set(GamesCall::SignIn, CallBehaviour::Fail().Times(1));
    device->SignIn([&](bool success) { answers.push_back(success); });
    engine.Step(Frame);
    device.online = false;
    device->SignIn([&](bool success) { answers.push_back(success); });
    engine.Step(Frame);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(device->IsSignedIn());
    device.online = true;
    device->SignIn([&](bool success) { answers.push_back(success); });
    engine.Step(Frame);
    EXPECT_EQ(answers.back(), true) << "the refusal was for one call only";
}

TEST_F(GamesServicesClientTest, SavedGameRoundTripsEveryByteValueAndTheMetadataUpdate) {
    device.Ready();
    // The version counts commits: 0 when newly opened, 1 after the first commit and 2 after the
    // second.
    const SavedGameMetadata fresh = device.Open();
    EXPECT_TRUE(fresh.IsOpen());
    EXPECT_EQ(fresh.fileName, "slot");
    EXPECT_EQ(fresh.version, 0);
    EXPECT_TRUE(device.Read(fresh).empty()) << "a new saved game has no data";

    // Only the description is set here; the second commit passes no update at all and has to leave
    // it in place.
    SavedGameMetadataUpdate update;
    update.description = "chapter 3";
    ASSERT_EQ(device.Commit(fresh, AllByteValues(), update), SavedGameStatus::Success);

    const SavedGameMetadata reopened = device.Open();
    EXPECT_EQ(reopened.version, 1);
    EXPECT_EQ(reopened.description, "chapter 3");
    EXPECT_EQ(device.Read(reopened), AllByteValues());

    // An empty update changes the data only.
    ASSERT_EQ(device.Commit(reopened, Bytes{1, 2, 3}), SavedGameStatus::Success);
    const SavedGameMetadata third = device.Open();
    EXPECT_EQ(third.description, "chapter 3");
    EXPECT_EQ(third.version, 2);
    EXPECT_EQ(device.Read(third), (Bytes{1, 2, 3}));
}

TEST_F(GamesServicesClientTest, ACommittedMetadataIsClosedAndListingsHandOutClosedOnes) {
    device.Ready();
    const SavedGameMetadata opened = device.Open();
    ASSERT_EQ(device.Commit(opened, Bytes{7}), SavedGameStatus::Success);
    EXPECT_EQ(device.Commit(opened, Bytes{8}), SavedGameStatus::BadInput)
        << "committed twice through one open";

    // A listing describes saved games without opening them, so its entries cannot be committed.
    // The last read returns 7, which shows that neither the 8 nor the 9 was stored.
    FetchAnswer fetch;
    device->FetchAllSavedGames(DataSource::NetworkOnly, fetch.Callback());
    engine.Step(Frame);
    ASSERT_EQ(fetch.status, SavedGameStatus::Success);
    ASSERT_EQ(fetch.value.size(), 1u);
    EXPECT_FALSE(fetch.value[0].IsOpen());
    EXPECT_EQ(device.Commit(fetch.value[0], Bytes{9}), SavedGameStatus::BadInput);
    EXPECT_EQ(device.OpenAndRead(), (Bytes{7}));
}

// The conditions for one open and the status it must answer. Each row departs from a working open
// in a single point, so the status can be traced to that point.
struct OpenRefusal {
    const char* name;
    bool savedGamesEnabled;
    bool signedIn;
    bool online;
    std::string fileName;
    DataSource source;
    SavedGameStatus expected;
};

class GamesServicesOpenRefusals : public ::testing::TestWithParam<OpenRefusal> {};

// Builds its own engine and device in place of the shared fixture, because the set-up depends on
// the row: configuration and sign-in are skipped where the row says so.
TEST_P(GamesServicesOpenRefusals, RefuseWithTheirStatusAndCreateNothing) {
    const OpenRefusal& c = GetParam();
    testsupport::TestEngine engine;
    testsupport::LogCapture log(true);
    Device device(engine, engine.DataDirectory(), engine.DataDirectory() / "cloud", "device-a");
    if (c.savedGamesEnabled) device->Configure(ClientConfigurationBuilder().EnableSavedGames().Build());
    if (c.signedIn) device->SetSignedIn(true);
    // Set after sign-in, so the device is signed in and then loses its network.
    device.online = c.online;
    OpenAnswer open;
    device->OpenWithAutomaticConflictResolution(c.fileName, c.source, ConflictStrategy::LastKnownGood,
                                                open.Callback());
    engine.Step(Frame);
    EXPECT_EQ(open.status, c.expected);
    EXPECT_FALSE(open.value.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(engine.DataDirectory() / "x"));
    // Not even the folder for saved games may appear, so the refusal has to come before anything
    // is prepared on disk.
    EXPECT_FALSE(std::filesystem::exists(engine.DataDirectory() / "cloud" / "savedgames"));
}

// Disabled saved games have no status of their own and answer InternalError. The bad names cover
// an empty one, path separators, a leading dot and a length of 101 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamesServicesOpenRefusals,
    ::testing::Values(
        OpenRefusal{"SavedGamesNotEnabled", false, true, true, "slot", DataSource::NetworkOnly,
                    SavedGameStatus::InternalError},
        OpenRefusal{"SignedOut", true, false, true, "slot", DataSource::NetworkOnly,
                    SavedGameStatus::NotSignedIn},
        OpenRefusal{"OfflineNetworkOnly", true, true, false, "slot", DataSource::NetworkOnly,
                    SavedGameStatus::NetworkError},
        OpenRefusal{"EmptyName", true, true, true, "", DataSource::NetworkOnly, SavedGameStatus::BadInput},
        OpenRefusal{"ParentPath", true, true, true, "../../x", DataSource::NetworkOnly,
                    SavedGameStatus::BadInput},
        OpenRefusal{"Slash", true, true, true, "a/b", DataSource::NetworkOnly, SavedGameStatus::BadInput},
        OpenRefusal{"Hidden", true, true, true, ".slot", DataSource::NetworkOnly, SavedGameStatus::BadInput},
        OpenRefusal{"TooLong", true, true, true, std::string(101, 'a'), DataSource::NetworkOnly,
                    SavedGameStatus::BadInput}),
    [](const ::testing::TestParamInfo<OpenRefusal>& caseInfo) { return std::string(caseInfo.param.name); });

// The counterpart of the OfflineNetworkOnly refusal: the same missing network, but a source that
// allows the cache. The name has not been opened before, so a new saved game can be made offline
// too.
TEST_F(GamesServicesClientTest, AnOpenFromTheCacheWorksOffline) {
    device.Ready();
    device.online = false;
    OpenAnswer open;
    device->OpenWithAutomaticConflictResolution("slot", DataSource::CacheOrNetwork,
                                                ConflictStrategy::LastKnownGood, open.Callback());
    engine.Step(Frame);
    EXPECT_EQ(open.status, SavedGameStatus::Success);
}

TEST_F(GamesServicesClientTest, TwoDevicesOnOneCloudDirectorySeeEachOthersCommits) {
    device.Ready();
    testsupport::TempDirectory otherData;
    Device other(engine, otherData.path(), device->CloudDirectory(), "device-b");
    other.Ready();
    ASSERT_EQ(device.Commit(device.Open(), Bytes{1, 1}), SavedGameStatus::Success);
    EXPECT_EQ(other.OpenAndRead(), (Bytes{1, 1}));
    // The second device opens again before it commits, so it builds on the first commit and no
    // conflict arises.
    ASSERT_EQ(other.Commit(other.Open(), Bytes{2, 2}), SavedGameStatus::Success);
    EXPECT_EQ(device.OpenAndRead(), (Bytes{2, 2}));
}

class GamesServicesConflicts : public GamesServicesClientTest {
protected:
    // Both devices open version 1; the other device commits first, then this one commits over its
    // stale copy.
    void MakeConflict() {
        // The history is: version 1 holds {1}, both devices open it, the other device commits {2}
        // on top, and this one then commits {3} still based on version 1. Both commits succeed,
        // which leaves two successors of the same version for the next open to settle.
        device.Ready();
        other.Ready();
        engine.SetClock(std::make_unique<engine::ManualSystemClock>(utility::DateTime(2024, 5, 1)));
        ASSERT_EQ(device.Commit(device.Open(), Bytes{1}), SavedGameStatus::Success);
        // Both opens have to come before either commit. If one came after, it would start from the
        // newer version and there would be no conflict.
        const SavedGameMetadata mine = device.Open();
        const SavedGameMetadata theirs = other.Open();
        ASSERT_EQ(other.Commit(theirs, Bytes{2}), SavedGameStatus::Success);
        // Moves the clock on by one day, so that the stale commit is clearly the later one. Under
        // the first date both would carry the same time, and the most recently saved one would not
        // be defined.
        engine.SetClock(std::make_unique<engine::ManualSystemClock>(utility::DateTime(2024, 5, 2)));
        ASSERT_EQ(device.Commit(mine, Bytes{3}), SavedGameStatus::Success)
            << "a conflict is found at the next open";
    }

    testsupport::TempDirectory otherData;
    // Shares the cloud directory of the base fixture's device, while its data directory is its own
    // and is declared just above so that it exists first.
    Device other{engine, otherData.path(), engine.DataDirectory() / "cloud", "device-b"};
};

TEST_F(GamesServicesConflicts, LastKnownGoodKeepsTheCleanCommitAndDropsTheStaleOne) {
    MakeConflict();
    // {2} was committed on an up-to-date version and wins, although {3} is a day younger.
    EXPECT_EQ(device.OpenAndRead("slot", ConflictStrategy::LastKnownGood), (Bytes{2}));
    // Asks for the other strategy on purpose. If the conflict were still there, this open would
    // choose {3}; getting {2} shows that the first open settled it for both devices.
    EXPECT_EQ(other.OpenAndRead("slot", ConflictStrategy::MostRecentlySaved), (Bytes{2})) << "resolved once";
}

TEST_F(GamesServicesConflicts, MostRecentlySavedKeepsTheLaterCommit) {
    MakeConflict();
    // The device that did not make the stale commit does the resolving, so the outcome depends on
    // the cloud and not on who opens.
    const SavedGameMetadata resolved = other.Open("slot", ConflictStrategy::MostRecentlySaved);
    EXPECT_EQ(other.Read(resolved), (Bytes{3}));
    EXPECT_EQ(resolved.version, 3);
}

// How the controls treat a call: it fails, it answers after a delay, or it stays silent.
enum class Mode { Fail, Late, Never };

struct FailureCase {
    const char* name;
    GamesCall call;
    Mode mode;
};

// Starts one call of the given kind on a ready device with a committed saved game; counts its answers.
class GamesServicesFailureModes : public ::testing::TestWithParam<FailureCase> {
protected:
    // The first commit uses up its open, so a second open supplies the metadata that the read and
    // commit cases work on. A fatal failure in here keeps the test body from running.
    void SetUp() override {
        device.Ready();
        ASSERT_EQ(device.Commit(device.Open(), Bytes{5, 5}), SavedGameStatus::Success);
        opened = device.Open();
    }

    // Reduces the differently typed answers to one bool each, so a single test can judge them. The
    // callbacks capture the fixture and not locals, because a late answer arrives long after this
    // method has returned.
    void StartCall(GamesCall call) {
        switch (call) {
            case GamesCall::SignIn:
                // SetUp left the device signed in, so it signs out first to make this a real
                // sign-in.
                device->SignOut();
                device->SignIn([this](bool success) { Note(success); });
                break;
            case GamesCall::Open:
                device->OpenWithAutomaticConflictResolution(
                    "slot", DataSource::NetworkOnly, ConflictStrategy::LastKnownGood,
                    [this](SavedGameStatus status, const SavedGameMetadata&) { Note(status); });
                break;
            case GamesCall::Read:
                device->ReadBinaryData(opened,
                                       [this](SavedGameStatus status, const Bytes&) { Note(status); });
                break;
            case GamesCall::Commit:
                device->CommitUpdate(
                    opened, {}, Bytes{9, 9, 9},
                    [this](SavedGameStatus status, const SavedGameMetadata&) { Note(status); });
                break;
            case GamesCall::FetchAll:
                device->FetchAllSavedGames(
                    DataSource::NetworkOnly,
                    [this](SavedGameStatus status, const std::vector<SavedGameMetadata>&) { Note(status); });
                break;
            case GamesCall::ShowPicker:
                // The picker's choice is scripted before it is shown. It names the saved game
                // committed in SetUp, which is therefore among those listed.
                device->Controls().SetPickerAnswer(PickerAnswer::Choose("slot"));
                device->ShowSelectSavedGameUI("Savegames", 5, false, false,
                                              [this](PickerStatus status, const SavedGameMetadata&) {
                                                  answers.push_back(status == PickerStatus::SavedGameChosen);
                                              });
                break;
            default:
                // Catches a table row with a call that gives no asynchronous answer; without it
                // such a row would pass the silent case for the wrong reason.
                FAIL() << "no such asynchronous call";
        }
    }
    void Note(bool success) { answers.push_back(success); }
    void Note(SavedGameStatus status) { answers.push_back(status == SavedGameStatus::Success); }

    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
    Device device{engine, engine.DataDirectory(), engine.DataDirectory() / "cloud", "device-a"};
    SavedGameMetadata opened;
    std::vector<bool> answers;  // true for a successful answer
};

TEST_P(GamesServicesFailureModes, BehaveAsTheControlsSay) {
    const FailureCase& c = GetParam();
    switch (c.mode) {
        case Mode::Fail:
            // Limited to one call, since the same call is repeated below and has to succeed then.
            device->Controls().Set(c.call, CallBehaviour::Fail(SavedGameStatus::NetworkError).Times(1));
            break;
        case Mode::Late:
            device->Controls().Set(c.call, CallBehaviour::Late(3.0f));
            break;
        case Mode::Never:
            device->Controls().Set(c.call, CallBehaviour::Never());
            break;
    }
    StartCall(c.call);
    // Stops 0.1 seconds short of the 3 second delay. A failure has no delay and has arrived by
    // now.
    engine.RunFor(2.9, 0.1f);
    if (c.mode == Mode::Fail) {
        EXPECT_EQ(answers, std::vector<bool>{false});
        // For a commit this reuses the same opened metadata, so a commit that failed must not use
        // up its open.
        StartCall(c.call);
        engine.Step(Frame);
        EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "the failure was for one call";
    } else {
        EXPECT_TRUE(answers.empty()) << "answered before its delay";
        // Brings the total to about 3.1 seconds, just past the delay.
        engine.RunFor(0.2, 0.1f);
        if (c.mode == Mode::Late)
            EXPECT_EQ(answers, std::vector<bool>{true});
        else
            EXPECT_TRUE(answers.empty());
        // A long wait shows that the late answer is not repeated and that the silent call stays
        // silent.
        engine.RunFor(60, 0.5f);
        EXPECT_EQ(answers.size(), c.mode == Mode::Late ? 1u : 0u);
    }
    // Holds in the silent mode as well: a call that will never answer does not count as pending.
    EXPECT_EQ(device->PendingAnswerCount(), 0);
}

// Six calls in three modes each, 18 cases. A new asynchronous call needs its rows here and a
// branch in StartCall.
INSTANTIATE_TEST_SUITE_P(Cases, GamesServicesFailureModes,
                         ::testing::Values(FailureCase{"SignInFails", GamesCall::SignIn, Mode::Fail},
                                           FailureCase{"SignInLate", GamesCall::SignIn, Mode::Late},
                                           FailureCase{"SignInNever", GamesCall::SignIn, Mode::Never},
                                           FailureCase{"OpenFails", GamesCall::Open, Mode::Fail},
                                           FailureCase{"OpenLate", GamesCall::Open, Mode::Late},
                                           FailureCase{"OpenNever", GamesCall::Open, Mode::Never},
                                           FailureCase{"ReadFails", GamesCall::Read, Mode::Fail},
                                           FailureCase{"ReadLate", GamesCall::Read, Mode::Late},
                                           FailureCase{"ReadNever", GamesCall::Read, Mode::Never},
                                           FailureCase{"CommitFails", GamesCall::Commit, Mode::Fail},
                                           FailureCase{"CommitLate", GamesCall::Commit, Mode::Late},
                                           FailureCase{"CommitNever", GamesCall::Commit, Mode::Never},
                                           FailureCase{"FetchFails", GamesCall::FetchAll, Mode::Fail},
                                           FailureCase{"FetchLate", GamesCall::FetchAll, Mode::Late},
                                           FailureCase{"FetchNever", GamesCall::FetchAll, Mode::Never},
                                           FailureCase{"PickerFails", GamesCall::ShowPicker, Mode::Fail},
                                           FailureCase{"PickerLate", GamesCall::ShowPicker, Mode::Late},
                                           FailureCase{"PickerNever", GamesCall::ShowPicker, Mode::Never}),
                         [](const ::testing::TestParamInfo<FailureCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(GamesServicesClientTest, ACommitThatFailsOrNeverAnswersLeavesTheCloudAsItWas) {
    device.Ready();
    ASSERT_EQ(device.Commit(device.Open(), Bytes{1}), SavedGameStatus::Success);
    // The behaviour applies to commits alone, so the open inside the next line still works.
    device->Controls().Set(GamesCall::Commit, CallBehaviour::Fail(SavedGameStatus::Timeout).Times(1));
    EXPECT_EQ(device.Commit(device.Open(), Bytes{2}), SavedGameStatus::Timeout);
    device->Controls().Set(GamesCall::Commit, CallBehaviour::Never().Times(1));
    // The status is ignored because none arrives; the helper would report InternalError. The
    // second of running time afterwards gives a hidden write the chance to happen before the read
    // checks for it.
    device.Commit(device.Open(), Bytes{3});
    engine.RunFor(1, 0.1f);
    EXPECT_EQ(device.OpenAndRead(), (Bytes{1}));
}

TEST_F(GamesServicesClientTest, ALateAnswerTakesEffectWhenItArrives) {
    device.Ready();
    const SavedGameMetadata opened = device.Open();
    device->Controls().Set(GamesCall::Commit, CallBehaviour::Late(12.0f).Times(1));
    OpenAnswer commit;
    device->CommitUpdate(opened, {}, Bytes{4}, commit.Callback());
    engine.RunFor(11.9, 0.1f);
    // The commit must not touch the cloud while its answer is outstanding. This check steps two
    // more frames, about 0.03 seconds, which with the 11.9 before still stays under the 12 second
    // delay. It also opens the same slot, and the waiting commit has to survive that.
    EXPECT_TRUE(device.OpenAndRead().empty());
    engine.RunFor(0.2, 0.1f);
    EXPECT_EQ(commit.status, SavedGameStatus::Success);
    EXPECT_EQ(device.OpenAndRead(), (Bytes{4}));
}

TEST_F(GamesServicesClientTest, PickerShowsTheMostRecentFirstAndAnswersWhatThePlayerPicks) {
    device.Ready();
    for (int day = 1; day <= 4; ++day) {
        // One day per save gives each a different date, which fixes the order the picker has to
        // show.
        engine.SetClock(std::make_unique<engine::ManualSystemClock>(utility::DateTime(2024, 1, day)));
        ASSERT_EQ(
            device.Commit(device.Open("slot-" + std::to_string(day)), Bytes{static_cast<std::uint8_t>(day)}),
            SavedGameStatus::Success);
    }
    // Scripts the player's choice, shows at most three entries and returns the result after the
    // frame in which it was answered. The result is copied out only then, so the callback has
    // already filled it.
    const auto pick = [&](PickerAnswer answer, bool offerNewSave) {
        device->Controls().SetPickerAnswer(std::move(answer));
        PickerResult result;
        device->ShowSelectSavedGameUI("Savegames", 3, offerNewSave, false, result.Callback());
        engine.Step(Frame);
        return result;
    };

    // With four saves and room for three, slot-1 is the oldest and drops out.
    PickerResult chosen = pick(PickerAnswer::Choose("slot-3"), false);
    EXPECT_EQ(device->Controls().LastPickerEntries(),
              (std::vector<std::string>{"slot-4", "slot-3", "slot-2"}));
    EXPECT_EQ(chosen.status, PickerStatus::SavedGameChosen);
    EXPECT_EQ(chosen.value.fileName, "slot-3");
    // Choosing does not open the saved game; a caller has to open it by name before reading or
    // committing.
    EXPECT_FALSE(chosen.value.IsOpen());

    EXPECT_EQ(pick(PickerAnswer::Choose("slot-1"), false).status, PickerStatus::ClosedByUser) << "not shown";
    // Choosing a new save counts as a choice but carries an empty file name, so callers have to
    // check the name before opening.
    PickerResult fresh = pick(PickerAnswer::ChooseNewSave(), true);
    EXPECT_EQ(fresh.status, PickerStatus::SavedGameChosen);
    EXPECT_EQ(fresh.value.fileName, "");
    // The same answer without the offer ends as if the player had closed the picker.
    EXPECT_EQ(pick(PickerAnswer::ChooseNewSave(), false).status, PickerStatus::ClosedByUser);
    EXPECT_EQ(pick(PickerAnswer::Close(), true).status, PickerStatus::ClosedByUser);
    // The last entry belongs to the closed picker above, which did offer a new save, hence
    // create=true.
    EXPECT_EQ(device->Controls().CallLog().back().ToString(),
              "ShowPicker(Savegames max=3 create=true delete=false)");
}

TEST_F(GamesServicesClientTest, TheCallLogKeepsCallOrder) {
    device->Configure(ClientConfigurationBuilder().EnableSavedGames().Build());
    device->IsSignedIn();
    // Each answer starts the next call, which takes a frame per link: sign-in on the first, open
    // on the second, commit on the third. Four frames leave one to spare.
    device->SignIn([&](bool) {
        device->OpenWithAutomaticConflictResolution(
            "slot", DataSource::NetworkOnly, ConflictStrategy::LastKnownGood,
            [&](SavedGameStatus, const SavedGameMetadata& metadata) {
                device->CommitUpdate(metadata, {}, Bytes{1, 2}, [](SavedGameStatus, auto&) {});
            });
    });
    engine.RunFrames(4);
    EXPECT_EQ(device->Controls().CallTexts(),
              (std::vector<std::string>{"Configure(savedGames=true)", "IsSignedIn()", "SignIn()",
                                        "Open(slot NetworkOnly LastKnownGood)", "Commit(slot 2 bytes)"}));
    // The names leave out the IsSignedIn query, which the full texts above do include.
    EXPECT_EQ(device->Controls().CallNames(),
              (std::vector<std::string>{"Configure", "SignIn", "Open", "Commit"}));
}

TEST_F(GamesServicesClientTest, ADamagedSavedGameFailsToOpenAndStaysAsItIs) {
    device.Ready();
    // Has to match the client's own layout, a savedgames folder with the slot name and a
    // .savedgame ending. Otherwise the open would find nothing and create a new saved game.
    const std::filesystem::path file = device->CloudDirectory() / "savedgames" / "slot.savedgame";
    const Bytes damaged{'n', 'o', 't', ' ', 'a', ' ', 'h', 'e', 'a', 'd', 'e', 'r'};
    ASSERT_TRUE(services::DurableFile::WriteAtomically(file, damaged));
    OpenAnswer open;
    device->OpenWithAutomaticConflictResolution("slot", DataSource::NetworkOnly,
                                                ConflictStrategy::LastKnownGood, open.Callback());
    engine.Step(Frame);
    EXPECT_EQ(open.status, SavedGameStatus::InternalError);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "slot"));
    // The open may neither delete the damaged file nor replace it with an empty one, so its bytes
    // are still there for a rescue.
    EXPECT_EQ(testsupport::FileBytes(file), damaged);
}

TEST_F(GamesServicesClientTest, ADestroyedClientDropsItsAnswers) {
    int answers = 0;
    {
        // Destroyed at the end of the block, before a frame has run, so its answer is still
        // waiting at that moment. The frames after it show that the callback is dropped with its
        // client.
        Device shortLived(engine, engine.DataDirectory(), engine.DataDirectory() / "cloud", "device-c");
        shortLived->SignIn([&](bool) { ++answers; });
    }
    engine.RunFrames(3);
    EXPECT_EQ(answers, 0);
}

TEST(GamesServices, EachEngineGetsItsOwnClientWithTheCloudDirectoryOfItsSettings) {
    std::filesystem::path firstData;
    {
        // Each engine lives in its own block, so the first is gone before the second starts.
        testsupport::TestEngine engine;
        firstData = engine.DataDirectory();
        GamesServicesClient& client = engine.Service<GamesServicesClient>();
        // Asking the same engine again has to return the same object and not a second client.
        EXPECT_EQ(&client, &engine.Service<GamesServicesClient>());
        EXPECT_EQ(client.CloudDirectory(), engine.DataDirectory() / "cloud");
        // Raises the count on this client, so that the 0 checked in the second block can tell a
        // new client from a reused one.
        client.Configure({});
    }
    {
        testsupport::TestEngine engine;
        testsupport::TempDirectory shared;
        // Put in place before the client is first requested, because the client takes its cloud
        // directory from this setting. The data directory stays that of the engine.
        engine::Settings::SetString(GamesServicesClient::CloudDirectorySettingKey, shared.path().string());
        GamesServicesClient& client = engine.Service<GamesServicesClient>();
        EXPECT_EQ(client.ConfigurationCount(), 0) << "a new engine, a new client";
        EXPECT_EQ(client.DataDirectory(), engine.DataDirectory());
        EXPECT_EQ(client.CloudDirectory(), shared.path());
    }
}

TEST(GamesServices, AnEnginesClientAnswersThroughThatEngineAndReadsItsNetwork) {
    testsupport::LogCapture log(true);  // the second engine warns that it replaces the first
    testsupport::TestEngine first;
    testsupport::TestEngine second;  // the current engine from here on
    // Goes through the first engine's own application, as the second engine is the current one by
    // now. The second engine's network is left as it is.
    first.application().internetReachability = engine::NetworkReachability::NotReachable;
    GamesServicesClient& client = first.Service<GamesServicesClient>();
    EXPECT_EQ(client.DataDirectory(), first.DataDirectory());
    std::optional<bool> signedIn;
    client.SignIn([&](bool success) { signedIn = success; });
    // Running the wrong engine must not deliver the answer, even though it is the current one; the
    // answer waits in the queue of the engine that owns the client.
    second.RunFrames(3);
    EXPECT_FALSE(signedIn.has_value()) << "answered through the other engine";
    first.RunFrames(3);
    ASSERT_TRUE(signedIn.has_value());
    EXPECT_FALSE(*signedIn) << "the first engine has no network";
}

}  // namespace
