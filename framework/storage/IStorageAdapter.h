#pragma once

#include "framework/storage/StorageAdapterRequestResult.h"
#include "framework/storage/StorageDataType.h"
#include "framework/storage/StoragePayload.h"
#include "utility/Event.h"

namespace VorquelEntity {

class IStorageAdapter;

// (adapter, result, payload) of a finished load or save.
using StorageResultEvent =
    utility::Event<IStorageAdapter&, StorageAdapterRequestResult, const StoragePayload&>;

// A storage back end as the storage manager and the cloud switch see it. Every request returns at
// once; its outcome arrives through OnLoad or OnSave, possibly before the request returns.
class IStorageAdapter {
public:
    virtual ~IStorageAdapter() = default;

    virtual bool HasOwnGUI() const = 0;

    // Handlers are added and removed directly on these.
    StorageResultEvent OnLoad;
    StorageResultEvent OnSave;

    virtual void Initialize() = 0;

    template <StorableRecord T>
    void Load() {
        LoadOfType(StorageDataType::Of<T>());
    }
    // The record is read when its save starts, which may be after this returns (see StorageRecordRef).
    template <StorableRecord T>
    void Save(const T& gameData) {
        SaveRecord(StorageRecordRef::Of(gameData));
    }
    // A waiting save reads its record later, so a temporary would be gone by then.
    template <StorableRecord T>
    void Save(const T&& gameData) = delete;
    template <StorableRecord T>
    void LoadWithOwnGUI() {
        LoadOfTypeWithOwnGUI(StorageDataType::Of<T>());
    }
    template <StorableRecord T>
    void SaveWithOwnGUI(const T& gameData) {
        SaveRecordWithOwnGUI(StorageRecordRef::Of(gameData));
    }
    template <StorableRecord T>
    void SaveWithOwnGUI(const T&& gameData) = delete;

    // The requests above with the record type spelled out at run time.
    virtual void LoadOfType(const StorageDataType& dataType) = 0;
    virtual void SaveRecord(StorageRecordRef gameData) = 0;
    virtual void LoadOfTypeWithOwnGUI(const StorageDataType& dataType) = 0;
    virtual void SaveRecordWithOwnGUI(StorageRecordRef gameData) = 0;
};

}  // namespace VorquelEntity
