/*
 * Exercises a settings store kept in a SQLite file: exact round trips, typed reads, odd keys,
 * damaged or unusable files, a locked file, and writes cut off by a kill. Most tests write through
 * one store, let it go out of scope, and read through a new one on the same path, so the values
 * must come from the file and not from memory. The store reports through two channels: OpenStatus
 * tells how opening went, and each write returns its own Status. The last test forks a child that
 * writes until it is killed, then checks that each reported write is there.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Settings.h"
#include "platform/engine/SettingsStore.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, since damaged files are compared byte for byte. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before a store opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Appends to the whole file name without a separator and without replacing the extension:
// settings.sqlite with -wal becomes settings.sqlite-wal, the name SQLite uses for its log.
fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// A write that must be committed, with the store's reason when it was not.
::testing::AssertionResult Committed(const utility::Status& status) {
    if (status) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << status.Error();
}

// Each test gets its own directory, removed afterwards whatever the test left in it.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-store-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters in place, so it needs the
        // string's own buffer, and pattern holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        // Only the path is set; the file does not exist until a store or a test makes it.
        file = directory / "settings.sqlite";
    }
    void TearDown() override {
        std::error_code ignored;
        // With the error code this overload reports a file system failure without throwing, so a
        // leftover file cannot fail the test.
        fs::remove_all(directory, ignored);
    }

    fs::path directory;
    fs::path file;
};

TEST_F(SettingsStoreTest, EachTypeRoundTripsExactlyAcrossReopen) {
    const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The explicit length 3 keeps the zero byte and the b after it; built from the bare literal,
    // the string would end after the a.
    const std::vector<std::string> strings = {"", "plain", "héroe 日本 🎮", std::string("a\0b", 3),
                                              std::string(100000, 'x')};
    // Runs once on the store that wrote the values and once on a reopened one. The defaults 42 and
    // "default" are not among the tested values, so a lost key cannot pass as a stored one.
    auto expectAll = [&](const SettingsStore& store) {
        for (std::size_t i = 0; i < ints.size(); ++i)
            EXPECT_EQ(store.GetInt("i" + std::to_string(i), 42), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) {
            const float read = store.GetFloat("f" + std::to_string(i), 42.0f);
            if (std::isnan(floats[i])) {
                // NaN compares unequal to itself, so only its being NaN is checked, not its bits.
                EXPECT_TRUE(std::isnan(read));
            } else {
                // Comparing bits tells -0.0f from 0.0f, which == would treat as equal.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
                    << floats[i];
            }
        }
        for (std::size_t i = 0; i < strings.size(); ++i)
            EXPECT_EQ(store.GetString("s" + std::to_string(i), "default"), strings[i]);
    };
    {
        SettingsStore store(file);
        ASSERT_TRUE(Committed(store.OpenStatus()));
        ASSERT_TRUE(store.IsPersistent());
        for (std::size_t i = 0; i < ints.size(); ++i)
            EXPECT_TRUE(Committed(store.SetInt("i" + std::to_string(i), ints[i])));
        for (std::size_t i = 0; i < floats.size(); ++i)
            EXPECT_TRUE(Committed(store.SetFloat("f" + std::to_string(i), floats[i])));
        for (std::size_t i = 0; i < strings.size(); ++i)
            EXPECT_TRUE(Committed(store.SetString("s" + std::to_string(i), strings[i])));
        expectAll(store);
        EXPECT_TRUE(Committed(store.OpenStatus()));
    }
    SettingsStore reopened(file);
    EXPECT_TRUE(Committed(reopened.OpenStatus()));
    expectAll(reopened);
}

TEST_F(SettingsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    SettingsStore store(file);
    EXPECT_TRUE(Committed(store.SetInt("count", 3)));
    EXPECT_TRUE(Committed(store.SetFloat("volume", 3.0f)));
    EXPECT_TRUE(Committed(store.SetString("digits", "12")));

    // An int is not converted even where the value would fit: the stored 3 gives the default 9.5,
    // and below, the float 3.0 read as an int gives -1.
    EXPECT_EQ(store.GetFloat("count", 9.5f), 9.5f);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetInt("digits", -1), -1);  // text is never parsed into a number
    EXPECT_EQ(store.GetFloat("digits", 9.5f), 9.5f);

    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_FALSE(store.HasKey("missing"));
    // HasKey does not ask for the type, so a key can exist and still give the default to a getter
    // of another type.
    EXPECT_TRUE(store.HasKey("count"));
    EXPECT_TRUE(store.HasKey("volume"));
    EXPECT_TRUE(store.HasKey("digits"));
}

TEST_F(SettingsStoreTest, SettingAnotherTypeReplacesTheValueInTheFileToo) {
    {
        SettingsStore store(file);
        EXPECT_TRUE(Committed(store.SetInt("key", 5)));
        EXPECT_TRUE(Committed(store.SetString("key", "five")));
        // A key holds one value of one type; setting the string removed the int and did not store
        // it beside the old one.
        EXPECT_EQ(store.GetInt("key", -1), -1);
        EXPECT_EQ(store.GetString("key"), "five");
    }
    {
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("key", -1), -1);
        EXPECT_EQ(store.GetString("key"), "five");
        EXPECT_TRUE(Committed(store.SetFloat("key", 1.5f)));
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetString("key", "none"), "none");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetFloat("key"), 1.5f);
}

TEST_F(SettingsStoreTest, DeletionsLastAcrossReopen) {
    {
        SettingsStore store(file);
        EXPECT_TRUE(Committed(store.SetInt("a", 1)));
        EXPECT_TRUE(Committed(store.SetFloat("b", 2.0f)));
        EXPECT_TRUE(Committed(store.SetString("c", "3")));
        EXPECT_TRUE(Committed(store.DeleteKey("b")));
        // Deleting a key that is not there counts as success.
        EXPECT_TRUE(Committed(store.DeleteKey("never set")));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetFloat("b", -1.0f), -1.0f);
    }
    {
        SettingsStore store(file);
        // The neighbours of the deleted key are still there, so the deletion took one row and no
        // more.
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetString("c"), "3");
        EXPECT_TRUE(Committed(store.DeleteAll()));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("c"));
    }
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("c"));
        EXPECT_TRUE(Committed(store.SetInt("a", 10)));  // still usable after everything went
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("a"), 10);
    EXPECT_TRUE(Committed(store.OpenStatus()));
}

TEST_F(SettingsStoreTest, KeysAreKeptByteForByte) {
    // Keys come from outside; some look like SQL, some differ only by a byte.
    const std::vector<std::string> keys = {
        "O'Brien", "say \"hi\"", "x'); DROP TABLE settings; --", "a;b", "%_*?", "héroe_日本_🎮", "", "a", "A",
        " a",      "a ",         std::string("a\0b", 3),
    };
    {
        SettingsStore store(file);
        // Each key gets its own number, so two keys treated as one would show up. "a" is at index
        // 7 and gets 107, "A" gets 108; if case were ignored, the later write would win and "a"
        // would read 108.
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_TRUE(Committed(store.SetInt(keys[i], static_cast<int>(i) + 100)));
        EXPECT_TRUE(Committed(store.OpenStatus()));
    }
    SettingsStore store(file);
    EXPECT_TRUE(Committed(store.OpenStatus()));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i) + 100);
    // These two bytes lie between the stored "a" and "a\0b". A match would mean that keys are cut
    // at the zero byte or compared by prefix.
    EXPECT_FALSE(store.HasKey(std::string("a\0", 2)));
    EXPECT_FALSE(store.HasKey("o'brien"));
}

TEST_F(SettingsStoreTest, SaveFoldsEveryWriteIntoTheFileItself) {
    SettingsStore store(file);
    EXPECT_TRUE(Committed(store.SetInt("level", 12)));
    EXPECT_TRUE(Committed(store.SetString("name", "Kira")));
    // The store stays open from here on, so the values reach the main file through Save and not
    // through closing.
    EXPECT_TRUE(Committed(store.Save()));
    EXPECT_TRUE(Committed(store.OpenStatus()));

    // Only the main file, without the log beside it: what a copy or a power cut would leave.
    const fs::path copy = directory / "copy.sqlite";
    fs::copy_file(file, copy);
    SettingsStore copied(copy);
    EXPECT_TRUE(Committed(copied.OpenStatus()));
    EXPECT_EQ(copied.GetInt("level"), 12);
    EXPECT_EQ(copied.GetString("name"), "Kira");
}

// A store with enough rows to fill several pages, closed so that everything is in the main file.
std::string MakeFullStore(const fs::path& file) {
    {
        SettingsStore store(file);
        // 300 values of 200 bytes make at least 60,000 bytes, well beyond the 12,288 that the
        // scribbling case below reaches into.
        for (int i = 0; i < 300; ++i)
            EXPECT_TRUE(Committed(store.SetString("key" + std::to_string(i), std::string(200, 'v'))));
    }
    return ReadFile(file);
}

// make receives the path of a file that does not exist yet and has to leave the damaged one there.
// The bytes it returns are what the test later expects in the file moved aside.
struct Damage {
    const char* name;
    std::function<std::string(const fs::path&)> make;  // damages the file, returns its bytes
};

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndANewStoreStarts) {
    const Damage cases[] = {
        {"not a database",
         [](const fs::path& storeFile) {
             std::string bytes;
             for (int i = 0; i < 300; ++i) bytes += "this is no database; ";
             WriteFile(storeFile, bytes);
             // The log is planted so that the test can see it move together with the file.
             WriteFile(WithSuffix(storeFile, "-wal"), "a log that belongs to it");
             return bytes;
         }},
        {"pages scribbled over",
         [](const fs::path& storeFile) {
             std::string bytes = MakeFullStore(storeFile);
             // Overwrites bytes 4096 to 12287 and leaves the start of the file intact, so the
             // header still looks like a database and the damage lies further in.
             for (std::size_t i = 4096; i < 3 * 4096 && i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(0xA5);
             WriteFile(storeFile, bytes);
             return bytes;
         }},
        {"cut short",
         [](const fs::path& storeFile) {
             // Keeps 4796 bytes, which ends the file partway through its second block of 4096.
             const std::string bytes = MakeFullStore(storeFile).substr(0, 4096 + 700);
             WriteFile(storeFile, bytes);
             return bytes;
         }},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        // Starts each case from an empty directory, so a .damaged file from the case before cannot
        // satisfy the checks.
        fs::remove_all(directory);
        fs::create_directories(directory);
        const std::string damagedBytes = damage.make(file);
        // Looked up before the store opens, because opening is what moves the file and its log.
        const bool hadLog = fs::exists(WithSuffix(file, "-wal"));
        const std::string logBytes = hadLog ? ReadFile(WithSuffix(file, "-wal")) : "";
        {
            SettingsStore store(file);
            // A failed status together with IsPersistent means that the old content was lost to
            // the store but a new file took its place and keeps writes.
            EXPECT_FALSE(store.OpenStatus().Ok());
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.HasKey("key0"));
            EXPECT_TRUE(Committed(store.SetInt("after", 1)));
            EXPECT_EQ(store.GetInt("after"), 1);
        }
        EXPECT_EQ(ReadFile(WithSuffix(file, ".damaged")), damagedBytes);
        if (hadLog) {
            // The log's suffix stays last, so the moved pair still has matching names: SQLite
            // looks for a log under the database's name followed by -wal.
            EXPECT_EQ(ReadFile(WithSuffix(file, ".damaged-wal")), logBytes);
        }

        SettingsStore reopened(file);
        // The damage is reported by the opening that found it; the next one starts from the new
        // file and has nothing to report.
        EXPECT_TRUE(Committed(reopened.OpenStatus()));
        EXPECT_EQ(reopened.GetInt("after"), 1);
    }
}

TEST_F(SettingsStoreTest, UnusableFileLeavesTheSettingsInMemory) {
    const fs::path aDirectory = directory / "taken";
    fs::create_directories(aDirectory);
    const fs::path aFile = directory / "plain";
    WriteFile(aFile, "not a folder");
    // Three ways to be unusable: the path is a directory, its parent is a regular file, or its
    // parent does not exist.
    for (const fs::path& path :
         {aDirectory, aFile / "settings.sqlite", directory / "missing" / "settings.sqlite"}) {
        SCOPED_TRACE(path.string());
        SettingsStore store(path);
        EXPECT_FALSE(store.OpenStatus().Ok());
        EXPECT_FALSE(store.IsPersistent());
        // With no file behind the store a write has nothing to fail on, so it succeeds in memory.
        // A persistent store whose file refuses a write returns an error instead, as the lock test
        // below shows.
        EXPECT_TRUE(Committed(store.SetInt("count", 4)));
        EXPECT_TRUE(Committed(store.SetString("name", "Kira")));
        EXPECT_TRUE(Committed(store.DeleteKey("name")));
        EXPECT_TRUE(Committed(store.Save()));
        EXPECT_EQ(store.GetInt("count"), 4);
        EXPECT_FALSE(store.HasKey("name"));
        EXPECT_FALSE(fs::exists(WithSuffix(path, ".damaged")));  // nothing is wrong with it, it is left alone
    }
    // The store neither replaced the directory nor touched the plain file that stood in its way.
    EXPECT_TRUE(fs::is_directory(aDirectory));
    EXPECT_EQ(ReadFile(aFile), "not a folder");
}

// Another process holding the file's write lock, as a second game on the same files would.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const fs::path& file) {
        // Without the create flag this opens only a file that is already there, so a test has to
        // write a setting first.
        sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        // The constructor does not throw when the lock cannot be had; callers must check locked
        // before relying on it.
        locked = sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLockHolder() {
        // A rollback makes sense only if the transaction began. The handle is closed either way,
        // since SQLite may hand one out even for a failed open, and closing null does nothing.
        if (locked) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(handle);
    }
    bool locked = false;

private:
    sqlite3* handle = nullptr;
};

TEST_F(SettingsStoreTest, AWriteTheFileRefusesSaysSoAndLastsTheSession) {
    SettingsStore store(file);
    // Makes sure the file exists before the lock holder opens it, and gives the refused deletion
    // below a key to work on.
    ASSERT_TRUE(Committed(store.SetInt("before", 1)));
    {
        WriteLockHolder other(file);
        ASSERT_TRUE(other.locked);
        const utility::Status refused = store.SetInt("during", 2);
        ASSERT_FALSE(refused.Ok());
        // The message has to name both the file and the quoted key, so that a log line alone tells
        // which setting was not kept.
        EXPECT_NE(refused.Error().find(file.string()), std::string::npos) << refused.Error();
        EXPECT_NE(refused.Error().find("'during'"), std::string::npos) << refused.Error();
        // The refused value is still served from memory for as long as this store lives.
        EXPECT_EQ(store.GetInt("during"), 2);
        EXPECT_FALSE(store.DeleteKey("before").Ok());
    }
    // The lock is gone with the block above, so writes reach the file again. The refused ones are
    // not caught up: the new store finds no "during" and still has "before".
    EXPECT_TRUE(Committed(store.SetInt("after", 3)));
    SettingsStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("during"));
    EXPECT_EQ(reopened.GetInt("before"), 1);
    EXPECT_EQ(reopened.GetInt("after"), 3);
}

TEST(SettingsFacade, AWriteTheFileRefusesIsLogged) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    // Creates the settings file in the engine's data directory, which the lock holder needs to
    // open.
    Settings::SetInt("before", 1);
    WriteLockHolder other(engine.DataDirectory() / "settings.sqlite");
    ASSERT_TRUE(other.locked);
    Settings::SetString("during", "locked out");
    EXPECT_TRUE(log.Contains(LogType::Error, "couldn't keep 'during'"));
    EXPECT_EQ(Settings::GetString("during"), "locked out");
    // The refused write logs one error; reading the value back from memory adds none.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// A kill lands anywhere in a write of a few pages, or while the store opens.
std::string Payload(int index) {
    // Depends on the index alone, so the parent can rebuild the text it expects. Lengths run from
    // 500 to 3499: index 101 gives 3737 % 3000 = 737, so 1237 characters, each 'a' + 23, which is
    // 'x'.
    return std::string(static_cast<std::size_t>(500 + index * 37 % 3000),
                       static_cast<char>('a' + index % 26));
}

// The child: writes k<first>, k<first + 1>, ... and reports each index once its writes returned.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int first, int reportPipe) {
    SettingsStore store(file);
    // _exit skips the exit handlers and stream buffers copied from the parent. The codes 2, 3 and
    // 4 tell a failed open, a failed write and a failed report apart in the parent's message.
    if (!store.OpenStatus()) _exit(2);
    for (int index = first;; ++index) {
        const std::string key = "k" + std::to_string(index);
        // Even indexes store ints and odd ones strings, and the parent uses the same rule to check
        // them.
        const utility::Status written =
            index % 2 == 0 ? store.SetInt(key, index) : store.SetString(key, Payload(index));
        if (!written || !store.SetInt("last", index)) _exit(3);  // "last": one key replaced over and over
        // Reporting comes after both writes have returned. Sent earlier, an index could reach the
        // parent although the kill had stopped its commit.
        if (write(reportPipe, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) _exit(4);
    }
}

// Reads the reports until the delay is over, then kills the child and reads what is left. The delay
// counts from the first report, so the kill lands among the writes however slow the start was.
std::vector<int> KillAfter(pid_t child, int reportPipe, std::chrono::milliseconds delay, int& status) {
    std::string received;
    char buffer[4096];
    // Until the first report this limit of ten seconds applies, so a child that hangs while
    // opening cannot hang the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (bool writing = false;;) {
        // The first bytes swap the long limit for the short delay, and this happens once.
        if (!writing && !received.empty()) {
            writing = true;
            deadline = std::chrono::steady_clock::now() + delay;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{reportPipe, POLLIN, 0};
        // A timeout or an interrupted call goes back to the top, where the deadline is looked at
        // again. The time left is positive here, so poll is not given a negative value, which
        // would mean waiting without limit.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t count = read(reportPipe, buffer, sizeof buffer);
        if (count <= 0) break;  // the child is gone already
        received.append(buffer, static_cast<std::size_t>(count));
    }
    kill(child, SIGKILL);
    // Once the child is reaped it can send nothing more, so the loop below collects the last of
    // its reports.
    waitpid(child, &status, 0);
    // Reads to the end of the pipe, which is reached only because the caller closed its own copy
    // of the write end.
    for (ssize_t count; (count = read(reportPipe, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(count));

    // The division rounds down, so bytes that do not make up a whole int are dropped.
    std::vector<int> indexes(received.size() / sizeof(int));
    // Copying avoids reading ints out of a char buffer directly. The test for empty keeps a
    // possibly null data() away from memcpy.
    if (!indexes.empty()) std::memcpy(indexes.data(), received.data(), indexes.size() * sizeof(int));
    return indexes;
}

// fork() without exec. The child uses only the store, the allocator and write(), all fine after a fork
// even if other tests left threads behind, and never returns into the test framework. No store is
// open in the parent while a child runs: a SQLite connection must not cross a fork.
TEST_F(SettingsStoreTest, EveryWriteThatReturnedSurvivesAKill) {
    // The fixed seed gives the same series of delays on each run, though where a kill lands still
    // depends on timing.
    std::mt19937 generator(20240611);
    // Collects over all rounds, so a later kill or recovery that harmed an older write is noticed
    // too.
    std::vector<int> committed;
    int next = 0;
    for (int round = 0; round < 10; ++round) {
        // Gives 1 to 40 milliseconds.
        const auto delay = std::chrono::milliseconds(1 + generator() % 40);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(delay.count()) +
                     " ms into its writes");
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each side closes the end it does not use. The call below does not return, so the
            // child cannot run on into the parent's code.
            close(pipeEnds[0]);
            WriteUntilKilled(file, next, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        int status = 0;
        const std::vector<int> reported = KillAfter(child, pipeEnds[0], delay, status);
        close(pipeEnds[0]);
        // A child that left by itself has hit an error in the store or the pipe, and the round
        // would then prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, exit code " << WEXITSTATUS(status);
        committed.insert(committed.end(), reported.begin(), reported.end());

        // Opened only after the child was reaped and closed at the end of the round, before the
        // next fork. Opening after a kill has to succeed without reporting damage.
        SettingsStore store(file);
        ASSERT_TRUE(Committed(store.OpenStatus()));
        for (int index : committed) {
            const std::string key = "k" + std::to_string(index);
            if (index % 2 == 0) {
                ASSERT_EQ(store.GetInt(key, -1), index) << key;
            } else {
                ASSERT_EQ(store.GetString(key), Payload(index)) << key;
            }
        }
        if (!reported.empty()) {
            // Not an equality: the kill can land between the commit of "last" and its report. With
            // reports up to 41, "last" may already be 42.
            EXPECT_GE(store.GetInt("last", -1), reported.back());
            // May write an index again that was committed but not reported; the index fixes the
            // value, so the result is the same. If nothing was reported, next stays as it was.
            next = reported.back() + 1;
        }
    }
    // No round took a half-finished write for damage and moved the file aside.
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged")));
    EXPECT_GT(committed.size(), 10u) << "the writers were killed before they wrote anything";
}

}  // namespace
}  // namespace engine
