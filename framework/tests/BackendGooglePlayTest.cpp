/*
 * Drives the Google Play storage adapter frame by frame against a scripted games client whose
 * cloud is a plain directory. A typical test makes a request, runs frames so that answers can
 * arrive, then checks the raised result, the client's call log or the bytes in the cloud
 * directory. Failures, delays and picker choices are set through Controls() before the request
 * they should affect. Since answers need frames, the time run between a request and its check is
 * part of the case being tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "framework/tests/BackendTestSupport.h"
#include "platform/engine/Settings.h"
#include "platform/services/games/CloudStore.h"
#include "platform/services/games/DurableFile.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace VorquelEntity {
namespace {

using backendtest::StorageResults;
using services::CallBehaviour;
using services::GamesCall;
using services::SavedGameStatus;
using Result = StorageAdapterRequestResult;

// Seconds per simulated frame. The adapter's 10 second time-out is therefore about 100 frames,
// while 3 frames cover only 0.3 seconds.
constexpr float Frame = 0.1f;

// The data of a saved game in the cloud directory; empty when it is not there or does not read.
std::vector<std::uint8_t> SavedGameData(const std::filesystem::path& cloud, const std::string& name) {
    const services::CloudStore::ReadResult read = services::CloudStore(cloud).Read(name);
    return read && *read ? (*read)->data : std::vector<std::uint8_t>{};
}

// The date and the character are fixed, so two records made here differ only in gems. Comparing
// records then tells which of two saves ended up in the cloud.
core::PersistentData MakeRecord(int gems) {
    core::PersistentData record(utility::DateTime(2024, 1, 1, utility::DateTimeKind::Utc));
    record.gems = gems;
    record.UnlockCharacter(42, 3);
    return record;
}

// One device of the player: an engine on its own data directory with a cloud adapter on a cloud
// directory that devices may share.
class Device {
public:
    // The members, including the result recorders, are already built when this body runs. The
    // device identifier and the cloud directory are set before Initialize, so the adapter does not
    // start up without them. Signing in directly leaves no SignIn entry in the call log, which the
    // tests on call names count on.
    Device(const std::filesystem::path& cloud, std::string deviceIdentifier) {
        engine.application().deviceUniqueIdentifier = std::move(deviceIdentifier);
        engine::Settings::SetString(services::GamesServicesClient::CloudDirectorySettingKey, cloud.string());
        adapter.Initialize();
        Client().SetSignedIn(true);
    }

    services::GamesServicesClient& Client() { return engine.Service<services::GamesServicesClient>(); }
    void Frames(int count) { engine.RunFrames(count, Frame); }

    // Order matters here, since members are built from top to bottom: the engine spawns the
    // adapter, and the recorders take the adapter's events. Destruction runs the other way, so the
    // engine outlives the recorders.
    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
    GooglePlayStorageAdapter& adapter = engine.Spawn<GooglePlayStorageAdapter>();
    StorageResults loads{adapter.OnLoad};
    StorageResults saves{adapter.OnSave};
    core::PersistentData record = MakeRecord(100);
};

class BackendGooglePlay : public ::testing::Test {
protected:
    std::vector<std::uint8_t> CloudBytes() {
        return SavedGameData(device.Client().CloudDirectory(), device.adapter.defaultFileName);
    }

    testsupport::TempDirectory cloud;
    Device device{cloud.path(), "device-a"};
};

TEST_F(BackendGooglePlay, InitializeConfiguresTheClientWithSavedGames) {
    EXPECT_TRUE(device.adapter.IsInitialized());
    EXPECT_TRUE(device.adapter.HasOwnGUI());
    EXPECT_FLOAT_EQ(device.adapter.Timeout(), 10.0f);
    EXPECT_TRUE(device.Client().Configuration().savedGamesEnabled);
    EXPECT_EQ(device.Client().CloudDirectory(), cloud.path());
}

TEST_F(BackendGooglePlay, ARecordSavedToTheCloudLoadsBackAndAnswersCameOnLaterFrames) {
    device.adapter.Save(device.record);
    EXPECT_EQ(device.saves.Count(), 0u) << "the cloud never answers inside the call";
    device.Frames(3);
    ASSERT_EQ(device.saves.Count(), 1u);
    EXPECT_EQ(device.saves.Last().result, Result::Success);
    const std::vector<std::byte> stored = StorageAdapter::SerializeData(device.record.ToJson());
    const std::vector<std::uint8_t> cloudBytes = CloudBytes();
    ASSERT_EQ(cloudBytes.size(), stored.size()) << "the saved game holds the record bytes unshifted";
    // The three-iterator form of std::equal does not look at the end of stored, so the size ASSERT
    // above must come first. The predicate is needed because std::byte does not compare with an
    // integer type.
    EXPECT_TRUE(std::equal(cloudBytes.begin(), cloudBytes.end(), stored.begin(),
                           [](std::uint8_t a, std::byte b) { return a == static_cast<std::uint8_t>(b); }));

    device.adapter.Load<core::PersistentData>();
    device.Frames(3);
    ASSERT_EQ(device.loads.Count(), 1u);
    EXPECT_EQ(device.loads.Last().result, Result::Success);
    EXPECT_EQ(device.loads.Last().record, device.record);
    // Configure comes from Initialize, the first Open and Commit from the save, the second Open
    // and Read from the load. Saving and loading both begin by opening the saved game.
    EXPECT_EQ(device.Client().Controls().CallNames(),
              (std::vector<std::string>{"Configure", "Open", "Commit", "Open", "Read"}));
}

TEST_F(BackendGooglePlay, ANewOrZeroByteSavedGameLoadsEmpty) {
    device.adapter.Load<core::PersistentData>();
    device.Frames(3);
    ASSERT_EQ(device.loads.Count(), 1u);
    EXPECT_EQ(device.loads.Last().result, Result::Empty);

    // This saved game is written straight into the cloud directory, past the adapter, with its
    // data left empty: it exists but has no bytes.
    services::CloudStore::SavedGame empty;
    empty.metadata.fileName = device.adapter.defaultFileName;
    empty.metadata.version = 1;
    ASSERT_TRUE(services::CloudStore(cloud.path()).Write(empty));
    device.adapter.Load<core::PersistentData>();
    device.Frames(3);
    EXPECT_EQ(device.loads.Last().result, Result::Empty);
}

TEST_F(BackendGooglePlay, ASignedOutPlayerIsAskedToSignInFirst) {
    device.Client().SignOut();
    // Drops the Configure entry and anything logged by signing out, so that the expected list
    // starts at the save.
    device.Client().Controls().ClearCallLog();
    device.adapter.Save(device.record);
    device.Frames(4);
    EXPECT_EQ(device.saves.Last().result, Result::Success);
    EXPECT_EQ(device.Client().Controls().CallNames(), (std::vector<std::string>{"SignIn", "Open", "Commit"}));
}

TEST_F(BackendGooglePlay, ARefusedSignInEndsLoadsAndSavesWithItsText) {
    device.Client().SignOut();
    // The behaviour has no Times limit, so it also refuses the sign-in that the load tries later.
    device.Client().Controls().Set(GamesCall::SignIn, CallBehaviour::Fail());
    device.adapter.Save(device.record);
    device.Frames(2);
    ASSERT_EQ(device.saves.Count(), 1u);
    EXPECT_EQ(device.saves.Last().result, Result::Fail);
    EXPECT_EQ(device.saves.Last().message, "Cannot authenticate with Google Play Games.");
    device.adapter.Load<core::PersistentData>();
    device.Frames(2);
    ASSERT_EQ(device.loads.Count(), 1u);
    EXPECT_EQ(device.loads.Last().message, "Cannot authenticate with Google Play Games.");
    EXPECT_EQ(device.Client().Controls().CountOf(GamesCall::Open), 0);
}

// One row of the failure table: the call that fails, its status, and the message a load or a save
// must then raise. The name ends up in the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct FailureText {
    const char* name;
    bool load;
    GamesCall call;
    SavedGameStatus status;
    const char* text;
};

class BackendGooglePlayFailures : public BackendGooglePlay,
                                  public ::testing::WithParamInterface<FailureText> {};

TEST_P(BackendGooglePlayFailures, EndTheRequestWithTheStatusInTheText) {
    const FailureText& c = GetParam();
    device.Client().Controls().Set(c.call, CallBehaviour::Fail(c.status));
    if (c.load)
        device.adapter.Load<core::PersistentData>();
    else
        device.adapter.Save(device.record);
    device.Frames(4);
    StorageResults& results = c.load ? device.loads : device.saves;
    ASSERT_EQ(results.Count(), 1u);
    EXPECT_EQ(results.Last().result, Result::Fail);
    EXPECT_EQ(results.Last().message, c.text);
    // In the load rows no save was started; in the save rows this shows that the failure let go of
    // the data, so a later save is not blocked.
    EXPECT_FALSE(device.adapter.IsHoldingSavingData());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendGooglePlayFailures,
    ::testing::Values(FailureText{"LoadOpen", true, GamesCall::Open, SavedGameStatus::NetworkError,
                                  "Loading error: NetworkError."},
                      FailureText{"LoadRead", true, GamesCall::Read, SavedGameStatus::InternalError,
                                  "Loading error: InternalError."},
                      FailureText{"SaveOpen", false, GamesCall::Open, SavedGameStatus::NotSignedIn,
                                  "Saving error: NotSignedIn."},
                      FailureText{"SaveCommit", false, GamesCall::Commit, SavedGameStatus::Timeout,
                                  "Saving error: Timeout."}),
    [](const ::testing::TestParamInfo<FailureText>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BackendGooglePlay, AnOpenThatNeverAnswersTimesOutAndDoesNotBlockTheNextSave) {
    // Times(1) uses the silence up on the first open, so the second save below gets a normal
    // answer.
    device.Client().Controls().Set(GamesCall::Open, CallBehaviour::Never().Times(1));
    device.adapter.Save(device.record);
    // 9.9 seconds stay just under the 10 second limit, and the further 0.2 bring the total to
    // 10.1. Checking both sides shows that the time-out is neither early nor missing.
    device.engine.RunFor(9.9, Frame);
    EXPECT_EQ(device.saves.Count(), 0u);
    device.engine.RunFor(0.2, Frame);
    ASSERT_EQ(device.saves.Count(), 1u);
    EXPECT_EQ(device.saves.Last().message, "Save timeout.");
    EXPECT_FALSE(device.adapter.IsHoldingSavingData()) << "the lock goes with its request";

    device.adapter.Save(device.record);
    device.Frames(3);
    ASSERT_EQ(device.saves.Count(), 2u);
    EXPECT_EQ(device.saves.Last().result, Result::Success);
}

TEST_F(BackendGooglePlay, ALateOpenAfterTheTimeOutCommitsNothingOverANewerSave) {
    core::PersistentData older = MakeRecord(1);
    core::PersistentData newer = MakeRecord(2);
    // The older save opens at 0 and times out at about 10, but its open answers only at 12. The
    // newer save starts at about 10.05, and 3 more seconds bring the clock to about 13, so the
    // late answer arrives before the checks.
    device.Client().Controls().Set(GamesCall::Open, CallBehaviour::Late(12.0f).Times(1));
    device.adapter.Save(older);
    device.engine.RunFor(10.05, Frame);
    ASSERT_EQ(device.saves.Count(), 1u);
    EXPECT_EQ(device.saves.Last().message, "Save timeout.");
    device.adapter.Save(newer);
    device.engine.RunFor(3, Frame);  // past the late answer of the first open
    ASSERT_EQ(device.saves.Count(), 2u);
    EXPECT_EQ(device.saves.Last().result, Result::Success);
    // One commit for two saves: the late open was ignored. Had it gone on, it would have written
    // gems 1 over gems 2.
    EXPECT_EQ(device.Client().Controls().CountOf(GamesCall::Commit), 1);

    device.adapter.Load<core::PersistentData>();
    device.Frames(3);
    EXPECT_EQ(device.loads.Last().record, newer);
}

TEST_F(BackendGooglePlay, AReadThatNeverAnswersEndsTheLoadByItsTimeOut) {
    device.Client().Controls().Set(GamesCall::Read, CallBehaviour::Late(15.0f).Times(1));
    device.adapter.Load<core::PersistentData>();
    device.engine.RunFor(10.05, Frame);
    ASSERT_EQ(device.loads.Count(), 1u);
    EXPECT_EQ(device.loads.Last().message, "Load timeout.");
    EXPECT_EQ(device.loads.Last().failureKind, StorageFailureKind::MayPass);
    device.adapter.Load<core::PersistentData>();  // a new load while the late read is still out
    // Runs to about 16 seconds, past the late answer of the first read but short of the second
    // load's own time-out at about 20. A count above 2 would mean that the late read had raised a
    // result too.
    device.engine.RunFor(6, Frame);
    ASSERT_EQ(device.loads.Count(), 2u);
    EXPECT_EQ(device.loads.Last().result, Result::Empty) << "answered by its own read, once";
}

// Both saves are requested before a frame runs, so the second arrives while the first is still
// under way. Two commits show that neither is dropped, and the load shows that the newer record
// was stored last.
TEST_F(BackendGooglePlay, TwoSavesInQuickSuccessionStoreBothAndRaiseOnlyTheSecond) {
    core::PersistentData first = MakeRecord(1);
    core::PersistentData second = MakeRecord(2);
    device.adapter.Save(first);
    device.adapter.Save(second);
    device.Frames(8);
    ASSERT_EQ(device.saves.Count(), 1u);
    EXPECT_EQ(device.saves.Last().result, Result::Success);
    EXPECT_EQ(device.Client().Controls().CountOf(GamesCall::Commit), 2);
    device.adapter.Load<core::PersistentData>();
    device.Frames(3);
    EXPECT_EQ(device.loads.Last().record, second);
}

TEST(BackendGooglePlayDevices, TwoDevicesShareTheSavedGameButOnlyTheSameDeviceIdentifierDecodesIt) {
    // Declared outside the scopes below, so it outlives the devices. Each scope ends one device
    // before the next begins, and only this directory and the copied bytes carry over.
    testsupport::TempDirectory cloud;
    const core::PersistentData record = MakeRecord(777);
    std::vector<std::uint8_t> cloudBytes;
    {
        Device a(cloud.path(), "device-a");
        a.adapter.Save(record);
        a.Frames(3);
        ASSERT_EQ(a.saves.Last().result, Result::Success);
        cloudBytes = SavedGameData(cloud.path(), a.adapter.defaultFileName);
    }
    {
        Device again(cloud.path(), "device-a");  // the same device after a reinstall
        again.adapter.Load<core::PersistentData>();
        again.Frames(3);
        ASSERT_EQ(again.loads.Count(), 1u);
        EXPECT_EQ(again.loads.Last().record, record);
    }
    {
        Device b(cloud.path(), "device-b");
        b.adapter.Load<core::PersistentData>();
        b.Frames(3);
        ASSERT_EQ(b.loads.Count(), 1u);
        EXPECT_EQ(b.loads.Last().result, Result::Fail);
        EXPECT_EQ(b.loads.Last().message, StorageAdapter::UndecodableDataMessage);
        EXPECT_EQ(b.loads.Last().failureKind, StorageFailureKind::Lasting);
        const std::filesystem::path copy = b.engine.DataDirectory() / "cloud-FendrelSave.unreadable";
        EXPECT_EQ(testsupport::FileBytes(copy), cloudBytes);
        EXPECT_TRUE(b.log.Contains(engine::LogType::Warning, copy.string()));
    }
    EXPECT_EQ(SavedGameData(cloud.path(), "FendrelSave"), cloudBytes) << "the cloud keeps the bytes";
}

struct FilenameCase {
    const char* name;
    std::vector<std::string> taken;
    std::string expected;
};

class BackendGooglePlayFilenames : public BackendGooglePlay,
                                   public ::testing::WithParamInterface<FilenameCase> {};

TEST_P(BackendGooglePlayFilenames, TheFirstFreeNumberedName) {
    device.adapter.defaultFileName = "slot";
    device.adapter.SetSavedGamesList(GetParam().taken);
    EXPECT_EQ(device.adapter.GetFirstAvailableFilename(), GetParam().expected);
}

// The lowest free number wins: with slot-1 and slot-3 taken the answer is slot-2, not slot-4.
// Names without a number or with another base, such as slot and other-1, take up no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackendGooglePlayFilenames,
    ::testing::Values(FilenameCase{"NoneTaken", {}, "slot-1"},
                      FilenameCase{"AGap", {"slot-1", "slot-3"}, "slot-2"},
                      FilenameCase{"OthersIgnored", {"slot", "other-1"}, "slot-1"},
                      FilenameCase{"AllTaken", {"slot-1", "slot-2", "slot-3", "slot-4", "slot-5"}, ""}),
    [](const ::testing::TestParamInfo<FilenameCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BackendGooglePlay, TheOwnScreensPickASavedGameOrANewSlot) {
    // The picker answers by script. Choosing a new save leaves the name to the adapter, and as the
    // cloud is still empty that is the default name with number 1, which the load further down
    // then picks.
    device.Client().Controls().SetPickerAnswer(services::PickerAnswer::ChooseNewSave());
    device.adapter.SaveWithOwnGUI(device.record);
    device.Frames(6);
    ASSERT_EQ(device.saves.Count(), 1u);
    EXPECT_EQ(device.saves.Last().result, Result::Success);
    EXPECT_EQ(device.adapter.SavedGamesList(), std::vector<std::string>{});
    EXPECT_EQ(services::CloudStore(cloud.path()).List().at(0).fileName, "FendrelSave-1");
    const auto& calls = device.Client().Controls().CallLog();
    const auto picker = std::find_if(calls.begin(), calls.end(), [](const services::GamesCallRecord& r) {
        return r.call == GamesCall::ShowPicker;
    });
    ASSERT_NE(picker, calls.end());
    EXPECT_EQ(picker->ToString(), "ShowPicker(Savegames max=5 create=true delete=false)");

    device.Client().Controls().SetPickerAnswer(services::PickerAnswer::Choose("FendrelSave-1"));
    device.adapter.LoadWithOwnGUI<core::PersistentData>();
    device.Frames(6);
    ASSERT_EQ(device.loads.Count(), 1u);
    EXPECT_EQ(device.loads.Last().record, device.record);

    device.Client().Controls().SetPickerAnswer(services::PickerAnswer::Close());
    device.adapter.LoadWithOwnGUI<core::PersistentData>();
    device.Frames(6);
    EXPECT_EQ(device.loads.Last().message, "Loading error: ClosedByUser.");
    device.adapter.SaveWithOwnGUI(device.record);
    device.Frames(6);
    EXPECT_EQ(device.saves.Last().message, "Saving error: ClosedByUser.");
    EXPECT_FALSE(device.adapter.IsHoldingSavingData());

    // The picker is still set to Close here. Getting the fetch message instead of ClosedByUser
    // shows that the list is fetched before the screen opens and that a failed fetch ends the save
    // there.
    device.Client().Controls().Set(GamesCall::FetchAll, CallBehaviour::Fail());
    device.adapter.SaveWithOwnGUI(device.record);
    device.Frames(6);
    EXPECT_EQ(device.saves.Last().message, "Cannot fetch existing save games in Google Play Games.");
}

}  // namespace
}  // namespace VorquelEntity
