/*
 * Checks that DurableFile replaces a file as a whole or not at all, and that it reports failures
 * instead of hiding them. Each test works in its own temporary directory and compares the bytes
 * left on disk. The full-disk case runs in a child process, because the limit it sets would
 * otherwise stay with the whole test run.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/services/games/DurableFile.h"
#include "testsupport/TestEngine.h"

using services::DurableFile;
using Bytes = std::vector<std::uint8_t>;

namespace {

class GamesDurableFile : public ::testing::Test {
protected:
    testsupport::TempDirectory directory;
    // The "nested" folder is not created here, so the first write has to make it.
    std::filesystem::path file = directory.path() / "nested" / "EncryptedData";
};

TEST_F(GamesDurableFile, WritesCreateTheFolderReplaceTheFileAndLeaveNoTemporary) {
    ASSERT_TRUE(DurableFile::WriteAtomically(file, Bytes{1, 2, 3, 4}));
    // Shorter than the first content on purpose: bytes left over from 1, 2, 3, 4 would show.
    ASSERT_TRUE(DurableFile::WriteAtomically(file, Bytes{9}));
    const auto read = DurableFile::ReadAll(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Bytes{9});
    EXPECT_FALSE(std::filesystem::exists(DurableFile::TemporaryPathOf(file)));
}

TEST_F(GamesDurableFile, ReadingTellsAMissingFileFromAnUnreadableOne) {
    const auto missing = DurableFile::ReadAll(file);
    ASSERT_TRUE(missing) << "a missing file is no failure";
    // The result has two layers: the outer one says whether reading worked, the inner one whether
    // there was a file.
    EXPECT_FALSE(missing->has_value());

    std::filesystem::create_directories(file);
    const auto folder = DurableFile::ReadAll(file);
    ASSERT_FALSE(folder);
    EXPECT_FALSE(folder.Error().empty());
}

TEST_F(GamesDurableFile, AWriteThatCannotStartReportsWhy) {
    ASSERT_TRUE(DurableFile::WriteAtomically(directory.path() / "plain", Bytes{1}));
    // "plain" is a regular file, so no folder can be made in its place.
    const utility::Status below =
        DurableFile::WriteAtomically(directory.path() / "plain" / "below", Bytes{1});
    ASSERT_FALSE(below);
    EXPECT_FALSE(below.Error().empty());
}

// A disk that fills up mid-write (a file-size limit stands in for it): the old content survives
// whole and the attempt leaves nothing behind.
TEST_F(GamesDurableFile, AFullDiskLeavesTheOldContentWhole) {
    const Bytes old(64, 0xAB);
    ASSERT_TRUE(DurableFile::WriteAtomically(file, old));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing past the limit raises SIGXFSZ, which would kill the child; when it is ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // The 64 old bytes fit under 100, the 4096 new ones do not.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child exits with 0 when the failure was reported. _exit skips destructors, so the
        // child does not remove the directory the parent still needs.
        const utility::Status written = DurableFile::WriteAtomically(file, Bytes(4096, 0x11));
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the short write was reported as a success";
    EXPECT_EQ(testsupport::FileBytes(file), old);
    EXPECT_FALSE(std::filesystem::exists(DurableFile::TemporaryPathOf(file)));
}

TEST_F(GamesDurableFile, CopyAsideKeepsTheBytesAsTheyAre) {
    ASSERT_TRUE(DurableFile::WriteAtomically(file, Bytes{0, 255, 7}));
    std::filesystem::path copy = file;
    // += extends the file name itself, while / would name an entry below it.
    copy += ".unreadable";
    ASSERT_TRUE(DurableFile::CopyAside(file, copy));
    EXPECT_EQ(testsupport::FileBytes(copy), (Bytes{0, 255, 7}));
    EXPECT_EQ(testsupport::FileBytes(file), (Bytes{0, 255, 7}));
}

}  // namespace
