/*
 * Compares and hashes asset addresses and converts them to and from JSON. Equality and hash share
 * one rule, that bundleUri counts only for AssetBundle paths, so the two must change together.
 * FromJson takes the location as a name or a number, while ToJson writes the number.
 */
#include "core/catalog/ResourcePath.h"

#include "utility/EqualityComparer.h"

namespace core {

namespace {

ResourceLocation ReadLocation(const engine::Json& object) {
    const engine::Json* value = engine::detail::FindField(object, "location");
    if (value == nullptr) return ResourceLocation::Resources;
    if (value->is_string()) {
        const std::string name = value->get<std::string>();
        if (name == "AssetBundle") return ResourceLocation::AssetBundle;
        if (name == "Resources") return ResourceLocation::Resources;
    } else if (value->is_number_integer()) {
        // Read as 64 bits so that the test below sees the full number: 4294967296 cut to 32 bits
        // would become 0 and pass as AssetBundle.
        const auto number = value->get<std::int64_t>();
        if (number == 0 || number == 1) return static_cast<ResourceLocation>(number);
    }
    // Reached by an unknown name, by an integer such as 2, and by values of another type,
    // including 1.0, which the JSON library holds as a floating-point number.
    throw engine::JsonDecodeError("Field 'location' should be AssetBundle (0) or Resources (1), not " +
                                  value->dump());
}

}  // namespace

ResourcePath::ResourcePath(ResourceLocation where, std::string name)
    : location(where), assetName(std::move(name)) {}

ResourcePath::ResourcePath(ResourceLocation where, std::optional<std::string> bundle, std::string name)
    : location(where), bundleUri(std::move(bundle)), assetName(std::move(name)) {}

bool ResourcePath::Equals(const ResourcePath& other) const {
    if (location != other.location) return false;
    if (location == ResourceLocation::AssetBundle && bundleUri != other.bundleUri) return false;
    return assetName == other.assetName;
}

std::int32_t ResourcePath::GetHashCode() const {
    const std::int32_t nameHash = utility::EqualityComparer<std::string>::GetHashCode(assetName);
    // Leaves bundleUri out just as Equals does; otherwise two equal Resources paths with different
    // addresses could hash differently.
    if (location != ResourceLocation::AssetBundle) return nameHash;
    return utility::EqualityComparer<std::optional<std::string>>::GetHashCode(bundleUri) ^ nameHash;
}

ResourcePath ResourcePath::FromJson(const engine::Json& object) {
    if (!object.is_object())
        throw engine::JsonDecodeError("A resource path should be an object, not " + object.dump());
    ResourcePath path;
    path.location = ReadLocation(object);
    // Handled apart from the other fields so that a missing address stays none, distinct from an
    // empty text.
    if (const engine::Json* uri = engine::detail::FindField(object, "bundleUri")) {
        if (!uri->is_string()) engine::detail::ThrowWrongType({"bundleUri"}, "text", *uri);
        path.bundleUri = uri->get<std::string>();
    }
    path.assetName = engine::ReadField(object, "assetName", std::string());
    return path;
}

engine::Json ResourcePath::ToJson() const {
    engine::Json json = engine::Json::object();
    json["location"] = static_cast<std::int32_t>(location);
    json["bundleUri"] = bundleUri ? engine::Json(*bundleUri) : engine::Json(nullptr);
    json["assetName"] = assetName;
    return json;
}

}  // namespace core
