#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/catalog/ResourceLocation.h"
#include "platform/engine/Json.h"

namespace core {

// The address of one loadable asset: in the resources by name, or inside the asset bundle at
// bundleUri. A bundle address without a scheme ("hero-01.vqb") is relative to the bundle base
// setting (see DynamicAssetManager).
class ResourcePath {
public:
    ResourceLocation location = ResourceLocation::Resources;
    std::optional<std::string> bundleUri;  // read only for AssetBundle paths
    std::string assetName;

    ResourcePath() = default;
    ResourcePath(const ResourcePath&) = default;
    ResourcePath& operator=(const ResourcePath&) = default;
    ResourcePath(ResourceLocation location, std::string assetName);
    ResourcePath(ResourceLocation location, std::optional<std::string> bundleUri, std::string assetName);

    ResourcePath Clone() const { return *this; }

    // Same location and asset name and, for bundle paths only, the same address (none equals none).
    bool Equals(const ResourcePath& other) const;
    // False for none.
    bool Equals(const ResourcePath* other) const { return other != nullptr && Equals(*other); }
    friend bool operator==(const ResourcePath& a, const ResourcePath& b) { return a.Equals(b); }
    // Agrees with Equals: a resources path hashes its asset name only.
    std::int32_t GetHashCode() const;

    // {"location": 0 or "AssetBundle", "bundleUri": ..., "assetName": ...}; missing fields keep
    // the defaults. Throws engine::JsonDecodeError on a wrong type or an unknown location.
    static ResourcePath FromJson(const engine::Json& object);
    engine::Json ToJson() const;
};

}  // namespace core
