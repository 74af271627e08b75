/*
 * Collects entries in memory and lays them out as one bundle: header, index, then data. Add checks
 * each entry against the format's limits and stores its JSON as compact text, ToBytes builds the
 * whole image, and WriteFile puts that image on disk through a temporary file.
 */
#include "platform/engine/resources/AssetBundleWriter.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/engine/resources/BundleFormat.h"

namespace engine {

using namespace bundleformat;

utility::Status AssetBundleWriter::Add(std::string name, const AssetDocument& document) {
    if (name.empty() || name.size() > MaxNameBytes)
        return utility::Fail("the entry name '" + name + "' is empty or longer than " +
                             std::to_string(MaxNameBytes) + " bytes");
    if (document.type.empty() || document.type.size() > MaxTypeBytes)
        return utility::Fail("the entry '" + name + "' has an empty or overlong type");
    if (entries.size() >= MaxEntries)
        return utility::Fail("a bundle holds at most " + std::to_string(MaxEntries) + " entries");
    // The loader refuses a bundle with a repeated name, so a duplicate has to stop here; the
    // entries already added stay as they were.
    for (const Entry& entry : entries)
        if (entry.name == name) return utility::Fail("the entry '" + name + "' is given twice");
    entries.push_back({std::move(name), document.type, DumpCompact(document.data)});
    return utility::Status::Success();
}

std::string AssetBundleWriter::ToBytes() const {
    std::vector<const Entry*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) sorted.push_back(&entry);
    // Names are unique, so this order does not depend on the order of the Add calls.
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });

    std::string body;
    for (const Entry* entry : sorted) {
        // Add's limits of 1024 and 128 bytes make both 16-bit casts lossless.
        PutU16(body, static_cast<std::uint16_t>(entry->name.size()));
        PutU16(body, static_cast<std::uint16_t>(entry->type.size()));
        PutU32(body, static_cast<std::uint32_t>(entry->data.size()));
        body += entry->name;
        body += entry->type;
    }
    // No offsets are stored: the loader sums the lengths, so data must follow in index order.
    for (const Entry* entry : sorted) body += entry->data;

    std::string out(Magic);
    PutU32(out, Version);
    PutU32(out, static_cast<std::uint32_t>(sorted.size()));
    // Length and digest cover the finished body. One entry "a" of type "T" with data "{}" makes a
    // body of 8+1+1+2 = 12 bytes and a file of 68.
    PutU64(out, body.size());
    const Digest digest = Sha256(body);
    out.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    out += body;
    return out;
}

utility::Status AssetBundleWriter::WriteFile(const std::filesystem::path& file) const {
    const std::string bytes = ToBytes();
    if (bytes.size() > MaxBundleBytes)
        return utility::Fail(file.string() + ": the bundle would be larger than " +
                             std::to_string(MaxBundleBytes) + " bytes");
    std::filesystem::path partial = file;
    // Appended to the full name, so the temporary file is in the target's own folder and the
    // rename need not cross file systems.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // The flush brings out errors that buffering would hide until the stream closes.
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return utility::Fail(partial.string() + ": cannot be written");
        }
    }
    std::error_code code;
    std::filesystem::rename(partial, file, code);
    if (code) {
        // The message is built first because the removal below overwrites `code`.
        const std::string reason = file.string() + ": " + code.message();
        std::filesystem::remove(partial, code);
        return utility::Fail(reason);
    }
    return utility::Status::Success();
}

}  // namespace engine
