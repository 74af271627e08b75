#include "platform/engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Workers read the root of the request that started them, so only the setter and the readers of
// this copy meet here.
std::mutex rootMutex;
fs::path configuredRoot;

std::string ReadWholeFile(const fs::path& file, std::string& error, bool& broken) {
    std::error_code code;
    const auto status = fs::status(file, code);
    if (code || !fs::is_regular_file(status)) {
        error = "there is no file " + file.string();
        return {};
    }
    const std::uintmax_t size = fs::file_size(file, code);
    if (code || size > Resources::kMaxFileBytes) {
        error = file.string() + " is larger than " + std::to_string(Resources::kMaxFileBytes) + " bytes";
        broken = true;
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        error = file.string() + " cannot be read";
        broken = true;
        return {};
    }
    return text;
}

fs::path ExecutableDirectory() {
    std::error_code code;
    const fs::path executable = fs::read_symlink("/proc/self/exe", code);
    return code ? fs::path() : executable.parent_path();
}

}  // namespace

std::optional<AssetDocument> ResourcesFolder::Find(std::string_view name, std::string& error,
                                                   bool& broken) const {
    if (!Resources::IsValidName(name)) {
        error = "'" + std::string(name) + "' is not a resource name";
        return std::nullopt;
    }
    const fs::path file = root / (std::string(name) + ".json");
    std::string text = ReadWholeFile(file, error, broken);
    if (!error.empty()) return std::nullopt;
    std::string reason;
    std::optional<AssetDocument> document = ParseAssetDocument(text, reason);
    if (!document) {
        error = file.string() + ": " + reason;
        broken = true;
    }
    return document;
}

std::string ResourcesFolder::Describe(std::string_view name) const {
    return (root / (std::string(name) + ".json")).string();
}

fs::path Resources::Root() {
    {
        std::lock_guard lock(rootMutex);
        if (!configuredRoot.empty()) return configuredRoot;
    }
    const fs::path content = DefaultContentDirectory();
    return content.empty() ? fs::path("resources") : content / "resources";
}

void Resources::SetRoot(fs::path root) {
    std::lock_guard lock(rootMutex);
    configuredRoot = std::move(root);
}

fs::path Resources::DefaultContentDirectory() {
    if (const char* fromEnvironment = std::getenv("FENDREL_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return fs::path(fromEnvironment);
    fs::path at = ExecutableDirectory();
    std::error_code code;
    for (int level = 0; level <= 3 && !at.empty(); ++level) {
        if (fs::is_directory(at / "content" / "resources", code)) return at / "content";
        if (at == at.parent_path()) break;
        at = at.parent_path();
    }
    return {};
}

AssetLoadResult Resources::Load(std::string_view name, const AssetType& type) {
    AssetLoadResult result = LoadFrom(Root(), name, type);
    if (result.broken) Log::Error("[Resources] " + result.error);
    return result;
}

AssetLoadResult Resources::LoadFrom(const fs::path& root, std::string_view name, const AssetType& type) {
    const ResourcesFolder folder(root);
    AssetReader reader(folder);
    return reader.Load(name, type);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view name, const AssetType& type) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || !IsValidName(name)) return nullptr;
    auto request = std::make_shared<ResourceRequest>();
    std::shared_ptr<MainThreadQueue> queue = engine->MainQueue();
    engine->Workers().Submit([root = Root(), name = std::string(name), type, queue, request] {
        AssetLoadResult result = LoadFrom(root, name, type);
        queue->Post([request, result = std::move(result)]() mutable {
            if (result.broken) Log::Error("[Resources] " + result.error);
            request->loaded = std::move(result.asset);
            request->failure = std::move(result.error);
            request->MarkDone();
        });
    });
    return request;
}

bool Resources::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part)
            if (c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
