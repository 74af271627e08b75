/*
 * Tests whether stored bytes decode as a record, and puts those that do not under a numbered name
 * next to the original file. KeepCopy writes bytes the caller already has in memory, while
 * MoveAside renames a file whose bytes could not be read. Both walk the names that CopyName
 * builds, so copies and moved files share one series. No state is held between calls: the
 * directory itself shows which names are taken.
 */
#include "framework/storage/backends/UnreadableData.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Log.h"
#include "platform/services/games/DurableFile.h"

namespace VorquelEntity {

namespace {
// Beyond this many different unreadable copies the last one is replaced; by then someone is
// looking at the folder anyway.
constexpr int MaxCopies = 9;
}  // namespace

bool UnreadableData::Decodes(std::span<const std::byte> scrambled, const StorageDataType* type) {
    if (scrambled.empty()) return true;  // 0 bytes is a stored "no record"
    if (type == nullptr) return false;
    try {
        // DeserializeData is given a copy, so the caller's bytes stay scrambled and can still be
        // stored. Its result is dropped, since only whether it throws matters.
        StorageAdapter::DeserializeData(std::vector<std::byte>(scrambled.begin(), scrambled.end()), *type);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {
std::filesystem::path CopyName(const std::filesystem::path& file, int n) {
    std::filesystem::path copy = file;
    copy += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
    return copy;
}
}  // namespace

utility::Result<std::filesystem::path> UnreadableData::MoveAside(const std::filesystem::path& file) {
    std::filesystem::path target;
    std::error_code code;
    for (int n = 1; n <= MaxCopies; ++n) {
        target = CopyName(file, n);
        // An error in exists also gives false and ends the search; the rename then sets code
        // afresh, so the test below sees the outcome of the rename alone.
        if (!std::filesystem::exists(target, code)) break;
    }
    std::filesystem::rename(file, target, code);
    if (code) return utility::Fail(code.message());
    return target;
}

utility::Result<std::filesystem::path> UnreadableData::KeepCopy(const std::filesystem::path& file,
                                                                std::span<const std::uint8_t> bytes) {
    std::filesystem::path copy;
    for (int n = 1; n <= MaxCopies; ++n) {
        copy = CopyName(file, n);
        const auto existing = services::DurableFile::ReadAll(copy);
        if (existing && !*existing) break;  // a free name
        // An identical copy found before the first free name ends the call without a write, so the
        // same bytes met on every start do not fill up the series. A copy that cannot be read is
        // neither free nor equal and is passed over.
        if (existing && std::equal((*existing)->begin(), (*existing)->end(), bytes.begin(), bytes.end()))
            return copy;
    }
    if (utility::Status written = services::DurableFile::WriteAtomically(copy, bytes); !written)
        return std::move(written).TakeFailure();
    return copy;
}

utility::Result<std::filesystem::path> UnreadableData::KeepCopyLogged(const std::string& owner,
                                                                      const std::string& subject,
                                                                      const std::string& remains,
                                                                      const std::filesystem::path& file,
                                                                      std::span<const std::uint8_t> bytes) {
    // A failure is logged and still returned, so the caller can act on it: the local save marks
    // its file as verified only when a copy exists.
    utility::Result<std::filesystem::path> copy = KeepCopy(file, bytes);
    if (copy)
        engine::Log::Warning(owner + ": " + subject + " does not decode; " + remains + "a copy is kept at " +
                             copy->string() + ".");
    else
        engine::Log::Error(owner + ": " + subject +
                           " does not decode and no copy could be kept aside: " + copy.Error());
    return copy;
}

}  // namespace VorquelEntity
