#pragma once

#include <filesystem>
#include <functional>

#include "core/model/PersistentData.h"
#include "core/startup/StartupServices.h"
#include "framework/storage/IStorageAdapter.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "utility/Event.h"

namespace VorquelEntity {

class StorageManager;

// The player record on the storage services: the start-up load, every save the game asks for,
// and what a load that failed means for the saves after it.
//
// - Stored bytes that do not decode and have been copied aside (StorageFailureKind::Lasting) will
//   read the same on every later try: the game goes on with its new record and saves it.
// - A load that failed for a reason that may pass (the cloud out of reach or out of time, a server
//   error, a file that cannot be read) holds saves to that adapter back, so the fresh record never
//   writes over the player's real progress. Each save asked for meanwhile writes the record to the
//   pending file beside the local save (PendingFileName, in the local save's form) and tries the
//   load again. When that load succeeds, the stored record replaces the hub's record and the one
//   made meanwhile stays in the pending file; when it finds nothing, or bytes that are lasting
//   lost, saves go on with the hub's record.
//
// It sits beside the StorageManager under the framework root, so a new engine starts without
// saves held back. Main thread only.
class PlayerRecordStorage : public engine::Component {
public:
    static constexpr const char* PendingFileName = "EncryptedData.pending";

    // The one beside the framework root's storage manager, or nullptr.
    static PlayerRecordStorage* Find();
    // The hub's save (GameManager::SetRecordSaver): Find()->Save(record), or a logged warning
    // when there is no framework root.
    static void SaveRecord(const core::PersistentData& record);

    using LoadHandler = std::function<void(const core::StartupLoadAnswer&)>;
    // The start-up load from the current adapter. `handler` runs once, with the answer of this
    // load only (a Success always carries a record; no record or 0 bytes are Empty).
    void LoadAtStartUp(LoadHandler handler);

    // Saves the record through the current adapter or, while saves to it are held back, keeps it
    // in the pending file and tries the held-back load again. Always safe to call: the clean-quit
    // save can call it whatever MaySaveNow says. `record` must outlive the save (the hub's does).
    void Save(const core::PersistentData& record);

    // Whether a save now would reach the current adapter: false without one and while saves to
    // it are held back (Save then only writes the pending file).
    bool MaySaveNow() const;
    // Whether saves to some adapter are held back.
    bool AreSavesHeldBack() const { return heldBack.Get() != nullptr; }
    // Where held-back saves go: PendingFileName beside the local save.
    std::filesystem::path PendingFilePath() const;

private:
    StorageManager* Manager() const;
    StorageAdapter* CurrentAdapter() const;
    void OnStartupLoaded(IStorageAdapter& from, StorageAdapterRequestResult result,
                         const StoragePayload& payload);
    void HoldBackSaves(StorageAdapter& adapter, const std::string& reason);
    void WritePending(const StorageAdapter& adapter, const core::PersistentData& record);
    void RetryHeldBackLoad(StorageAdapter& adapter);
    void OnRetryLoaded(IStorageAdapter& from, StorageAdapterRequestResult result,
                       const StoragePayload& payload);

    engine::Ref<StorageAdapter> startupAdapter;
    LoadHandler startupHandler;
    utility::Connection startupAnswer;

    // The adapter whose stored record could not be loaded for a reason that may pass.
    engine::Ref<StorageAdapter> heldBack;
    bool retrying = false;
    utility::Connection retryAnswer;
};

}  // namespace VorquelEntity
