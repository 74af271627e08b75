#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AsyncOperation.h"

namespace engine {

class AssetBundle;

// An asynchronous bundle load from a file; assetBundle() is set (or error()) once isDone.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    AssetBundle* assetBundle() const { return bundle.get(); }
    // Hands the bundle over; releasing it later is letting the unique_ptr go.
    std::unique_ptr<AssetBundle> TakeBundle() { return std::move(bundle); }
    const std::string& error() const { return failure; }

private:
    std::unique_ptr<AssetBundle> bundle;
    std::string failure;
    friend class AssetBundle;
};

// A loaded asset bundle: named assets packed in one file of our own format (see BundleFormat.h).
// Opening checks the whole file (header, index, digest) before anything is decoded, so a damaged,
// truncated or hostile file is a failed load with a reason, never a crash or a huge allocation.
// Assets taken from a bundle outlive it: destroying the bundle is the engine's "unload, keep the
// loaded objects".
class AssetBundle final : public AssetStore {
public:
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string& error,
                                                       std::string label = "memory");
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string& error);
    // Reads and checks the file on a worker and completes through the main-thread queue; nullptr
    // when no engine is running.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);

    template <LoadableAsset T>
    std::shared_ptr<T> LoadAsset(std::string_view name) const {
        return std::static_pointer_cast<T>(LoadAsset(name, AssetType::Of<T>()).asset);
    }
    // Decodes the named entry; references resolve among the bundle's own entries.
    AssetLoadResult LoadAsset(std::string_view name, const AssetType& type) const;

    bool Contains(std::string_view name) const { return index.contains(std::string(name)); }
    // The stored type name of an entry, empty when there is none.
    std::string TypeOf(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;

    std::optional<AssetDocument> Find(std::string_view name, std::string& error, bool& broken) const override;
    std::string Describe(std::string_view name) const override;

private:
    // Bundles are made by the loaders only: outside code cannot name the key.
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    explicit AssetBundle(ConstructionKey) {}

private:
    struct Entry {
        std::string name;
        std::string type;
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    std::string label;  // the file it came from, for messages
    std::string bytes;
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;
};

}  // namespace engine
