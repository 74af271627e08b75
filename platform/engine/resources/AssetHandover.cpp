/*
 * Holds decoded assets under a text key made of file, type and name, until Take moves them out.
 * Keep and Take both build that key with KeyOf, so they must agree on the file's path.
 */
#include "platform/engine/resources/AssetHandover.h"

#include <system_error>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
std::string KeyOf(const std::filesystem::path& file, std::string_view name, const AssetType& type) {
    std::error_code code;
    std::filesystem::path absolute = std::filesystem::absolute(file, code);
    if (code) absolute = file;
    // Normalizing makes "packs/../a.bin" and "a.bin" the same key; it works on the text alone and
    // does not resolve links.
    return absolute.lexically_normal().string() + "|" + std::string(type.name) + "/" + std::string(name);
}
}  // namespace

AssetHandover* AssetHandover::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Service<AssetHandover>() : nullptr;
}

void AssetHandover::Keep(const std::filesystem::path& file, std::string_view name, const AssetType& type,
                         AssetPtr asset) {
    // A null asset is dropped, and a second one under the same key replaces the first.
    if (asset) kept[KeyOf(file, name, type)] = std::move(asset);
}

AssetPtr AssetHandover::Take(const std::filesystem::path& file, std::string_view name,
                             const AssetType& type) {
    if (kept.empty()) return nullptr;
    const auto found = kept.find(KeyOf(file, name, type));
    if (found == kept.end()) return nullptr;
    AssetPtr asset = std::move(found->second);
    kept.erase(found);
    return asset;
}

}  // namespace engine
