/*
 * Loads seven name lists from JSON into sets, one per kind of asset, all through ReadNames, so
 * they share one format and one treatment of duplicates.
 */
#include "core/catalog/MediaLibrary.h"

#include <vector>

namespace core {

namespace {

std::set<std::string> ReadNames(const engine::Json& data, std::string_view key) {
    const engine::Json& list = engine::ReadObject(data, key);
    // For {"values": ["b", "a", "b"]} the resulting set holds a and b once, in sorted order.
    // Without "values" the set is empty.
    const std::vector<std::string> names = engine::ReadField(list, "values", std::vector<std::string>{});
    return {names.begin(), names.end()};
}

}  // namespace

std::shared_ptr<MediaLibrary> MediaLibrary::Decode(const engine::Json& data, engine::AssetReader&) {
    auto library = std::make_shared<MediaLibrary>();
    library->sprites = ReadNames(data, "sprites");
    library->textures = ReadNames(data, "textures");
    library->animationClips = ReadNames(data, "animationClips");
    library->audioClips = ReadNames(data, "audioClips");
    library->materials = ReadNames(data, "materials");
    library->avatars = ReadNames(data, "avatars");
    library->objectTemplates = ReadNames(data, "objectTemplates");
    return library;
}

}  // namespace core
