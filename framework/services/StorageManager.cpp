/*
 * Passes the load and save results of the subscribed adapters on through the manager's own events,
 * so a listener needs no subscription on a particular back end.
 */
#include "framework/services/StorageManager.h"

namespace VorquelEntity {

// The handlers capture this, so the subscriptions added to connections must not outlive the
// manager.
void StorageManager::SubscribeRelays(StorageAdapter& adapter, std::vector<utility::Connection>& connections) {
    connections.push_back(adapter.OnLoad.Subscribe(
        [this](IStorageAdapter& source, StorageAdapterRequestResult result, const StoragePayload& payload) {
            OnStorageAdapterLoaded(source, result, payload);
        }));
    connections.push_back(adapter.OnSave.Subscribe(
        [this](IStorageAdapter& source, StorageAdapterRequestResult result, const StoragePayload& payload) {
            OnStorageAdapterSaved(source, result, payload);
        }));
}

void StorageManager::OnStorageAdapterLoaded(IStorageAdapter& adapter, StorageAdapterRequestResult result,
                                            const StoragePayload& payload) {
    // The adapter that answered is passed along unchanged, so listeners can tell the back ends
    // apart.
    OnLoad.Raise(adapter, result, payload);
}

void StorageManager::OnStorageAdapterSaved(IStorageAdapter& adapter, StorageAdapterRequestResult result,
                                           const StoragePayload& payload) {
    OnSave.Raise(adapter, result, payload);
}

}  // namespace VorquelEntity
