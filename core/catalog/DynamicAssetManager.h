#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/catalog/ResourcePath.h"
#include "platform/engine/Component.h"
#include "platform/engine/resources/Asset.h"
#include "utility/Event.h"
#include "utility/Result.h"

namespace core {

// Loads single data assets on request, any number at once, from the resources or from an asset
// bundle: one at a file: address is read where it lies, one at a web address is downloaded once and
// then read from the cache ("cache" in the data directory, each file named by the upper-case hex
// SHA-256 of its address). Every request gets its identifier at once and its one answer later,
// through an event that every listener receives; listeners match answers by identifier. No answer
// is ever raised before the call that asked for it has returned.
class DynamicAssetManager : public engine::Component {
public:
    // Where relative bundle addresses point (default: the packed bundles of this build, as a
    // file: address), and how long a download may take before it fails (seconds, default 30).
    static constexpr const char* BundleBaseSetting = "AssetBundleBaseUri";
    static constexpr const char* DownloadTimeoutSetting = "AssetBundleDownloadTimeout";
    static constexpr float DefaultDownloadTimeout = 30.0f;

    utility::Event<std::int32_t, engine::AssetPtr> OnAssetLoadSuccess;
    utility::Event<std::int32_t, std::string> OnAssetLoadError;

    // Takes the next identifier, then starts the resources or the bundle load. Any other location
    // throws InvalidOperationException "Resource location is invalid." (the identifier is used up).
    template <engine::LoadableAsset T>
    std::int32_t LoadAssetAsync(const ResourcePath& path) {
        return LoadAssetAsync(path, engine::AssetType::Of<T>());
    }
    std::int32_t LoadAssetAsync(const ResourcePath& path, const engine::AssetType& type);
    template <engine::LoadableAsset T>
    std::int32_t LoadAssetFromBundleAsync(const std::string& bundleUri, const std::string& assetName) {
        return LoadAssetFromBundleAsync(bundleUri, assetName, engine::AssetType::Of<T>());
    }
    std::int32_t LoadAssetFromBundleAsync(const std::string& bundleUri, const std::string& assetName,
                                          const engine::AssetType& type);
    template <engine::LoadableAsset T>
    std::int32_t LoadAssetFromResourcesAsync(const std::string& assetName) {
        return LoadAssetFromResourcesAsync(assetName, engine::AssetType::Of<T>());
    }
    std::int32_t LoadAssetFromResourcesAsync(const std::string& assetName, const engine::AssetType& type);

    // The cache directory exists and holds the address's file.
    bool IsBundleCached(const std::string& bundleUri) const;
    std::filesystem::path CacheFolder() const;

    // The address a bundle is fetched from: an address with a scheme as it stands, anything else
    // appended to the bundle base setting.
    static std::string ResolveBundleAddress(const std::string& bundleUri);
    // file: address of the "bundles" folder beside the resources folder; empty when there is none.
    static std::string DefaultBundleBaseUri();
    // An address of the file: scheme, whose bundle is read in place.
    static bool IsFileAddress(const std::string& address);
    // The local file a file: address names, escapes decoded ("file:///a/b%20c" is "/a/b c"); a
    // file: address of another host names none.
    static utility::Result<std::filesystem::path> LocalFileOf(const std::string& address);

    // The identifier the next request will get; one counter for the whole process.
    static std::int32_t NextAssetId() { return currentAssetId; }

private:
    static std::int32_t TakeIdentifier() { return currentAssetId++; }
    void Run(engine::Routine routine, std::int32_t identifier);
    engine::Routine ResourcesRoutine(std::string assetName, engine::AssetType type, std::int32_t identifier);
    engine::Routine BundleRoutine(std::string bundleUri, std::string assetName, engine::AssetType type,
                                  std::int32_t identifier);
    void FailBundleLoad(const std::string& address, const std::string& assetName, const std::string& reason,
                        std::int32_t identifier);

    static inline std::int32_t currentAssetId = 0;
};

}  // namespace core
