#include "framework/services/PlayerRecordStorage.h"

#include <utility>

#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace VorquelEntity {

PlayerRecordStorage* PlayerRecordStorage::Find() {
    StorageManager* storage = VorquelUnit::Storage();
    return storage ? storage->GetComponent<PlayerRecordStorage>() : nullptr;
}

void PlayerRecordStorage::SaveRecord(const core::PersistentData& record) {
    if (PlayerRecordStorage* records = Find()) {
        records->Save(record);
    } else {
        engine::Log::Warning("The player record cannot be saved: there is no player record storage.");
    }
}

StorageManager* PlayerRecordStorage::Manager() const {
    return GetComponent<StorageManager>();
}

StorageAdapter* PlayerRecordStorage::CurrentAdapter() const {
    StorageManager* storage = Manager();
    return storage ? storage->Current() : nullptr;
}

std::filesystem::path PlayerRecordStorage::PendingFilePath() const {
    std::filesystem::path file =
        engine::Application::persistentDataPath() / StandaloneEncryptedStorageAdapter::DefaultFileName;
    if (StorageManager* storage = Manager())
        if (const auto* local = storage->FindStorageAdapterOfType<StandaloneEncryptedStorageAdapter>())
            file = local->FilePath();
    return file.replace_filename(PendingFileName);
}

bool PlayerRecordStorage::MaySaveNow() const {
    StorageAdapter* adapter = CurrentAdapter();
    return adapter && heldBack.Get() != adapter;
}

// --- The start-up load ----------------------------------------------------------------------------

void PlayerRecordStorage::LoadAtStartUp(LoadHandler handler) {
    StorageManager* storage = Manager();
    StorageAdapter* adapter = CurrentAdapter();
    if (!adapter) {
        handler({core::StartupLoadResult::Fail, nullptr, "no storage adapter is current."});
        return;
    }
    startupAdapter = adapter;
    startupHandler = std::move(handler);
    startupAnswer = storage->OnLoad.Subscribe(
        [this](IStorageAdapter& from, StorageAdapterRequestResult result, const StoragePayload& payload) {
            OnStartupLoaded(from, result, payload);
        });
    adapter->Load<core::PersistentData>();
}

void PlayerRecordStorage::OnStartupLoaded(IStorageAdapter& from, StorageAdapterRequestResult result,
                                          const StoragePayload& payload) {
    StorageAdapter* adapter = startupAdapter.Get();
    if (!adapter || static_cast<IStorageAdapter*>(adapter) != &from || !startupHandler) return;
    const LoadHandler handler = std::exchange(startupHandler, {});
    startupAnswer.Disconnect();
    if (result == StorageAdapterRequestResult::Fail) {
        if (payload.FailureKind() == StorageFailureKind::Lasting) {
            engine::Log::Warning(
                adapter->TypeName() +
                ": the stored record does not decode and a copy of it is kept aside; the game "
                "goes on with a new record and saves it.");
        } else {
            HoldBackSaves(*adapter, payload.Message());
        }
        handler({core::StartupLoadResult::Fail, nullptr, payload.Message()});
        return;
    }
    const core::PersistentData* record = payload.Record<core::PersistentData>();
    // A stored record of no bytes is no record.
    if (result == StorageAdapterRequestResult::Success && record)
        handler({core::StartupLoadResult::Success, record, {}});
    else
        handler({core::StartupLoadResult::Empty, nullptr, {}});
}

// --- Saves ----------------------------------------------------------------------------------------

void PlayerRecordStorage::Save(const core::PersistentData& record) {
    StorageAdapter* adapter = CurrentAdapter();
    if (!adapter) {
        engine::Log::Warning("The player record cannot be saved: no storage adapter is current.");
        return;
    }
    if (heldBack.Get() != adapter) {
        adapter->Save(record);
        return;
    }
    WritePending(*adapter, record);
    RetryHeldBackLoad(*adapter);
}

void PlayerRecordStorage::HoldBackSaves(StorageAdapter& adapter, const std::string& reason) {
    heldBack = &adapter;
    retrying = false;
    retryAnswer.Disconnect();
    engine::Log::Warning(adapter.TypeName() + ": the stored record could not be loaded (" + reason +
                         "); saves to it are held back until it loads, and each is kept in " +
                         PendingFilePath().string() + " meanwhile.");
}

void PlayerRecordStorage::WritePending(const StorageAdapter& adapter, const core::PersistentData& record) {
    const std::filesystem::path file = PendingFilePath();
    const utility::Status written =
        StandaloneEncryptedStorageAdapter::WriteRecordFile(file, StorageAdapter::SerializeData(record));
    if (written)
        engine::Log::Warning(adapter.TypeName() + ": the record is kept in " + file.string() +
                             " while saves are held back.");
    else
        engine::Log::Error(adapter.TypeName() +
                           ": the save is held back and the record could not be kept in " + file.string() +
                           ": " + written.Error());
}

void PlayerRecordStorage::RetryHeldBackLoad(StorageAdapter& adapter) {
    if (retrying) return;  // one try at a time; its answer decides
    retrying = true;
    retryAnswer = adapter.OnLoad.Subscribe(
        [this](IStorageAdapter& from, StorageAdapterRequestResult result, const StoragePayload& payload) {
            OnRetryLoaded(from, result, payload);
        });
    engine::Log::Info(adapter.TypeName() + ": loading the stored record again.");
    adapter.Load<core::PersistentData>();
}

void PlayerRecordStorage::OnRetryLoaded(IStorageAdapter& from, StorageAdapterRequestResult result,
                                        const StoragePayload& payload) {
    StorageAdapter* adapter = heldBack.Get();
    if (!adapter || static_cast<IStorageAdapter*>(adapter) != &from) return;
    retrying = false;
    retryAnswer.Disconnect();
    if (result == StorageAdapterRequestResult::Fail) {
        if (payload.FailureKind() == StorageFailureKind::Lasting) {
            engine::Log::Warning(
                adapter->TypeName() +
                ": the stored record does not decode and a copy of it is kept aside; saves go "
                "on with the game's record.");
            heldBack = {};
            return;
        }
        engine::Log::Warning(adapter->TypeName() + ": the stored record still cannot be loaded (" +
                             payload.Message() + "); saves stay held back.");
        return;
    }
    heldBack = {};
    const core::PersistentData* record = payload.Record<core::PersistentData>();
    if (!record) {
        engine::Log::Info(adapter->TypeName() + ": no stored record found; saves go on.");
        return;
    }
    // The stored record is the player's real progress: it replaces the one played on since
    // start-up, which is kept in the pending file as it is now.
    if (core::GameManager* hub = core::GameManager::Instance()) {
        WritePending(*adapter, hub->PersistentData());
        hub->SetPersistentData(*record);
    }
    core::Localization::SetCurrentLanguage(record->language);
    engine::Log::Warning(
        adapter->TypeName() +
        ": the stored record was loaded and replaces the one played on meanwhile, which stays "
        "in " +
        PendingFilePath().string() + "; saves go on.");
}

}  // namespace VorquelEntity
