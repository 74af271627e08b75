/*
 * Passes one loader's success and error events on to the two handlers given at construction,
 * replacing the old subscriptions whenever another loader is taken.
 */
#include "core/catalog/AssetLoaderListener.h"

#include "core/catalog/CatalogLookup.h"
#include "core/catalog/DynamicAssetManager.h"

namespace core {

AssetLoaderListener::AssetLoaderListener(SuccessHandler succeeded, ErrorHandler failed)
    : onSuccess(std::move(succeeded)), onError(std::move(failed)) {}

void AssetLoaderListener::Listen(DynamicAssetManager* loader) {
    // Comes before the null check, so that passing nullptr still ends the old subscriptions.
    Stop();
    manager = loader;
    if (!loader) return;
    successConnection = loader->OnAssetLoadSuccess.Subscribe(
        [this](std::int32_t request, const engine::AssetPtr& asset) { onSuccess(request, asset); });
    errorConnection = loader->OnAssetLoadError.Subscribe(
        [this](std::int32_t request, const std::string& message) { onError(request, message); });
}

void AssetLoaderListener::ListenNear(engine::GameObject& object) {
    DynamicAssetManager* given = manager.Get();
    Listen(given ? given : FindAssetManagerNear(object));
}

void AssetLoaderListener::Stop() {
    // The manager reference is kept, so a later ListenNear takes up the same loader if it still
    // exists.
    successConnection.Disconnect();
    errorConnection.Disconnect();
}

}  // namespace core
