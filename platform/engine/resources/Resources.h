#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AsyncOperation.h"
#include "utility/Result.h"

namespace engine {

// An asynchronous resources load, final once isDone: the asset, or why there is none (nothing of
// the asked type under the name, or a damaged file).
class ResourceRequest : public AsyncOperation {
public:
    const utility::Result<AssetPtr>& result() const { return outcome; }
    // nullptr when there is none.
    AssetPtr asset() const { return outcome ? *outcome : nullptr; }

private:
    utility::Result<AssetPtr> outcome = utility::Fail("The resource is still loading.");
    friend class Resources;
};

// The resources folder as one store: "Catalog/StageSet" is the file Catalog/StageSet.json below it.
class ResourcesFolder final : public AssetStore {
public:
    explicit ResourcesFolder(std::filesystem::path folder) : root(std::move(folder)) {}

    utility::Result<AssetDocument> Find(std::string_view name) const override;
    bool Holds(std::string_view name) const override;
    std::string Describe(std::string_view name) const override;

private:
    std::filesystem::path root;
};

// Data assets by name and type from the game's content: the "resources" folder of the content
// directory. Names are relative paths without extension, separated by '/'; a name that could
// leave the folder ("..", an absolute path) names nothing.
class Resources {
public:
    // Larger files are taken for damage, not read.
    static constexpr std::uintmax_t MaxFileBytes = 16u * 1024u * 1024u;

    // The folder that loads read from: the one set, else DefaultContentDirectory()/"resources".
    static std::filesystem::path Root();
    // Tests and the runner point the game at a content directory's resources; empty goes back to
    // the default.
    static void SetRoot(std::filesystem::path root);

    // The packed content of this build: $FENDREL_CONTENT_DIR when set, else the first "content"
    // folder holding "resources" next to the executable or up to three folders above it (the
    // build tree puts it at <build>/content). Empty when there is none.
    static std::filesystem::path DefaultContentDirectory();

    // The asset, or nullptr when the name holds none of type T. A damaged or malformed file is
    // logged as an error naming the file and the field.
    template <LoadableAsset T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(name, AssetType::Of<T>()).asset);
    }
    static AssetLoadResult Load(std::string_view name, const AssetType& type);
    // As Load, from another folder, without logging (the content check reports for itself).
    static AssetLoadResult LoadFrom(const std::filesystem::path& root, std::string_view name,
                                    const AssetType& type);

    // Reads and decodes on a worker, completes through the main-thread queue. nullptr when no
    // request can be made: an invalid name, or no engine running.
    template <LoadableAsset T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view name) {
        return LoadAsync(name, AssetType::Of<T>());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view name, const AssetType& type);

    static bool IsValidName(std::string_view name);
};

}  // namespace engine
