#pragma once

#include <filesystem>

#include "utility/Result.h"

namespace app {

// The data directory of a game that runs or changes its settings, held while it does: made when
// missing, proved writable by writing the lock file, and locked, so that a second game on the
// same directory refuses to start instead of racing the first one's saves. The lock is the
// kernel's (flock): it goes with the process however the process ends, so a killed game leaves
// no stale lock behind. The lock file stays; it holds the process number of the last holder.
class DataDirectoryLock {
public:
    static constexpr const char* LockFileName = "game.lock";

    // A failure names the directory and the cause: not a directory, not writable, full, or in
    // use by another game.
    static utility::Result<DataDirectoryLock> Acquire(const std::filesystem::path& directory);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    const std::filesystem::path& Directory() const { return directory; }

private:
    DataDirectoryLock(std::filesystem::path directory, int descriptor);

    std::filesystem::path directory;
    int descriptor = -1;
};

}  // namespace app
