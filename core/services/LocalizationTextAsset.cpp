/*
 * Turns the asset's JSON rows into the single CSV text that Localization::Initialize parses.
 */
#include "core/services/LocalizationTextAsset.h"

#include <vector>

namespace core {

std::shared_ptr<LocalizationTextAsset> LocalizationTextAsset::Decode(const engine::Json& data,
                                                                     engine::AssetReader&) {
    const engine::Json& lines = engine::ReadObject(data, "lines");
    const std::vector<std::string> rows = engine::ReadField(lines, "values", std::vector<std::string>{});
    auto asset = std::make_shared<LocalizationTextAsset>();
    // The last row gets its line feed too: "a,b" and "c,d" become "a,b\nc,d\n".
    for (const std::string& row : rows) {
        asset->text += row;
        asset->text += '\n';
    }
    return asset;
}

}  // namespace core
