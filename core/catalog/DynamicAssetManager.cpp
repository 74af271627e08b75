/*
 * Turns each asset request into a coroutine that ends by raising a success or an error event with
 * the request's identifier. A resources request waits on the engine's own asynchronous load; a
 * bundle request resolves its address, reads a local file in place or downloads to a hash-named
 * cache file, then opens the bundle and takes one asset out. Downloads run on a worker and hand
 * their outcome back through the main-thread queue, so the waiting routine needs no lock. Requests
 * share the cache folder and the identifier counter.
 */
#include "core/catalog/DynamicAssetManager.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/resources/AssetBundle.h"
#include "platform/engine/resources/AssetHandover.h"
#include "platform/engine/resources/BundleFormat.h"
#include "platform/engine/resources/Resources.h"
#include "utility/Exceptions.h"
#include "utility/StringExtensions.h"

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* Prefix = "[DynamicAssetManager] ";

// One download into the cache. The worker fills the result through the main-thread queue; the
// routine that waits on it owns it, and dropping it (the component destroyed) cancels the transfer.
struct BundleDownload {
    // Shared apart from the rest because the worker may still poll the flag after this object is
    // gone.
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    // Set together with the error in one main-thread callback, so a plain bool is enough; an empty
    // error then means the file is in the cache.
    bool done = false;
    std::string error;

    BundleDownload() = default;
    // A copy would share the flag, and destroying that copy would cancel the transfer the original
    // still waits for.
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;
    // Runs after a finished transfer too, when nothing reads the flag any more.
    ~BundleDownload() { cancel->store(true); }
};

// The bytes land in a file of their own beside the target and are renamed over it only when the
// whole answer is written, so an interrupted download never leaves a half bundle in the cache.
std::string StoreInCache(const std::string& body, const fs::path& target) {
    // Process id and counter together keep names apart between workers and between processes, such
    // as ".download-4321-0" and ".download-4321-1". Two requests for one address may therefore
    // download side by side, and the later rename wins.
    static std::atomic<unsigned> counter{0};
    std::error_code code;
    // A failure here is not checked: the stream below then cannot open, and its failed write
    // reports the problem.
    fs::create_directories(target.parent_path(), code);
    fs::path partial = target;
    partial += ".download-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // Writing to a stream that did not open fails as well, so this covers the open too. The
        // flush pushes buffered bytes out, so that a full disk shows up here and not unnoticed at
        // closing.
        if (!out.write(body.data(), static_cast<std::streamsize>(body.size())) || !out.flush()) {
            fs::remove(partial, code);
            return "The downloaded bundle cannot be written to " + partial.string() + ".";
        }
    }
    fs::rename(partial, target, code);
    if (code) {
        // The text is copied first because the remove below overwrites the code.
        const std::string reason = code.message();
        fs::remove(partial, code);
        return "The downloaded bundle cannot be stored as " + target.string() + ": " + reason;
    }
    return {};
}

// Returns at once; the caller must keep the returned object for as long as it wants the transfer,
// and polls its done flag.
std::shared_ptr<BundleDownload> StartDownload(const std::string& address, const fs::path& target,
                                              double timeoutSeconds) {
    auto download = std::make_shared<BundleDownload>();
    engine::Engine& engine = engine::Engine::Current();
    // Fetched here and captured, so the worker never has to ask for the current engine from its
    // own thread.
    std::shared_ptr<engine::MainThreadQueue> queue = engine.MainQueue();
    // An owning capture would keep the download alive until the transfer ended, and dropping the
    // routine could then no longer cancel it.
    std::weak_ptr<BundleDownload> weak = download;
    engine::HttpOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.maxResponseBytes = engine::bundleformat::MaxBundleBytes;
    // The lambda owns the flag, which keeps the raw pointer given to the HTTP call valid for the
    // whole transfer.
    engine.Workers().Submit([address, target, options, cancel = download->cancel, weak, queue] {
        const engine::HttpResult response = engine::HttpClient::Get(address, options, cancel.get());
        // The file is written on the worker, so a large bundle does not hold up the main thread.
        // An empty string stands for success.
        std::string error = response ? StoreInCache(response->body, target) : response.Error();
        queue->Post([weak, error = std::move(error)] {
            // Fails when the routine was dropped meanwhile; a file already stored stays in the
            // cache for a later request.
            if (const auto waiting = weak.lock()) {
                waiting->error = error;
                waiting->done = true;
            }
        });
    });
    return download;
}

// Zero, negative, infinite and NaN settings all give the default of 30 seconds.
double DownloadTimeout() {
    const float seconds = engine::Settings::GetFloat(DynamicAssetManager::DownloadTimeoutSetting,
                                                     DynamicAssetManager::DefaultDownloadTimeout);
    return std::isfinite(seconds) && seconds > 0 ? seconds : DynamicAssetManager::DefaultDownloadTimeout;
}

bool HasScheme(const std::string& address) {
    const std::size_t colon = address.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = address[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return false;
    }
    return true;
}

// Gives -1 for a character that is no hex digit, since 0 is a valid value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool DynamicAssetManager::IsFileAddress(const std::string& address) {
    if (!HasScheme(address)) return false;
    std::string scheme = address.substr(0, address.find("://"));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "file";
}

// The address must contain "://", which callers establish with IsFileAddress first.
utility::Result<fs::path> DynamicAssetManager::LocalFileOf(const std::string& address) {
    std::string rest = address.substr(address.find("://") + 3);
    // Removes the nine letters of the host name and keeps the slash: "localhost/a" becomes "/a".
    // Any other host leaves a first character that is not a slash and fails below.
    if (rest.rfind("localhost/", 0) == 0) rest.erase(0, 9);
    if (rest.empty() || rest.front() != '/')
        return utility::Fail("The address " + address + " names no local file.");
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // The bound makes sure both digits exist before they are read. For "%20" high is 2 and low
        // is 0, giving 32, a space; a '%' without two hex digits after it is kept as it stands.
        const int high = rest[i] == '%' && i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(rest[i + 2]) : -1;
        if (low >= 0) {
            path.push_back(static_cast<char>(high * 16 + low));
            // Skips the two digits; the loop's own increment skips the '%'.
            i += 2;
        } else {
            path.push_back(rest[i]);
        }
    }
    return fs::path(path);
}

namespace {

// The counterpart of LocalFileOf: every byte outside the plain set is escaped, so a folder name
// with spaces, '%' or UTF-8 letters comes back unchanged when decoded.
std::string FileUri(const fs::path& folder) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // Unsigned, so that bytes above 0x7F stay within the 16 digits after the shift.
    for (const unsigned char c : folder.string()) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(Hex[c >> 4]);
            uri.push_back(Hex[c & 0x0F]);
        }
    }
    // Marks the address as a folder, ready for a relative bundle name to be appended.
    if (uri.back() != '/') uri.push_back('/');
    return uri;
}

}  // namespace

std::int32_t DynamicAssetManager::LoadAssetAsync(const ResourcePath& path, const engine::AssetType& type) {
    const std::int32_t identifier = TakeIdentifier();
    switch (path.location) {
        case ResourceLocation::Resources:
            Run(ResourcesRoutine(path.assetName, type, identifier), identifier);
            break;
        case ResourceLocation::AssetBundle:
            Run(BundleRoutine(path.bundleUri.value_or(std::string()), path.assetName, type, identifier),
                identifier);
            break;
        default:
            throw utility::InvalidOperationException("Resource location is invalid.");
    }
    return identifier;
}

std::int32_t DynamicAssetManager::LoadAssetFromBundleAsync(const std::string& bundleUri,
                                                           const std::string& assetName,
                                                           const engine::AssetType& type) {
    const std::int32_t identifier = TakeIdentifier();
    Run(BundleRoutine(bundleUri, assetName, type, identifier), identifier);
    return identifier;
}

std::int32_t DynamicAssetManager::LoadAssetFromResourcesAsync(const std::string& assetName,
                                                              const engine::AssetType& type) {
    const std::int32_t identifier = TakeIdentifier();
    Run(ResourcesRoutine(assetName, type, identifier), identifier);
    return identifier;
}

bool DynamicAssetManager::IsBundleCached(const std::string& bundleUri) const {
    std::error_code code;
    const fs::path folder = CacheFolder();
    // The error-code overloads turn a file system error into "not cached" instead of an exception.
    // The name is hashed from the resolved address, so a relative and a full spelling of one
    // address share a file, and changing the base setting leads to other files.
    return fs::is_directory(folder, code) &&
           fs::is_regular_file(
               folder / utility::StringExtensions::SHA256AsString(ResolveBundleAddress(bundleUri)), code);
}

fs::path DynamicAssetManager::CacheFolder() const {
    return engine::Application::persistentDataPath() / "cache";
}

std::string DynamicAssetManager::ResolveBundleAddress(const std::string& bundleUri) {
    if (HasScheme(bundleUri)) return bundleUri;
    std::string base = engine::Settings::GetString(BundleBaseSetting, DefaultBundleBaseUri());
    // Without a base the address stays relative; it is then no file: address, and BundleRoutine
    // takes the download path with it.
    if (base.empty()) return bundleUri;
    if (base.back() != '/') base.push_back('/');
    return base + bundleUri;
}

std::string DynamicAssetManager::DefaultBundleBaseUri() {
    const fs::path bundles = engine::Resources::Root().parent_path() / "bundles";
    std::error_code code;
    if (!fs::is_directory(bundles, code)) return {};
    return FileUri(fs::absolute(bundles, code).lexically_normal());
}

void DynamicAssetManager::Run(engine::Routine routine, std::int32_t identifier) {
    if (StartCoroutine(std::move(routine))) return;
    // An inactive manager runs no routines; the request still gets its one answer, after the call.
    engine::Ref<DynamicAssetManager> self(this);
    engine::Engine::Current().MainQueue()->Post([self, identifier] {
        // The manager may be destroyed before the queue runs; then nobody is left to answer.
        if (DynamicAssetManager* manager = self.Get())
            manager->OnAssetLoadError.Raise(
                identifier, std::string(Prefix) + "The request cannot run: the asset manager is inactive.");
    });
}

// Strings and type are taken by value because the routine outlives the call, and references to the
// caller's arguments would dangle after the first wait.
engine::Routine DynamicAssetManager::ResourcesRoutine(std::string assetName, engine::AssetType type,
                                                      std::int32_t identifier) {
    const std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(assetName, type);
    if (!request) {
        co_await engine::NextFrame();  // never answer inside the call that asked
        OnAssetLoadError.Raise(identifier, std::string(Prefix) + "The asset '" + assetName +
                                               "' from resources was not requested.");
        co_return;
    }
    co_await engine::WaitUntil([pending = request.get()] { return pending->isDone(); });
    if (request->asset()) {
        OnAssetLoadSuccess.Raise(identifier, request->asset());
        engine::Log::Info(std::string(Prefix) + "The asset '" + assetName +
                          "' from resources was loaded successfully.");
    } else {
        const std::string message =
            std::string(Prefix) + "The asset '" + assetName + "' from resources was not loaded.";
        OnAssetLoadError.Raise(identifier, message);
        engine::Log::Warning(message);
    }
}

engine::Routine DynamicAssetManager::BundleRoutine(std::string bundleUri, std::string assetName,
                                                   engine::AssetType type, std::int32_t identifier) {
    const std::string address = ResolveBundleAddress(bundleUri);
    // A file: bundle is on this device already: it is read where it lies, and the cache is left to
    // downloads.
    const bool inPlace = IsFileAddress(address);
    fs::path target = CacheFolder() / utility::StringExtensions::SHA256AsString(address);
    if (inPlace) {
        const utility::Result<fs::path> file = LocalFileOf(address);
        std::error_code code;
        if (file && fs::is_regular_file(*file, code)) {
            target = *file;
            // Decoded already by the start-up's content check: taken, not read again.
            if (engine::AssetHandover* handover = engine::AssetHandover::Current())
                if (engine::AssetPtr asset = handover->Take(target, assetName, type)) {
                    co_await engine::NextFrame();  // never answer inside the call that asked
                    OnAssetLoadSuccess.Raise(identifier, asset);
                    engine::Log::Info(std::string(Prefix) + "The asset '" + assetName +
                                      "' from bundle at uri '" + address + "' was loaded successfully.");
                    co_return;
                }
        } else {
            co_await engine::NextFrame();  // never answer inside the call that asked
            FailBundleLoad(address, assetName,
                           file ? file->string() + ": there is no such file" : file.Error(), identifier);
            co_return;
        }
    }
    // The waits' predicates capture plain pointers while the routine's locals own: GCC 12 destroys
    // a temporary of a co_await expression twice, which an owning capture does not survive.
    engine::AssetBundleResult opened = utility::Fail("The asset bundle cannot be readed.");
    // Without this flag a server that keeps sending a damaged bundle would be asked again and
    // again.
    bool fetched = false;
    for (;;) {
        // Checked on each pass, so a file deleted below leads to a download the next time round.
        if (!inPlace && !IsBundleCached(bundleUri)) {
            std::error_code code;
            fs::create_directories(CacheFolder(), code);
            const std::shared_ptr<BundleDownload> download =
                StartDownload(address, target, DownloadTimeout());
            // Destroying the routine while it waits here destroys its download too, which sets the
            // cancel flag.
            co_await engine::WaitUntil([pending = download.get()] { return pending->done; });
            if (!download->error.empty()) {
                FailBundleLoad(address, assetName, download->error, identifier);
                co_return;
            }
            fetched = true;
        }
        const std::shared_ptr<engine::AssetBundleCreateRequest> opening =
            engine::AssetBundle::LoadFromFileAsync(target);
        co_await engine::WaitUntil([pending = opening.get()] { return pending->isDone(); });
        opened = opening->TakeBundle();
        if (opened) break;
        // A local bundle is not the cache's to delete, and there is no other source to fetch it
        // from.
        if (inPlace) {
            engine::Log::Warning(std::string(Prefix) + opened.Error());
            FailBundleLoad(address, assetName, "The asset bundle cannot be readed.", identifier);
            co_return;
        }
        // A damaged cached file would fail every request for its address: it goes. One found in the
        // cache is fetched again at once; one this request has just fetched is not.
        std::error_code code;
        fs::remove(target, code);
        engine::Log::Warning(std::string(Prefix) + opened.Error() + " The cached file was deleted.");
        if (fetched) {
            FailBundleLoad(address, assetName, "The asset bundle cannot be readed.", identifier);
            co_return;
        }
    }
    // The loop is left by break only with an opened bundle, so there is a value to take.
    std::unique_ptr<engine::AssetBundle> bundle = std::move(opened).Value();
    const engine::AssetLoadResult loaded = bundle->LoadAsset(assetName, type);
    bundle.reset();  // the asset lives on without its bundle
    if (loaded.asset) {
        OnAssetLoadSuccess.Raise(identifier, loaded.asset);
        engine::Log::Info(std::string(Prefix) + "The asset '" + assetName + "' from bundle at uri '" +
                          address + "' was loaded successfully.");
    } else {
        // Damaged data is logged with its own detail first; listeners get the same message as for
        // a missing asset.
        if (loaded.broken) engine::Log::Warning(std::string(Prefix) + loaded.error);
        FailBundleLoad(address, assetName, "The asset was not found inside the bundle.", identifier);
    }
}

// Each caller has passed a co_await before it gets here, and a new call must do the same to keep
// the answer out of the requesting call.
void DynamicAssetManager::FailBundleLoad(const std::string& address, const std::string& assetName,
                                         const std::string& reason, std::int32_t identifier) {
    const std::string message = std::string(Prefix) + "The asset '" + assetName + "' from bundle at uri '" +
                                address + "' was not loaded. Error message: " + reason;
    OnAssetLoadError.Raise(identifier, message);
    engine::Log::Warning(message);
}

}  // namespace core
