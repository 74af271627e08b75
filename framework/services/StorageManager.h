#pragma once

#include "framework/services/AdapterManager.h"
#include "framework/storage/IStorageAdapter.h"
#include "framework/storage/StorageAdapter.h"

namespace VorquelEntity {

// The storage service: the storage back ends beside it and the current one, which every save of
// the game goes through (VorquelUnit::Storage()->Current()). Relays every adapter's results,
// current or not.
class StorageManager : public AdapterManager<StorageAdapter, MissingAdapterMessage::None> {
public:
    StorageResultEvent OnLoad;
    StorageResultEvent OnSave;

    template <class T>
    T* FindStorageAdapterOfType() const {
        return FindAdapterOfType<T>();
    }
    // Saves the record on every adapter in list order.
    template <StorableRecord T>
    void SaveOnAllStorages(const T& saveData) {
        for (const engine::Ref<StorageAdapter>& adapter : Adapters())
            if (StorageAdapter* target = adapter.Get()) target->Save(saveData);
    }

protected:
    void SubscribeRelays(StorageAdapter& adapter, std::vector<utility::Connection>& connections) override;

private:
    void OnStorageAdapterLoaded(IStorageAdapter& adapter, StorageAdapterRequestResult result,
                                const StoragePayload& payload);
    void OnStorageAdapterSaved(IStorageAdapter& adapter, StorageAdapterRequestResult result,
                               const StoragePayload& payload);
};

}  // namespace VorquelEntity
