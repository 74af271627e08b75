#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace services {

// Whole-file reads and crash-safe whole-file writes, for the few files that hold a player's
// progress (the local save, the cloud saved games). Main thread only; nothing here throws.
class DurableFile {
public:
    struct ReadResult {
        bool exists = false;
        bool ok = false;  // read completely; false with exists means the file is there but unreadable
        std::vector<std::uint8_t> bytes;
        std::string error;  // the system's words for a failure
    };

    static ReadResult ReadAll(const std::filesystem::path& file);

    // Writes "<file>.tmp" beside the file, flushes it to the disk, renames it over the file and
    // flushes the directory: a kill or a full disk at any moment leaves either the old or the new
    // content, never a short file. Returns the system's words for a failure, empty on success.
    static std::string WriteAtomically(const std::filesystem::path& file,
                                       std::span<const std::uint8_t> bytes);

    // Copies the file to `copy` the same crash-safe way (the copy kept aside of a record that
    // could not be read). Empty on success.
    static std::string CopyAside(const std::filesystem::path& file, const std::filesystem::path& copy);

    static std::filesystem::path TemporaryPathOf(const std::filesystem::path& file);
};

}  // namespace services
