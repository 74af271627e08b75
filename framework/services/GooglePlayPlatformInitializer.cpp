#include "framework/services/GooglePlayPlatformInitializer.h"

#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/services/games/GamesServicesClient.h"

namespace VorquelEntity {

void GooglePlayPlatformInitializer::Initialize() {
    services::ClientConfigurationBuilder builder;
    const StorageManager* storage = VorquelUnit::Storage();
    if (storage && storage->gameObject().GetComponentInChildren<GooglePlayStorageAdapter>())
        builder.EnableSavedGames();
    services::GamesServicesClient& client = engine().Service<services::GamesServicesClient>();
    client.Configure(builder.Build());
    client.Activate();
}

}  // namespace VorquelEntity
