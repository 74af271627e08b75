/*
 * Turns a resource name into the path of a JSON file below a root folder, reads and parses it, and
 * lets an AssetReader build the asset of the asked type from that store. The synchronous load and
 * the worker load meet in LoadFrom, which takes the root as an argument instead of reading the
 * configured one. Find and Holds check the name before they touch the disk.
 */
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

bool IsFile(const fs::path& file) {
    std::error_code code;
    return fs::is_regular_file(file, code);
}

// Measures the file first and reads it in one go. A file of exactly MaxFileBytes (16777216) is
// still read, one byte more fails, and an empty file gives an empty string.
utility::Result<std::string> ReadWholeFile(const fs::path& file) {
    if (!IsFile(file)) return utility::Fail("there is no file " + file.string());
    std::error_code code;
    const std::uintmax_t size = fs::file_size(file, code);
    if (code || size > Resources::MaxFileBytes)
        return utility::Fail(file.string() + " is larger than " + std::to_string(Resources::MaxFileBytes) +
                             " bytes");
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Covers a file that could not be opened as well as one that shrank after it was measured,
    // since a short read sets failbit.
    if (!in.read(text.data(), static_cast<std::streamsize>(size)))
        return utility::Fail(file.string() + " cannot be read");
    return text;
}

fs::path ExecutableDirectory() {
    std::error_code code;
    const fs::path executable = fs::read_symlink("/proc/self/exe", code);
    return code ? fs::path() : executable.parent_path();
}

}  // namespace

utility::Result<AssetDocument> ResourcesFolder::Find(std::string_view name) const {
    if (!Resources::IsValidName(name))
        return utility::Fail("'" + std::string(name) + "' is not a resource name");
    const fs::path file = root / (std::string(name) + ".json");
    utility::Result<std::string> text = ReadWholeFile(file);
    if (!text) return std::move(text).TakeFailure();
    utility::Result<AssetDocument> document = ParseAssetDocument(*text);
    if (!document) return utility::Fail(file.string() + ": " + document.Error());
    return document;
}

// Does not parse, so a damaged file counts as held although Find fails on it.
bool ResourcesFolder::Holds(std::string_view name) const {
    return Resources::IsValidName(name) && IsFile(root / (std::string(name) + ".json"));
}

std::string ResourcesFolder::Describe(std::string_view name) const {
    return (root / (std::string(name) + ".json")).string();
}

fs::path Resources::Root() {
    {
        std::lock_guard lock(rootMutex);
        if (!configuredRoot.empty()) return configuredRoot;
    }
    // Runs after the lock is released, so that probing the disk holds up nobody else who needs the
    // root.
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
    // Tries the executable's folder and up to three parents: for /a/b/c/d/game these are /a/b/c/d,
    // /a/b/c, /a/b and /a.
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
    // Root and name are copied on the calling thread: a later SetRoot does not redirect this
    // request, and the characters behind the caller's string_view may be gone when the worker
    // runs. The captured queue pointer keeps the queue alive until the worker has posted to it.
    engine->Workers().Submit([root = Root(), name = std::string(name), type, queue, request] {
        AssetLoadResult result = LoadFrom(root, name, type);
        queue->Post([request, result = std::move(result)]() mutable {
            if (result.broken) Log::Error("[Resources] " + result.error);
            if (result.asset)
                request->outcome = std::move(result.asset);
            else
                request->outcome = utility::Fail(std::move(result.error));
            // Has to come after outcome is set, because the result counts as final once isDone.
            request->MarkDone();
        });
    });
    return request;
}

bool Resources::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    // For "Catalog/StageSet" the parts are 0 to 7 and 8 to 16; start then becomes 17, past the
    // size of 16, and the loop ends. The leading slash is refused above because joining an
    // absolute path would replace the root.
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
