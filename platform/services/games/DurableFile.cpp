/*
 * Reads and replaces whole files through POSIX calls and turns errno into the text of a failure.
 * ReadAll collects the bytes under a size limit, WriteAtomically prepares a temporary file and
 * renames it over the target, and CopyAside is the one followed by the other. The order inside
 * WriteAtomically is what makes it crash-safe, so its steps must not be swapped.
 */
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

// Owns one open descriptor and closes it on every way out of a scope. A negative number stands for
// a failed open and is left alone. Copying is deleted because two owners would close the same
// number twice.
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
        // Cleared even when close failed, so the destructor does not close a number that may by
        // then belong to another file.
        fd = -1;
        return result;
    }

private:
    int fd;
};

// write may take fewer bytes than offered: if 6 of 10 go out, the next turn offers the 4 from
// offset 6. A call interrupted by a signal is repeated, and an empty span succeeds without a
// write.
utility::Status WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return utility::Fail(ErrorText(errno));
        }
        done += static_cast<std::size_t>(written);
    }
    return {};
}

void SyncDirectoryOf(const std::filesystem::path& file) {
    std::filesystem::path directory = file.parent_path();
    // A bare file name has no parent part, and its folder is the current one.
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

utility::Result<std::optional<DurableFile::Bytes>> DurableFile::ReadAll(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // Saved at once, since a later library call may change errno.
        const int code = errno;
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
        if (code == ENOENT || code == ENOTDIR) return std::optional<Bytes>();
        return utility::Fail(ErrorText(code));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return utility::Fail(ErrorText(errno));
    // Opening a directory for reading succeeds, so it has to be refused here.
    if (S_ISDIR(info.st_mode)) return utility::Fail(ErrorText(EISDIR));
    if (static_cast<std::uintmax_t>(info.st_size) > MaxReadBytes)
        return utility::Fail("File too large (" + std::to_string(info.st_size) + " bytes)");
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return utility::Fail(ErrorText(errno));
        }
        if (got == 0) break;
        // Checked again while reading, because the file may have grown since fstat gave its size.
        if (bytes.size() + static_cast<std::size_t>(got) > MaxReadBytes)
            return utility::Fail("File too large");
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return std::optional<Bytes>(std::move(bytes));
}

utility::Status DurableFile::WriteAtomically(const std::filesystem::path& file,
                                             std::span<const std::uint8_t> bytes) {
    std::error_code ignored;
    // An error here needs no report of its own: without the folder, the open below fails and says
    // why.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    const std::filesystem::path temporary = TemporaryPathOf(file);
    utility::Status written;
    {
        // O_TRUNC empties a temporary file left behind by a write that was killed.
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) return utility::Fail(ErrorText(errno));
        written = WriteAll(fd.get(), bytes);
        // The content must reach the disk before the rename; otherwise a power loss could leave
        // the new name on missing bytes.
        if (written && ::fsync(fd.get()) != 0) written = utility::Fail(ErrorText(errno));
        // Closed whatever happened before, but an earlier error is kept as the one reported.
        if (fd.Close() != 0 && written) written = utility::Fail(ErrorText(errno));
    }
    if (written && std::rename(temporary.c_str(), file.c_str()) != 0)
        written = utility::Fail(ErrorText(errno));
    if (!written) {
        ::unlink(temporary.c_str());  // the old file is untouched; only the attempt goes
        return written;
    }
    // Makes the rename itself last. By now the new content is in place, so a failed flush is not
    // reported.
    SyncDirectoryOf(file);
    return {};
}

utility::Status DurableFile::CopyAside(const std::filesystem::path& file, const std::filesystem::path& copy) {
    utility::Result<std::optional<Bytes>> read = ReadAll(file);
    if (!read) return std::move(read).TakeFailure();
    // Nothing to copy is a failure here, although ReadAll counts a missing file as a success.
    if (!*read) return utility::Fail(ErrorText(ENOENT));
    return WriteAtomically(copy, **read);
}

}  // namespace services
