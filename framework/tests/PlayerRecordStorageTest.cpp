/*
 * Drives a PlayerRecordStorage against a scripted remote store: the start-up load, the saves held
 * back after a load that may still pass, and the retry a held save starts. The fixture puts the
 * manager, the record storage and two adapters on one game object and makes the remote store
 * current, so a test chooses the next answer and counts the calls that arrive. Progress is checked
 * in two places, the game's live record behind Hub() and the pending file on disk. The tests run
 * the start-up load first and set the store's new answer before the save that should meet it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StorageManager.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Scene.h"
#include "platform/services/games/DurableFile.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTime.h"

namespace VorquelEntity {
namespace {

// What the next load of the remote store answers.
enum class Stored { Unreachable, Nothing, Record, Undecodable };

// A remote store (a cloud, a server) whose loads answer as the test says, at once or when the
// test lets them.
class RemoteStore : public StorageAdapter {
public:
    // A test that sets nothing therefore starts with a load that fails for now, the case that
    // holds saves back.
    Stored next = Stored::Unreachable;
    // Answer() encodes this record at the moment it answers, so a test may change it up to then.
    core::PersistentData record{utility::DateTime(2025, 5, 5, utility::DateTimeKind::Utc)};
    bool answerLater = false;
    int loadCalls = 0;
    int saveCalls = 0;

    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return initialized; }
    float Timeout() const override { return 10.0f; }
    void Initialize() override { initialized = true; }

    // Delivers a held answer once and does nothing when no load waits. The answer follows next as
    // it stands now, not as it stood when the load was asked for. The flag is cleared first, so a
    // load started from inside the answer can set it again.
    void AnswerNow() {
        if (!pending) return;
        pending = false;
        Answer();
    }

protected:
    void LoadData() override {
        ++loadCalls;
        if (answerLater) {
            pending = true;
        } else {
            Answer();
        }
    }
    void LoadDataWithOwnGUI() override { LoadData(); }
    // The bytes are dropped and success is reported inside the call. A save therefore never
    // changes what a later load answers; tests see it only in saveCalls.
    void SaveData(std::vector<std::byte>) override {
        ++saveCalls;
        NotifySaveSuccess();
    }
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override { SaveData(std::move(data)); }
    // Reports a path without writing anything.
    utility::Result<std::filesystem::path> KeepUndecodableAside(std::span<const std::byte>) override {
        return std::filesystem::path("kept-aside");
    }

private:
    void Answer() {
        switch (next) {
            case Stored::Unreachable:
                return NotifyLoadFail("Loading error: NetworkError.");
            case Stored::Nothing:
                return NotifyLoadEmpty();
            case Stored::Record:
                return NotifyLoadSuccess(SerializeData(record));
            case Stored::Undecodable:
                // These bytes skip SerializeData: the back end reports success, and the load fails
                // only when the adapter tries to decode them.
                return NotifyLoadSuccess({std::byte{1}, std::byte{2}, std::byte{3}});
        }
    }

    bool initialized = false;
    bool pending = false;
};

class PlayerRecords : public ::testing::Test {
protected:
    PlayerRecords() {
        engine::TemplateRegistry::Register(
            "GameManager", [](engine::GameObject& root) { root.AddComponent<core::GameManager>(); });
        engine::GameObject& object = engine.CreateGameObject("Storage");
        manager = &object.AddComponent<StorageManager>();
        records = &object.AddComponent<PlayerRecordStorage>();
        remote = &object.AddComponent<RemoteStore>();
        object.AddComponent<StandaloneEncryptedStorageAdapter>();
        manager->Initialize();
        // Gives up after 5 frames of 0.1 s, half a second of engine time, so a manager that never
        // gets ready cannot hang the test.
        for (int frame = 0; frame < 5 && !manager->IsInitialized(); ++frame) engine.Step(0.1f);
        manager->SetCurrentAdapter<RemoteStore>();
    }
    // The engine goes down while the template is still registered. The registration is made
    // through a static call rather than on the engine member, so it has to be taken back by hand.
    ~PlayerRecords() override {
        engine.Shutdown();
        engine::TemplateRegistry::Remove("GameManager");
    }

    // Hands out the live record, not a copy: a change made here is what the next Save(Hub())
    // passes on, and a record brought back by a load shows up here.
    core::PersistentData& Hub() { return core::GameManager::Instance()->PersistentData(); }

    // The start-up load, with what the handler was told.
    core::StartupLoadResult LoadAtStartUp() {
        // The handler writes to this local by reference, so the helper suits only a store that
        // answers inside the call. With answerLater set, a test has to pass its own handler, as
        // the last one does.
        std::optional<core::StartupLoadResult> answered;
        records->LoadAtStartUp([&](const core::StartupLoadAnswer& answer) { answered = answer.result; });
        EXPECT_TRUE(answered.has_value()) << "the handler runs with the answer";
        return answered.value_or(core::StartupLoadResult::Empty);
    }

    std::filesystem::path PendingFile() const {
        return engine.DataDirectory() / PlayerRecordStorage::PendingFileName;
    }
    // The record the pending file holds, read the way the local save is read.
    std::optional<core::PersistentData> Pending() const {
        // The outer check is for a read that failed, the inner one for a read that gave no
        // content; both count as no record.
        auto read = services::DurableFile::ReadAll(PendingFile());
        if (!read || !*read) return std::nullopt;
        services::DurableFile::Bytes& stored = **read;
        // Two layers cover the JSON. The fixed shift comes off here, by the negative offset, and
        // DeserializeData then undoes the device scramble; the other order would give noise.
        StandaloneEncryptedStorageAdapter::ShiftBytes(stored, -StandaloneEncryptedStorageAdapter::FileOffset);
        std::vector<std::byte> bytes(stored.size());
        std::memcpy(bytes.data(), stored.data(), bytes.size());
        return StorageAdapter::DeserializeData<core::PersistentData>(std::move(bytes));
    }

    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
    // The game object owns these components; the pointers are borrowed and end with the engine's
    // shutdown.
    StorageManager* manager = nullptr;
    PlayerRecordStorage* records = nullptr;
    RemoteStore* remote = nullptr;
};

// Loading again cannot help bytes that do not decode, so the result is Fail and yet saves stay
// open.
TEST_F(PlayerRecords, AStoredRecordThatIsLostForGoodLetsTheGameSaveItsNewRecord) {
    remote->next = Stored::Undecodable;
    EXPECT_EQ(LoadAtStartUp(), core::StartupLoadResult::Fail);
    EXPECT_FALSE(records->AreSavesHeldBack());
    EXPECT_TRUE(records->MaySaveNow());
    records->Save(Hub());
    EXPECT_EQ(remote->saveCalls, 1);
    EXPECT_EQ(remote->loadCalls, 1) << "nothing to load again";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "goes on with a new record and saves it"));
}

TEST_F(PlayerRecords, ALoadThatMayPassHoldsSavesBackAndKeepsEachInThePendingFile) {
    EXPECT_EQ(LoadAtStartUp(), core::StartupLoadResult::Fail);
    EXPECT_TRUE(records->AreSavesHeldBack());
    EXPECT_FALSE(records->MaySaveNow());

    Hub().gems = 111;
    // The retry answers inside this call and fails again: one load at start-up and one here make
    // 2, and the record goes to the pending file instead of the store.
    records->Save(Hub());
    EXPECT_EQ(remote->saveCalls, 0) << "the fresh record never reaches the store";
    EXPECT_EQ(remote->loadCalls, 2) << "the save tries the load again";
    ASSERT_TRUE(Pending().has_value());
    EXPECT_EQ(Pending()->gems, 111);

    Hub().gems = 222;
    records->Save(Hub());
    EXPECT_EQ(remote->saveCalls, 0);
    EXPECT_EQ(remote->loadCalls, 3);
    EXPECT_EQ(Pending()->gems, 222) << "the session's latest progress";
    EXPECT_TRUE(records->AreSavesHeldBack());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, PendingFile().string()));
}

TEST_F(PlayerRecords, ARetriedLoadThatSucceedsBringsBackTheStoredRecordAndKeepsTheSessionsInThePendingFile) {
    EXPECT_EQ(LoadAtStartUp(), core::StartupLoadResult::Fail);
    Hub().gems = 5;
    remote->record.gems = 999;
    remote->record.language = "es";
    remote->next = Stored::Record;

    // The retry finds the stored 999, which replaces the session's 5 in the live record, while the
    // 5 goes to the pending file. This call itself sends nothing to the store.
    records->Save(Hub());
    EXPECT_EQ(Hub().gems, 999) << "the player's real progress wins";
    EXPECT_EQ(core::Localization::CurrentLanguage(), "es");
    ASSERT_TRUE(Pending().has_value());
    EXPECT_EQ(Pending()->gems, 5) << "the record played on meanwhile is not lost";
    EXPECT_FALSE(records->AreSavesHeldBack());
    EXPECT_TRUE(records->MaySaveNow());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "replaces the one played on meanwhile"));

    // The count of 1 afterwards shows that only this second save reached the store.
    records->Save(Hub());
    EXPECT_EQ(remote->saveCalls, 1);
    EXPECT_EQ(Pending()->gems, 5) << "a save that goes through leaves the pending file alone";
}

struct RetryCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    Stored stored;
};

class PlayerRecordsRetry : public PlayerRecords, public ::testing::WithParamInterface<RetryCase> {};

// Nothing stored, or bytes that are lost for good: the game's own record is the one to keep.
TEST_P(PlayerRecordsRetry, ThatFindsNoRecordToBringBackLetsSavesGoOnWithTheGamesRecord) {
    EXPECT_EQ(LoadAtStartUp(), core::StartupLoadResult::Fail);
    Hub().gems = 77;
    remote->next = GetParam().stored;
    // This save only sets off the retry, whose answer ends the hold and leaves the 77 alone. The
    // next save is the first to reach the store.
    records->Save(Hub());
    EXPECT_FALSE(records->AreSavesHeldBack());
    EXPECT_EQ(Hub().gems, 77);
    records->Save(Hub());
    EXPECT_EQ(remote->saveCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerRecordsRetry,
                         ::testing::Values(RetryCase{"NothingStored", Stored::Nothing},
                                           RetryCase{"Undecodable", Stored::Undecodable}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PlayerRecords, SavesWhileARetryIsOutWaitForItsAnswer) {
    EXPECT_EQ(LoadAtStartUp(), core::StartupLoadResult::Fail);
    remote->answerLater = true;
    records->Save(Hub());
    // The first save has sent out the retry, load number 2; this one finds it unanswered and
    // starts no other.
    records->Save(Hub());
    EXPECT_EQ(remote->loadCalls, 2) << "one retry at a time";
    remote->AnswerNow();  // still out of reach
    EXPECT_TRUE(records->AreSavesHeldBack());
    // The failed answer closed that retry, so a new save may start the next one, load number 3.
    records->Save(Hub());
    EXPECT_EQ(remote->loadCalls, 3);
    remote->next = Stored::Nothing;
    remote->AnswerNow();
    EXPECT_FALSE(records->AreSavesHeldBack());
}

TEST_F(PlayerRecords, OtherAdaptersLoadsDoNotAnswerTheStartUpLoad) {
    remote->answerLater = true;
    std::optional<core::StartupLoadResult> answered;
    records->LoadAtStartUp([&](const core::StartupLoadAnswer& answer) { answered = answer.result; });
    // The result of this load belongs to an adapter that is not the current one, so the start-up
    // handler must stay silent.
    manager->FindStorageAdapterOfType<StandaloneEncryptedStorageAdapter>()->Load<core::PersistentData>();
    EXPECT_FALSE(answered.has_value());
    remote->next = Stored::Nothing;
    remote->AnswerNow();
    // An optional without a value never equals Empty, so this also proves that the handler ran.
    EXPECT_EQ(answered, core::StartupLoadResult::Empty);
}

}  // namespace
}  // namespace VorquelEntity
