#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "utility/Result.h"

namespace services {

// Whole-file reads and crash-safe whole-file writes, for the few files that hold a player's
// progress (the local save, the cloud saved games). Main thread only; nothing here throws.
class DurableFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The file's bytes; no bytes at all when there is no file (a missing file is no failure), and
    // a failure with the system's words when it is there but cannot be read.
    static utility::Result<std::optional<Bytes>> ReadAll(const std::filesystem::path& file);

    // Writes "<file>.tmp" beside the file, flushes it to the disk, renames it over the file and
    // flushes the directory: a kill or a full disk at any moment leaves either the old or the new
    // content, never a short file. A failure carries the system's words.
    static utility::Status WriteAtomically(const std::filesystem::path& file,
                                           std::span<const std::uint8_t> bytes);

    // Copies the file to `copy` the same crash-safe way (the copy kept aside of a record that
    // could not be read).
    static utility::Status CopyAside(const std::filesystem::path& file, const std::filesystem::path& copy);

    static std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);
};

}  // namespace services
