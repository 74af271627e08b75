#pragma once

#include <cstdint>
#include <string>

#include "core/catalog/AssetLoaderListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/resources/Asset.h"

namespace core {

class DynamicAssetManager;

// What the hero and the stage catalogues share: the asset loader whose answers they take. It is
// found on creation on the same object or elsewhere under the same root (the hub's other
// children), unless SetAssetManager names one.
class CatalogManager : public engine::Component {
public:
    void SetAssetManager(DynamicAssetManager* manager) { assetLoader.Listen(manager); }
    DynamicAssetManager* AssetManager() const { return assetLoader.Manager(); }

protected:
    void Awake() override { assetLoader.ListenNear(gameObject()); }
    void OnDestroy() override { assetLoader.Stop(); }

    // Every answer of the loader, the catalogue's own requests and others'.
    virtual void OnAssetLoadSuccess(std::int32_t requestIdentifier, const engine::AssetPtr& asset) = 0;
    virtual void OnAssetLoadError(std::int32_t requestIdentifier, const std::string& message) = 0;

private:
    AssetLoaderListener assetLoader{
        [this](std::int32_t request, const engine::AssetPtr& asset) { OnAssetLoadSuccess(request, asset); },
        [this](std::int32_t request, const std::string& message) { OnAssetLoadError(request, message); }};
};

}  // namespace core
