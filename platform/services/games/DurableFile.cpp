#include "platform/services/games/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace services {

namespace {

// A record is a few kilobytes; anything far larger is not one of ours and is not pulled into memory.
constexpr std::uintmax_t MaxReadBytes = 64u * 1024u * 1024u;

std::string ErrorText(int code) {
    return std::generic_category().message(code);
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int get() const { return fd; }
    // Closing can report a write that failed late (NFS, full disk), so the writer checks it.
    int Close() {
        const int result = ::close(fd);
        fd = -1;
        return result;
    }

private:
    int fd;
};

std::string WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return ErrorText(errno);
        }
        done += static_cast<std::size_t>(written);
    }
    return {};
}

void SyncDirectoryOf(const std::filesystem::path& file) {
    std::filesystem::path directory = file.parent_path();
    if (directory.empty()) directory = ".";
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems refuse a directory sync; the rename itself is still atomic there.
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::filesystem::path DurableFile::TemporaryPathOf(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

DurableFile::ReadResult DurableFile::ReadAll(const std::filesystem::path& file) {
    ReadResult result;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int code = errno;
        result.exists = code != ENOENT && code != ENOTDIR;
        result.error = ErrorText(code);
        return result;
    }
    result.exists = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = ErrorText(errno);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.error = ErrorText(EISDIR);
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MaxReadBytes) {
        result.error = "File too large (" + std::to_string(info.st_size) + " bytes)";
        return result;
    }
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = ErrorText(errno);
            result.bytes.clear();
            return result;
        }
        if (got == 0) break;
        if (result.bytes.size() + static_cast<std::size_t>(got) > MaxReadBytes) {
            result.error = "File too large";
            result.bytes.clear();
            return result;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    }
    result.ok = true;
    return result;
}

std::string DurableFile::WriteAtomically(const std::filesystem::path& file,
                                         std::span<const std::uint8_t> bytes) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    const std::filesystem::path temporary = TemporaryPathOf(file);
    std::string error;
    {
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) return ErrorText(errno);
        error = WriteAll(fd.get(), bytes);
        if (error.empty() && ::fsync(fd.get()) != 0) error = ErrorText(errno);
        if (fd.Close() != 0 && error.empty()) error = ErrorText(errno);
    }
    if (error.empty() && std::rename(temporary.c_str(), file.c_str()) != 0) error = ErrorText(errno);
    if (!error.empty()) {
        ::unlink(temporary.c_str());  // the old file is untouched; only the attempt goes
        return error;
    }
    SyncDirectoryOf(file);
    return {};
}

std::string DurableFile::CopyAside(const std::filesystem::path& file, const std::filesystem::path& copy) {
    ReadResult read = ReadAll(file);
    if (!read.ok) return read.error;
    return WriteAtomically(copy, read.bytes);
}

}  // namespace services
