#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AsyncOperation.h"

namespace engine {

class AssetBundle;

using AssetBundleResult = utility::Result<std::unique_ptr<AssetBundle>>;

// An asynchronous bundle load from a file, final once isDone: the bundle, or why there is none.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    // nullptr when the load failed (or the bundle was taken).
    AssetBundle* assetBundle() const { return outcome ? outcome->get() : nullptr; }
    const AssetBundleResult& result() const { return outcome; }
    // Hands the bundle over, or the failure; releasing the bundle later is letting it go.
    AssetBundleResult TakeBundle() { return std::exchange(outcome, utility::Fail("The bundle was taken.")); }

private:
    AssetBundleResult outcome = utility::Fail("The bundle is still loading.");
    friend class AssetBundle;
};

// A loaded asset bundle: named assets packed in one file of our own format (see BundleFormat.h).
// Opening checks the whole file (header, index, digest) before anything is decoded, so a damaged,
// truncated or hostile file is a failed load with a reason, never a crash or a huge allocation.
// Assets taken from a bundle outlive it: destroying the bundle is the engine's "unload, keep the
// loaded objects".
class AssetBundle final : public AssetStore {
public:
    // The failure names the label (or the file) and what is wrong.
    static AssetBundleResult LoadFromMemory(std::string bytes, std::string label = "memory");
    static AssetBundleResult LoadFromFile(const std::filesystem::path& file);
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

    utility::Result<AssetDocument> Find(std::string_view name) const override;
    bool Holds(std::string_view name) const override { return Contains(name); }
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
