/*
 * Links the start-up sequence to the managers and the record storage of the framework root. The
 * adapters can be chosen only after InitializeServices, because SetCurrentAdapter searches the
 * list that Initialize() fills.
 */
#include "framework/services/FrameworkStartupServices.h"

#include <utility>

#include "framework/services/AchievementsManager.h"
#include "framework/services/GooglePlayAchievementsAdapter.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"

namespace VorquelEntity {

void FrameworkStartupServices::InitializeServices() {
    if (AchievementsManager* achievements = VorquelUnit::Achievements()) achievements->Initialize();
    if (StorageManager* storage = VorquelUnit::Storage()) storage->Initialize();
}

bool FrameworkStartupServices::AreServicesInitialized() const {
    AchievementsManager* achievements = VorquelUnit::Achievements();
    StorageManager* storage = VorquelUnit::Storage();
    // A manager that is absent counts as not ready, so a true answer also means that the Use
    // methods, which do not check for null, have a manager to work on.
    return achievements && storage && achievements->IsInitialized() && storage->IsInitialized();
}

void FrameworkStartupServices::UseGamesServicesAchievements() {
    VorquelUnit::Achievements()->SetCurrentAdapter<GooglePlayAchievementsAdapter>();
}

void FrameworkStartupServices::UseStorage(bool cloud) {
    StorageManager* storage = VorquelUnit::Storage();
    // Either choice throws when the manager has no adapter of that type.
    if (cloud)
        storage->SetCurrentAdapter<GooglePlayStorageAdapter>();
    else
        storage->SetCurrentAdapter<StandaloneEncryptedStorageAdapter>();
}

void FrameworkStartupServices::LoadRecord(LoadHandler handler) {
    if (PlayerRecordStorage* records = PlayerRecordStorage::Find()) {
        records->LoadAtStartUp(std::move(handler));
        return;
    }
    // The handler is called before LoadRecord returns, with a null record.
    handler({core::StartupLoadResult::Fail, nullptr, "the framework root has no player record storage."});
}

}  // namespace VorquelEntity
