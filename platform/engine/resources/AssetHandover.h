#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/resources/Asset.h"

namespace engine {

// Assets decoded from bundle files ahead of their first use, for that use to take instead of
// opening and checking the file again: the start-up's content check decodes every definition of
// the packed bundles, and the first request for each takes it. Each is taken once; a later request
// reads the file, and so sees what it holds then. An engine service; main thread only.
class AssetHandover {
public:
    // The running engine's; nullptr when no engine runs.
    static AssetHandover* Current();

    void Keep(const std::filesystem::path& file, std::string_view name, const AssetType& type,
              AssetPtr asset);
    // The kept asset, now no longer kept; nullptr when there is none.
    AssetPtr Take(const std::filesystem::path& file, std::string_view name, const AssetType& type);

private:
    std::map<std::string, AssetPtr, std::less<>> kept;  // by file, type and name
};

}  // namespace engine
