/*
 * Tests the local encrypted storage adapter against real files: what a save writes, what each kind
 * of file on disk loads as, and what is kept when something goes wrong. The fixture owns an
 * engine, one adapter and two result recorders; the adapter answers within the call, so tests act
 * and then read the last result without stepping frames. Records come from MakeRecord, whose
 * fields follow from one number, so a loaded record can be checked whole. Directories placed where
 * files belong provoke the failures. The last test forks a child that saves until it is killed,
 * then loads what it left.
 */
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "framework/tests/BackendTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/services/games/DurableFile.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/Exceptions.h"
#include "utility/Random.h"

namespace VorquelEntity {
namespace {

using backendtest::StorageResults;
using services::DurableFile;
using Bytes = std::vector<std::uint8_t>;

// The fixture, the kill test and the CutShort case all use this one identifier, so a file written
// under one engine decodes under the next.
constexpr const char* Device = "0123456789abcdef0123456789abcdef";

// A record whose fields all follow from k, so a torn or mixed record shows.
core::PersistentData MakeRecord(int k) {
    // The date is fixed so that two records made from the same k compare equal whenever they are
    // made.
    core::PersistentData record(utility::DateTime(2024, 1, 1, utility::DateTimeKind::Utc));
    record.gems = k;
    record.prestige = k;
    record.lifeCapsules = k % 13;
    // At most 19 characters are unlocked. For k = 17: gems and prestige are 17, life capsules 17 %
    // 13 = 4, and characters 100 to 116 are unlocked with second arguments cycling from 0 to 4.
    for (int i = 0; i < k % 20; ++i) record.UnlockCharacter(100 + i, i % 5);
    return record;
}

// Saves MakeRecord(k); the local adapter stores it before returning, so a local record serves.
void Store(StorageAdapter& adapter, int k, bool withOwnGUI = false) {
    const core::PersistentData record = MakeRecord(k);
    if (withOwnGUI)
        adapter.SaveWithOwnGUI(record);
    else
        adapter.Save(record);
}

bool IsMadeRecord(const core::PersistentData& record) {
    // The gems field gives back k, from which the whole record is rebuilt and compared. A negative
    // count is refused first, since no test stores a negative k.
    return record.gems >= 0 && record == MakeRecord(record.gems);
}

// Builds the bytes the adapter would have written on a machine with the given identifier. An
// engine must be running, because the first Encrypter call works with that engine's identifier.
Bytes FileBytesOf(const core::PersistentData& record, const std::string& device) {
    std::vector<std::byte> scrambled = StorageAdapter::SerializeData(record.ToJson());
    StorageAdapter::Encrypter(scrambled);          // undo this engine's scramble...
    StorageAdapter::Encrypter(scrambled, device);  // ...and redo it with the named device's
    // The file form adds one to each scrambled byte modulo 256: 0x41 is written as 0x42 and 0xFF
    // as 0x00.
    Bytes bytes;
    for (std::byte b : scrambled)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(b) + 1));
    return bytes;
}

class BackendStandalone : public ::testing::Test {
protected:
    BackendStandalone() {
        // The identifier goes in before any save or load, since the scramble depends on it.
        engine.application().deviceUniqueIdentifier = Device;
        adapter.Initialize();
    }

    std::filesystem::path File() const { return adapter.FilePath(); }
    // The += extends the file name itself, giving EncryptedData.unreadable beside the save; a /=
    // would name an entry inside it.
    std::filesystem::path Aside(const char* suffix = ".unreadable") const {
        std::filesystem::path path = File();
        path += suffix;
        return path;
    }

    // Declaration order matters here. The engine must exist before the adapter is spawned into it,
    // and the recorders subscribe to the adapter's events, so they are built last and destroyed
    // first.
    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
    StandaloneEncryptedStorageAdapter& adapter = engine.Spawn<StandaloneEncryptedStorageAdapter>();
    StorageResults loads{adapter.OnLoad};
    StorageResults saves{adapter.OnSave};
};

TEST_F(BackendStandalone, ARecordSavedIsLoadedBackAndBothAnswerInsideTheCall) {
    EXPECT_TRUE(adapter.IsInitialized());
    EXPECT_EQ(File(), engine.DataDirectory() / "EncryptedData");
    const core::PersistentData record = MakeRecord(17);
    adapter.Save(record);
    ASSERT_EQ(saves.Count(), 1u);
    EXPECT_EQ(saves.Last().result, StorageAdapterRequestResult::Success);
    adapter.Load<core::PersistentData>();
    ASSERT_EQ(loads.Count(), 1u);
    EXPECT_EQ(loads.Last().result, StorageAdapterRequestResult::Success);
    ASSERT_TRUE(loads.Last().record.has_value());
    EXPECT_EQ(*loads.Last().record, record);
    EXPECT_TRUE(log.Contains("VorquelEntity.StandaloneEncryptedStorageAdapter: Save success."));
    // An atomic write goes through a temporary file, and a finished save may not leave it behind.
    EXPECT_FALSE(std::filesystem::exists(DurableFile::TemporaryPathOf(File())));
}

// A missing file answers Empty, whereas a file of zero bytes answers Success without a record, as
// the next test shows.
TEST_F(BackendStandalone, WithoutAFileTheLoadIsEmpty) {
    adapter.Load<core::PersistentData>();
    ASSERT_EQ(loads.Count(), 1u);
    EXPECT_EQ(loads.Last().result, StorageAdapterRequestResult::Empty);
}

TEST_F(BackendStandalone, AZeroByteFileLoadsAsSuccessWithNoRecord) {
    ASSERT_TRUE(DurableFile::WriteAtomically(File(), Bytes{}));
    adapter.Load<core::PersistentData>();
    ASSERT_EQ(loads.Count(), 1u);
    EXPECT_EQ(loads.Last().result, StorageAdapterRequestResult::Success);
    EXPECT_FALSE(loads.Last().record.has_value());
    EXPECT_FALSE(std::filesystem::exists(Aside())) << "0 bytes is no record, not an unreadable one";
}

TEST_F(BackendStandalone, TheFileHoldsEachStoredByteShiftedByOneAndAByteOf255WrapsToZero) {
    // Find a record whose stored bytes hold a 255, so the wrap is exercised.
    core::PersistentData record = MakeRecord(0);
    std::vector<std::byte> stored;
    std::size_t wrapAt = 0;
    bool found = false;
    for (int k = 0; k < 2000 && !found; ++k) {
        // Both loops stop once found is set, so record, stored and wrapAt still belong to the same
        // k afterwards.
        record = MakeRecord(k);
        stored = StorageAdapter::SerializeData(record.ToJson());
        for (std::size_t i = 0; i < stored.size() && !found; ++i)
            if (stored[i] == std::byte{0xFF}) wrapAt = i, found = true;
    }
    ASSERT_TRUE(found);
    adapter.Save(record);
    // A missing file becomes an empty vector here and then fails the size check, which also keeps
    // the index loop within both buffers.
    const Bytes file = testsupport::FileBytes(File()).value_or(Bytes{});
    ASSERT_EQ(file.size(), stored.size());
    for (std::size_t i = 0; i < file.size(); ++i)
        ASSERT_EQ(file[i], static_cast<std::uint8_t>(static_cast<std::uint8_t>(stored[i]) + 1))
            << "byte " << i;
    // The stored 0xFF plus one is 256, of which a byte keeps 0.
    EXPECT_EQ(file[wrapAt], 0);
    adapter.Load<core::PersistentData>();
    ASSERT_TRUE(loads.Last().record.has_value());
    EXPECT_EQ(*loads.Last().record, record);
}

struct UnreadableCase {
    const char* name;
    // A function rather than ready bytes, because parameters are built before the fixture's engine
    // exists and FileBytesOf needs that engine. The test body calls it.
    std::function<Bytes()> fileBytes;
};

class BackendStandaloneUnreadable : public BackendStandalone,
                                    public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(BackendStandaloneUnreadable, ALoadThatFailsKeepsTheBytesAndACopyThatOutlivesTheNextSave) {
    const Bytes original = GetParam().fileBytes();
    // The bytes are planted behind the adapter's back, so the load is its first sight of them.
    ASSERT_TRUE(DurableFile::WriteAtomically(File(), original));
    adapter.Load<core::PersistentData>();
    ASSERT_EQ(loads.Count(), 1u);
    EXPECT_EQ(loads.Last().result, StorageAdapterRequestResult::Fail);
    EXPECT_EQ(loads.Last().message, StorageAdapter::UndecodableDataMessage);
    EXPECT_EQ(loads.Last().failureKind, StorageFailureKind::Lasting)
        << "the copy is kept: loading again changes nothing";
    EXPECT_EQ(testsupport::FileBytes(File()), original) << "a failed load leaves the file as it was";
    EXPECT_EQ(testsupport::FileBytes(Aside()), original);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, Aside().string()));

    // The save replaces the unreadable file, which is allowed because the failed load has already
    // put a copy aside.
    Store(adapter, 3);
    EXPECT_EQ(saves.Last().result, StorageAdapterRequestResult::Success);
    EXPECT_EQ(testsupport::FileBytes(Aside()), original) << "the copy outlives the save";
    adapter.Load<core::PersistentData>();
    EXPECT_EQ(loads.Last().record, MakeRecord(3));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendStandaloneUnreadable,
    ::testing::Values(UnreadableCase{"Garbage", [] { return Bytes{'g', 'a', 'r', 'b', 'a', 'g', 'e'}; }},
                      UnreadableCase{"AnotherDevicesRecord",
                                     [] { return FileBytesOf(MakeRecord(5), "another-device"); }},
                      UnreadableCase{"CutShort",
                                     [] {
                                         // The scramble is the right one for this device, so the
                                         // missing half is the only thing wrong with these bytes.
                                         Bytes bytes = FileBytesOf(MakeRecord(5), Device);
                                         bytes.resize(bytes.size() / 2);
                                         return bytes;
                                     }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& caseInfo) {
        // GoogleTest builds the test's name from this, so case names must be unique and hold only
        // letters, digits and underscores.
        return std::string(caseInfo.param.name);
    });

TEST_F(BackendStandalone, UndecodableBytesThatCannotBeCopiedAsideAreAFailureThatMayPassAndStayPut) {
    const Bytes original{'g', 'a', 'r', 'b', 'a', 'g', 'e'};
    ASSERT_TRUE(DurableFile::WriteAtomically(File(), original));
    // The copy is also written through a temporary path, and a directory standing there cannot be
    // opened as a file.
    std::filesystem::create_directories(DurableFile::TemporaryPathOf(Aside()));  // the copy cannot be written
    adapter.Load<core::PersistentData>();
    ASSERT_EQ(loads.Count(), 1u);
    EXPECT_EQ(loads.Last().result, StorageAdapterRequestResult::Fail);
    EXPECT_EQ(loads.Last().failureKind, StorageFailureKind::MayPass);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no copy could be kept aside"));

    // The save has to try the copy again before it may replace the file; the directory is still in
    // the way, so it fails too.
    Store(adapter, 3);
    EXPECT_EQ(saves.Last().result, StorageAdapterRequestResult::Fail);
    EXPECT_EQ(testsupport::FileBytes(File()), original) << "never written over without a copy";
}

TEST_F(BackendStandalone, ASaveWithoutAnEarlierLoadKeepsUnreadableBytesAsideFirst) {
    const Bytes first{1, 2, 3};
    const Bytes second{4, 5, 6};
    ASSERT_TRUE(DurableFile::WriteAtomically(File(), first));
    // Nothing was loaded before, so the save itself has to find out that the present file does not
    // decode.
    Store(adapter, 1);
    EXPECT_EQ(saves.Last().result, StorageAdapterRequestResult::Success);
    EXPECT_EQ(testsupport::FileBytes(Aside()), first);

    // Another run finds other unreadable bytes: the first copy is not written over.
    StandaloneEncryptedStorageAdapter& nextRun = engine.Spawn<StandaloneEncryptedStorageAdapter>();
    ASSERT_TRUE(DurableFile::WriteAtomically(File(), second));
    Store(nextRun, 2);
    EXPECT_EQ(testsupport::FileBytes(Aside()), first);
    // The plain suffix is taken by the first copy, so the second goes to a numbered name and both
    // survive.
    EXPECT_EQ(testsupport::FileBytes(Aside(".unreadable-2")), second);
}

TEST_F(BackendStandalone, AFailedWriteReportsThePlatformsWordsAndKeepsTheOldRecord) {
    Store(adapter, 8);
    const std::optional<Bytes> before = testsupport::FileBytes(File());
    ASSERT_TRUE(before);
    // Made only after the first save, which needs the temporary path free.
    std::filesystem::create_directories(DurableFile::TemporaryPathOf(File()));  // the write cannot start
    Store(adapter, 9);
    ASSERT_EQ(saves.Count(), 2u);
    EXPECT_EQ(saves.Last().result, StorageAdapterRequestResult::Fail);
    // This is the system's own text for the error, passed on unchanged.
    EXPECT_EQ(saves.Last().message, "Is a directory");
    EXPECT_EQ(testsupport::FileBytes(File()), before);
}

TEST_F(BackendStandalone, AFileThatCannotBeReadFailsTheLoadAndIsMovedAsideUnreadByTheNextSave) {
    std::filesystem::create_directories(File());  // a save in the way that no read gets through
    // An entry inside the directory lets the test see later that the directory was moved as a
    // whole, contents included.
    ASSERT_TRUE(DurableFile::WriteAtomically(File() / "inside", Bytes{1, 2}));
    adapter.Load<core::PersistentData>();
    ASSERT_EQ(loads.Count(), 1u);
    EXPECT_EQ(loads.Last().result, StorageAdapterRequestResult::Fail);
    EXPECT_EQ(loads.Last().message, "Is a directory");
    EXPECT_EQ(loads.Last().failureKind, StorageFailureKind::MayPass);

    Store(adapter, 4);
    EXPECT_EQ(saves.Last().result, StorageAdapterRequestResult::Success);
    EXPECT_EQ(testsupport::FileBytes(Aside() / "inside"), (Bytes{1, 2})) << "kept as it was";
    adapter.Load<core::PersistentData>();
    EXPECT_EQ(loads.Last().record, MakeRecord(4));
}

TEST_F(BackendStandalone, TheOwnScreenVariantsThrowAndLeaveTheAdapterUsable) {
    EXPECT_THROW(adapter.LoadWithOwnGUI<core::PersistentData>(), utility::InvalidOperationException);
    // The true argument sends Store through SaveWithOwnGUI.
    EXPECT_THROW(Store(adapter, 1, true), utility::InvalidOperationException);
    // A request flag left set by the throw would show here, and the ordinary save below proves the
    // adapter still takes requests.
    EXPECT_FALSE(adapter.IsLoadingInProgress());
    EXPECT_FALSE(adapter.IsSavingInProgress());
    Store(adapter, 2);
    EXPECT_EQ(saves.Last().result, StorageAdapterRequestResult::Success);
}

// A child process saves in a loop and is killed at a random moment; every time, the file must
// load as a whole record, the one before or a later one.
TEST(BackendStandaloneKill, AKillDuringASaveLoopLeavesTheOldOrTheNewRecord) {
    testsupport::TempDirectory data;
    testsupport::LogCapture log(true);
    engine::EngineOptions options;
    options.dataDirectory = data.path();
    options.workerThreads = 1;
    // Each check loads with a new engine and adapter, so the answer comes from the file and not
    // from anything held in memory. No result, a result other than Success and a Success without a
    // record all give nullopt.
    const auto loadRecord = [&]() -> std::optional<core::PersistentData> {
        testsupport::TestEngine engine(options);
        engine.application().deviceUniqueIdentifier = Device;
        StandaloneEncryptedStorageAdapter& adapter = engine.Spawn<StandaloneEncryptedStorageAdapter>();
        StorageResults loads(adapter.OnLoad);
        adapter.Load<core::PersistentData>();
        if (loads.Empty() || loads.Last().result != StorageAdapterRequestResult::Success) return std::nullopt;
        return loads.Last().record;
    };
    {
        // Stores record 0 to match last = 0. The block ends this engine before the first fork,
        // which matters because a forked child gets only the calling thread and would lack the
        // engine's worker.
        testsupport::TestEngine engine(options);
        engine.application().deviceUniqueIdentifier = Device;
        Store(engine.Spawn<StandaloneEncryptedStorageAdapter>(), 0);
    }

    utility::Random random(20240501);
    int last = 0;
    constexpr int Rounds = 40;
    for (int round = 0; round < Rounds; ++round) {
        // The pipe tells the parent that the child's first save is done, so the kill never comes
        // before there is something new to find.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // A plain engine: the child is killed, so nothing of its own may need cleaning up.
            engine::Engine engine(options);
            engine.application().deviceUniqueIdentifier = Device;
            StandaloneEncryptedStorageAdapter& adapter =
                engine.CreateGameObject("Storage").AddComponent<StandaloneEncryptedStorageAdapter>();
            // The loop has no exit: the child never gets back into the test framework and ends
            // only by the kill. With last = 12 it stores 13, 14, 15 and so on.
            for (int k = last + 1;; ++k) {
                Store(adapter, k);
                // The byte is sent once, after the first save has returned. From then on the file
                // must hold a record above last.
                if (k == last + 1) (void)!::write(ready[1], "x", 1);
            }
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // instead of waiting forever.
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the child never saved";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(random.Range(0, 3000)));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the file is read, and leaves no
        // zombie process behind.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::optional<core::PersistentData> loaded = loadRecord();
        ASSERT_TRUE(loaded.has_value()) << "round " << round << ": the save does not load";
        ASSERT_TRUE(IsMadeRecord(*loaded)) << "round " << round << ": a mixed record";
        ASSERT_GT(loaded->gems, last) << "round " << round << ": the child saved at least once";
        // The next child carries on from the record that survived, so the numbers rise through all
        // rounds.
        last = loaded->gems;
    }
    ::testing::Test::RecordProperty("recordsSaved", last);
}

}  // namespace
}  // namespace VorquelEntity
