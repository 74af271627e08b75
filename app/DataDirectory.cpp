#include "app/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace app {

namespace {

std::string Named(const std::filesystem::path& directory) {
    return "the data directory " + directory.string();
}

// What is in the lock file: the process number of the game that holds it, when it says one.
std::string HolderOf(int descriptor) {
    char buffer[32] = {};
    const ssize_t got = ::pread(descriptor, buffer, sizeof buffer - 1, 0);
    std::string text = got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    return " (process " + text + ")";
}

}  // namespace

utility::Result<DataDirectoryLock> DataDirectoryLock::Acquire(const std::filesystem::path& directory) {
    std::error_code code;
    const auto status = std::filesystem::status(directory, code);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return utility::Fail(Named(directory) + " is not a directory");
    std::filesystem::create_directories(directory, code);
    if (code) return utility::Fail(Named(directory) + " cannot be made: " + code.message());

    if (::access(directory.c_str(), W_OK | X_OK) != 0)
        return utility::Fail(Named(directory) + " is not writable: " + std::strerror(errno));

    const std::filesystem::path file = directory / LockFileName;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return utility::Fail(Named(directory) + " is not writable: " + std::strerror(errno));
    DataDirectoryLock lock(directory, descriptor);

    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return utility::Fail(Named(directory) + " is in use by another game" + HolderOf(descriptor) +
                                 "; quit that one first or give another --data-dir");
        return utility::Fail(Named(directory) + " cannot be locked: " + std::strerror(errno));
    }
    // The one write of the check: a full disk or a read-only mount fails here, before the game
    // has started and could only show it as a failed download.
    const std::string pid = std::to_string(::getpid()) + "\n";
    errno = ENOSPC;  // what a short write without an error of its own means
    if (::ftruncate(descriptor, 0) != 0 ||
        ::pwrite(descriptor, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) ||
        ::fsync(descriptor) != 0)
        return utility::Fail(Named(directory) + " cannot be written: " + std::strerror(errno));
    return lock;
}

DataDirectoryLock::DataDirectoryLock(std::filesystem::path held, int lockDescriptor)
    : directory(std::move(held)), descriptor(lockDescriptor) {}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : directory(std::move(other.directory)), descriptor(std::exchange(other.descriptor, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) ::close(descriptor);
        directory = std::move(other.directory);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor >= 0) ::close(descriptor);  // closing the last descriptor drops the lock
}

}  // namespace app
