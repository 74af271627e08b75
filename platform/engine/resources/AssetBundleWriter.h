#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "utility/Result.h"

namespace engine {

// Packs named assets into one bundle file (the content packer's half of the format). Entries are
// written sorted by name, so the same content always packs to the same bytes.
class AssetBundleWriter {
public:
    // Fails for a name or type the format cannot hold or a name given twice.
    utility::Status Add(std::string name, const AssetDocument& document);
    std::string ToBytes() const;
    // Written beside the target and renamed over it, so a reader never sees half a bundle.
    utility::Status WriteFile(const std::filesystem::path& file) const;

    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        std::string name;
        std::string type;
        std::string data;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
