/*
 * Turns stored documents into decoded assets, following references within one store. Load finds a
 * document, checks its type and passes it to DecodeDocument, which runs the type's decoder; that
 * decoder may ask for references, and ReferenceOf leads back to DecodeDocument for the next asset.
 * DecodeDocument keeps `loading`, the chain in progress, and `decoded`, the finished assets that
 * ReferenceOf consults first. Decoding failures travel up as exceptions until Load makes them a
 * result.
 */
#include "platform/engine/resources/Asset.h"

#include <algorithm>

namespace engine {

namespace {

// Pops the reference chain however the decoder leaves.
class ChainScope {
public:
    ChainScope(std::vector<std::string>& names, std::string_view name) : chain(names) {
        chain.emplace_back(name);
    }
    ChainScope(const ChainScope&) = delete;
    ChainScope& operator=(const ChainScope&) = delete;
    ~ChainScope() { chain.pop_back(); }

private:
    std::vector<std::string>& chain;
};

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

AssetLoadResult AssetReader::Load(std::string_view name, const AssetType& type) {
    utility::Result<AssetDocument> document = store.Find(name);
    // Holds separates damage from absence: a stored name that Find cannot deliver is broken, an
    // unknown name is not.
    if (!document) return {nullptr, document.Error(), store.Holds(name)};
    if (document->type != type.name)
        return {nullptr, Quoted(name) + " is a " + document->type + ", not a " + std::string(type.name),
                false};
    try {
        return {DecodeDocument(name, *document, type), {}, false};
    } catch (const std::exception& failure) {
        return {nullptr, store.Describe(name) + ": " + failure.what(), true};
    }
}

AssetPtr AssetReader::ReferenceOf(std::string_view name, const AssetType& type) {
    const std::string key = std::string(type.name) + "/" + std::string(name);
    // An asset still being decoded is not in here yet, so a cycle misses this lookup and reaches
    // the check in DecodeDocument.
    if (const auto found = decoded.find(key); found != decoded.end()) return found->second;
    utility::Result<AssetDocument> document = store.Find(name);
    if (!document)
        throw JsonDecodeError("The reference " + Quoted(name) + " cannot be loaded: " + document.Error());
    if (document->type != type.name)
        throw JsonDecodeError("The reference " + Quoted(name) + " is a " + document->type + ", not a " +
                              std::string(type.name));
    try {
        return DecodeDocument(name, *document, type);
    } catch (const std::exception& failure) {
        // Each level adds its prefix: when A refers to B and B to C, a failure while decoding C
        // reads "A: in B: in C: reason", with Describe's text for each name.
        throw JsonDecodeError("in " + store.Describe(name) + ": " + failure.what());
    }
}

AssetPtr AssetReader::DecodeDocument(std::string_view name, const AssetDocument& document,
                                     const AssetType& type) {
    if (std::find(loading.begin(), loading.end(), name) != loading.end())
        throw JsonDecodeError("The reference " + Quoted(name) + " refers back to itself");
    // The chain counts the top asset too, so with 16 names in it a seventeenth asset is refused
    // before its decoder runs.
    if (static_cast<int>(loading.size()) >= MaxDepth)
        throw JsonDecodeError("References nest deeper than " + std::to_string(MaxDepth) + " assets");
    AssetPtr asset;
    {
        ChainScope scope(loading, name);
        asset = type.decode(document.data, *this);
    }
    if (!asset) throw JsonDecodeError("The " + std::string(type.name) + " decoder gave nothing");
    asset->SetAssetName(std::string(name));
    // Stored only once decoding has succeeded and the name is set, so later references get a
    // finished asset.
    decoded[std::string(type.name) + "/" + std::string(name)] = asset;
    return asset;
}

utility::Result<AssetDocument> ParseAssetDocument(std::string_view text) {
    utility::Result<Json> json = ParseJson(text);
    if (!json) return utility::Fail("not a JSON document (" + json.Error() + ")");
    if (!json->is_object())
        return utility::Fail("an asset should be a JSON object with \"type\" and \"data\"");
    const auto type = json->find("type");
    if (type == json->end() || !type->is_string() || type->get<std::string>().empty())
        return utility::Fail("the field 'type' should name the asset's type");
    const auto data = json->find("data");
    if (data == json->end() || !data->is_object())
        return utility::Fail("the field 'data' should be an object");
    return AssetDocument{type->get<std::string>(), std::move(*data)};
}

std::string WriteAssetDocument(const AssetDocument& document) {
    Json json = Json::object();
    json["type"] = document.type;
    json["data"] = document.data;
    return json.dump(2) + "\n";
}

}  // namespace engine
