#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Json.h"
#include "utility/Result.h"

namespace engine {

// A data asset: a record made in the editor (a catalogue, a move set, a definition), loaded by
// name from the resources folder or from an asset bundle. Assets are shared: the bundle or request
// that loaded one lets go of it, and whoever took it keeps it alive.
class Asset {
public:
    virtual ~Asset() = default;

    // The name it was loaded by (a resources path or a bundle entry name).
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string value) { assetName = std::move(value); }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

private:
    std::string assetName;
};

using AssetPtr = std::shared_ptr<Asset>;

class AssetReader;

// A type that can be read from its stored form: it names its stored type and decodes itself.
// Decode throws JsonDecodeError on a field of the wrong type or out of range.
template <class T>
concept LoadableAsset = std::derived_from<T, Asset> && requires(const Json& data, AssetReader& reader) {
    { T::AssetTypeName } -> std::convertible_to<std::string_view>;
    { T::Decode(data, reader) } -> std::convertible_to<std::shared_ptr<T>>;
};

// The type asked for by a load, without templates: its stored name and its decoder.
struct AssetType {
    std::string_view name;
    AssetPtr (*decode)(const Json& data, AssetReader& reader) = nullptr;

    template <LoadableAsset T>
    static const AssetType& Of() {
        static const AssetType type{T::AssetTypeName, [](const Json& data, AssetReader& reader) -> AssetPtr {
                                        return T::Decode(data, reader);
                                    }};
        return type;
    }
};

// One stored asset: its type name and its fields, as kept in a resources file or a bundle entry.
struct AssetDocument {
    std::string type;
    Json data;
};

// What a load came to: the asset, or why there is none. `broken` tells a damaged or malformed
// record (worth a logged error) from an asset that is simply missing or of another type.
struct AssetLoadResult {
    AssetPtr asset;
    std::string error;
    bool broken = false;
};

// Where assets are looked up by name: the resources folder or one bundle. Find and Holds may be
// called from a worker thread; implementations only read.
class AssetStore {
public:
    virtual ~AssetStore() = default;
    // The named document, or why there is none: the name names nothing, or what it names cannot be
    // read.
    virtual utility::Result<AssetDocument> Find(std::string_view name) const = 0;
    // Something is stored under the name, readable or not: a failed Find of a held name is damage.
    virtual bool Holds(std::string_view name) const = 0;
    // Where a name lives, for messages ("content/resources/Catalog/StageSet.json").
    virtual std::string Describe(std::string_view name) const = 0;
};

// Decodes assets from one store and resolves the references between them. A reference is decoded
// once per load, so two entries naming the same move set share it. Cycles and chains deeper than
// MaxDepth are reported as broken data rather than followed.
class AssetReader {
public:
    static constexpr int MaxDepth = 16;

    explicit AssetReader(const AssetStore& from) : store(from) {}

    // The top-level load: an asset of another type is no error, only no result.
    AssetLoadResult Load(std::string_view name, const AssetType& type);

    // A reference from the asset being decoded to another one of the same store. Missing, of
    // another type or broken: JsonDecodeError naming the reference.
    template <LoadableAsset T>
    std::shared_ptr<T> Reference(std::string_view name) {
        return std::static_pointer_cast<T>(ReferenceOf(name, AssetType::Of<T>()));
    }
    // As Reference, but a JSON null or a missing field (the editor's "none") gives nullptr.
    template <LoadableAsset T>
    std::shared_ptr<T> OptionalReference(const Json& object, std::string_view key) {
        const Json* value = detail::FindField(object, key);
        if (value == nullptr) return nullptr;
        if (!value->is_string()) detail::ThrowWrongType(detail::FieldPath{key}, "asset name", *value);
        return Reference<T>(value->get<std::string>());
    }

private:
    AssetPtr ReferenceOf(std::string_view name, const AssetType& type);
    AssetPtr DecodeDocument(std::string_view name, const AssetDocument& document, const AssetType& type);

    const AssetStore& store;
    std::unordered_map<std::string, AssetPtr> decoded;
    std::vector<std::string> loading;  // the chain of references being decoded
};

// Reads {"type": ..., "data": {...}}, the stored form of one asset.
utility::Result<AssetDocument> ParseAssetDocument(std::string_view text);
std::string WriteAssetDocument(const AssetDocument& document);

}  // namespace engine
