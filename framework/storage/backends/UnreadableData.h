#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "framework/storage/StorageDataType.h"
#include "utility/Result.h"

namespace VorquelEntity {

// Stored bytes that do not decode are the player's progress in a form we cannot read today (a
// device identifier that changed, a damaged disk). The back ends never write over them without a
// copy kept aside first.
class UnreadableData {
public:
    // Whether scrambled record bytes decode as a record of `type` (with this device's key stream).
    static bool Decodes(std::span<const std::byte> scrambled, const StorageDataType* type);

    // Keeps `bytes` as "<file>.unreadable" (or "<file>.unreadable-2" and on, when an earlier,
    // different copy is there; an identical copy is reused). The path of the copy, or the system's
    // words for why it could not be written.
    static utility::Result<std::filesystem::path> KeepCopy(const std::filesystem::path& file,
                                                           std::span<const std::uint8_t> bytes);
    // KeepCopy for a back end's stored bytes that do not decode, with a log line: a warning saying
    // where the copy is ("<owner>: <subject> does not decode; <remains>a copy is kept at <copy>.",
    // `remains` saying where the original stays, "it stays there and ", or empty), or an error
    // saying why no copy could be kept.
    static utility::Result<std::filesystem::path> KeepCopyLogged(const std::string& owner,
                                                                 const std::string& subject,
                                                                 const std::string& remains,
                                                                 const std::filesystem::path& file,
                                                                 std::span<const std::uint8_t> bytes);
    // Moves a file that cannot even be read to the first free name of the same series, so its
    // bytes survive unread. The new path, or why it could not be moved.
    static utility::Result<std::filesystem::path> MoveAside(const std::filesystem::path& file);
};

}  // namespace VorquelEntity
