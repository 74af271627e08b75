/*
 * Opens a packed bundle held whole in memory and serves its entries as JSON documents.
 * LoadFromFile passes the file's bytes to LoadFromMemory, which checks header, digest and index
 * and works out where each entry's data lies; LoadFromFileAsync takes the same path on a worker
 * and posts the outcome to the main queue. LoadAsset gives an AssetReader this bundle as its
 * store, and the reader calls back into Find, which parses the entry's JSON anew at each call.
 */
#include "platform/engine/resources/AssetBundle.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/resources/BundleFormat.h"

namespace engine {

namespace fs = std::filesystem;
using namespace bundleformat;

namespace {

bool IsValidUtf8Name(std::string_view text) {
    // Names are printable text: control bytes would only make the messages lie.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return !text.empty();
}

}  // namespace

AssetBundleResult AssetBundle::LoadFromMemory(std::string bytes, std::string label) {
    const std::string_view all(bytes);
    auto fail = [&](const std::string& reason) { return utility::Fail(label + ": " + reason); };
    if (all.size() > MaxBundleBytes) return fail("larger than " + std::to_string(MaxBundleBytes) + " bytes");
    if (all.size() < HeaderBytes) return fail("too short to be an asset bundle");
    if (all.substr(0, Magic.size()) != Magic) return fail("not an asset bundle");
    const auto version = static_cast<std::uint32_t>(GetLE(all, 8, 4));
    if (version != Version) return fail("format version " + std::to_string(version) + " is not supported");
    const auto entryCount = static_cast<std::uint32_t>(GetLE(all, 12, 4));
    const std::uint64_t bodyBytes = GetLE(all, 16, 8);
    // The header size check above keeps this subtraction from wrapping.
    if (bodyBytes != all.size() - HeaderBytes)
        return fail("truncated or padded (the header's length disagrees)");
    const std::string_view body = all.substr(HeaderBytes);
    const Digest digest = Sha256(body);
    if (!std::equal(digest.begin(), digest.end(), all.begin() + 24,
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
        return fail("damaged (the digest does not match)");
    // Each entry needs at least its index record, so the count is bounded by the body too.
    if (entryCount > MaxEntries || std::uint64_t{entryCount} * IndexRecordBytes > body.size())
        return fail("the entry count " + std::to_string(entryCount) + " is impossible");

    auto bundle = std::make_unique<AssetBundle>(ConstructionKey{});
    bundle->entries.reserve(entryCount);
    std::size_t at = 0;
    std::uint64_t dataTotal = 0;
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        // `at` never passes the end of the body, because each advance follows a check, so the
        // subtraction cannot wrap.
        if (body.size() - at < IndexRecordBytes) return fail("the index is cut short");
        const auto nameBytes = static_cast<std::size_t>(GetLE(body, at, 2));
        const auto typeBytes = static_cast<std::size_t>(GetLE(body, at + 2, 2));
        const std::uint64_t dataBytes = GetLE(body, at + 4, 4);
        at += IndexRecordBytes;
        if (nameBytes == 0 || nameBytes > MaxNameBytes || typeBytes == 0 || typeBytes > MaxTypeBytes)
            return fail("entry " + std::to_string(i) + " has an impossible name or type length");
        if (body.size() - at < nameBytes + typeBytes) return fail("the index is cut short");
        Entry entry;
        entry.name = std::string(body.substr(at, nameBytes));
        entry.type = std::string(body.substr(at + nameBytes, typeBytes));
        at += nameBytes + typeBytes;
        if (!IsValidUtf8Name(entry.name) || !IsValidUtf8Name(entry.type))
            return fail("entry " + std::to_string(i) + " has an unreadable name or type");
        entry.length = static_cast<std::size_t>(dataBytes);
        dataTotal += dataBytes;
        // Checked at each entry and summed in 64 bits, so 32-bit lengths cannot overflow the
        // total.
        if (dataTotal > body.size()) return fail("the entries claim more data than the file holds");
        // The size before push_back is the position this entry is about to take.
        if (!bundle->index.emplace(entry.name, bundle->entries.size()).second)
            return fail("the entry '" + entry.name + "' appears twice");
        bundle->entries.push_back(std::move(entry));
    }
    if (body.size() - at != dataTotal) return fail("the data section does not match the index");
    // Data follows the index in entry order, and offsets count from the start of the file. With a
    // 56-byte header, a 32-byte index and lengths 40 and 28, the entries start at 88 and 128 and
    // the last ends at 156, the file's size.
    std::size_t offset = HeaderBytes + at;
    for (Entry& entry : bundle->entries) {
        entry.offset = offset;
        offset += entry.length;
    }
    // The moves come last because `fail` reads the label and the views read the bytes; offsets are
    // plain numbers and stay right in the moved string.
    bundle->label = std::move(label);
    bundle->bytes = std::move(bytes);
    return bundle;
}

AssetBundleResult AssetBundle::LoadFromFile(const fs::path& file) {
    std::error_code code;
    // With an error code passed, a failed query gives false instead of throwing.
    if (!fs::is_regular_file(file, code)) return utility::Fail(file.string() + ": there is no such file");
    const std::uintmax_t size = fs::file_size(file, code);
    if (code) return utility::Fail(file.string() + ": " + code.message());
    // Refused here so that no buffer is allocated for an oversized file.
    if (size > MaxBundleBytes)
        return utility::Fail(file.string() + ": larger than " + std::to_string(MaxBundleBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that will not open or gives fewer bytes than its size fails here; an empty one gets
    // through and is refused as too short.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return utility::Fail(file.string() + ": cannot be read");
    return LoadFromMemory(std::move(bytes), file.string());
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const fs::path& file) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    auto request = std::make_shared<AssetBundleCreateRequest>();
    std::shared_ptr<MainThreadQueue> queue = engine->MainQueue();
    // The closures share ownership of the request and queue and copy the path, so the caller may
    // drop its request meanwhile.
    engine->Workers().Submit([file, queue, request] {
        // std::function wants copyable captures, so the bundle crosses in a shared holder.
        auto holder = std::make_shared<AssetBundleResult>(LoadFromFile(file));
        queue->Post([request, holder] {
            // The outcome goes in before MarkDone, so whoever sees isDone finds the final result.
            request->outcome = std::move(*holder);
            request->MarkDone();
        });
    });
    return request;
}

AssetLoadResult AssetBundle::LoadAsset(std::string_view name, const AssetType& type) const {
    // A new reader for each call: references share decoded assets within one load, but a second
    // load decodes again.
    AssetReader reader(*this);
    return reader.Load(name, type);
}

std::string AssetBundle::TypeOf(std::string_view name) const {
    const auto found = index.find(std::string(name));
    return found == index.end() ? std::string() : entries[found->second].type;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
}

utility::Result<AssetDocument> AssetBundle::Find(std::string_view name) const {
    const auto found = index.find(std::string(name));
    if (found == index.end())
        return utility::Fail("the bundle " + label + " has no entry '" + std::string(name) + "'");
    const Entry& entry = entries[found->second];
    utility::Result<Json> data = ParseJson(std::string_view(bytes).substr(entry.offset, entry.length));
    // Load reports this as broken, since Holds is still true for the name.
    if (!data || !data->is_object())
        return utility::Fail(Describe(name) + ": the entry is not a JSON object" +
                             (data ? "" : " (" + data.Error() + ")"));
    return AssetDocument{entry.type, std::move(*data)};
}

std::string AssetBundle::Describe(std::string_view name) const {
    return label + " [" + std::string(name) + "]";
}

}  // namespace engine
