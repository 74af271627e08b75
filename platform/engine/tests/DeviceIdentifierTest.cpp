/*
 * Checks how Application makes, stores and rereads the device identifier, using a real file in the
 * test engine's data directory. The tests write the file themselves, ask for the identifier and
 * then compare bytes on disk, so they pin the file format as well as the value. A usable file is
 * left alone, while a damaged one is moved to another name before a new identifier is written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/Application.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* StoredIdentifier = "0123456789abcdef0123456789abcdef";

class DeviceIdentifier : public ::testing::Test {
protected:
    fs::path File(const char* name = "device-id") const { return engine.DataDirectory() / name; }
    // Binary mode here and in Read keeps line feeds and zero bytes exactly as given, which the
    // byte comparisons rely on.
    void Write(const fs::path& file, const std::string& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The accepted form is exactly 32 lowercase hex digits, without the line feed that follows
    // them in the file.
    static bool IsIdentifier(const std::string& text) {
        return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
    }

    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
};

TEST_F(DeviceIdentifier, IsMadeOnceAndReadBackInTheNextRun) {
    const std::string made = Application::deviceUniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(made)) << made;
    EXPECT_EQ(Read(File()), made + "\n");

    // Emptying the value kept in memory stands in for a restart. Without it the second call could
    // answer without reading the file.
    engine.application().deviceUniqueIdentifier.clear();  // the next run reads the file
    EXPECT_EQ(Application::deviceUniqueIdentifier(), made);
    EXPECT_FALSE(fs::exists(File("device-id.damaged")));
}

TEST_F(DeviceIdentifier, AFileWhoseLineFeedWasLostStillHoldsTheWholeIdentifier) {
    Write(File(), StoredIdentifier);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), StoredIdentifier);
    // The file is accepted as it is and not rewritten to add the line feed.
    EXPECT_EQ(Read(File()), StoredIdentifier);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// The bytes are a std::string and not a C string, so that a case can hold zero bytes.
struct DamagedCase {
    const char* name;
    std::string bytes;
};

class DeviceIdentifierDamaged : public DeviceIdentifier, public ::testing::WithParamInterface<DamagedCase> {};

// The save is scrambled with the identifier, so a damaged file is the only way back to it: it is
// kept as it was, never written over.
TEST_P(DeviceIdentifierDamaged, IsKeptAsideBeforeANewOneIsWritten) {
    Write(File(), GetParam().bytes);
    const std::string made = Application::deviceUniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(made)) << made;
    EXPECT_EQ(Read(File()), made + "\n");
    EXPECT_EQ(Read(File("device-id.damaged")), GetParam().bytes);
    EXPECT_TRUE(log.Contains(LogType::Warning, File("device-id.damaged").string()));
}

// An existing but empty file counts as damaged, not as missing. The zero-byte case has 33 bytes,
// the same length as a good file (32 digits and a line feed), so a check of the length alone would
// accept it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceIdentifierDamaged,
    ::testing::Values(DamagedCase{"Emptied", ""}, DamagedCase{"Cut", "0123456789abcdef01234"},
                      DamagedCase{"CutToALineFeed", "\n"},
                      DamagedCase{"NotHexDigits", "0123456789abcdef0123456789abcdeg\n"},
                      DamagedCase{"OneDigitTooMany", "0123456789abcdef0123456789abcdef0\n"},
                      DamagedCase{"SomethingAfterIt", std::string(StoredIdentifier) + "\nextra"},
                      DamagedCase{"ZeroBytes", std::string(33, '\0')}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(DeviceIdentifier, AnEarlierDamagedCopyIsNotWrittenOver) {
    Write(File("device-id.damaged"), "first");
    Write(File(), "second");
    (void)Application::deviceUniqueIdentifier();
    EXPECT_EQ(Read(File("device-id.damaged")), "first");
    // With the first name taken, the next damaged file gets the suffix -2.
    EXPECT_EQ(Read(File("device-id.damaged-2")), "second");
}

TEST_F(DeviceIdentifier, ReadingTheFileSaysWhyItCannotBeUsed) {
    const utility::Result<std::string> missing = Application::ReadDeviceIdentifierFile(File());
    ASSERT_FALSE(missing.Ok());
    // Missing and damaged files give different messages, so a caller can tell them apart.
    EXPECT_NE(missing.Error().find("There is no device identifier in"), std::string::npos) << missing.Error();

    Write(File(), "0123");
    const utility::Result<std::string> cut = Application::ReadDeviceIdentifierFile(File());
    ASSERT_FALSE(cut.Ok());
    EXPECT_NE(cut.Error().find("is damaged"), std::string::npos) << cut.Error();

    Write(File(), std::string(StoredIdentifier) + "\n");
    const utility::Result<std::string> stored = Application::ReadDeviceIdentifierFile(File());
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    // The line feed belongs to the file and is not part of the returned identifier.
    EXPECT_EQ(*stored, StoredIdentifier);
}

}  // namespace
}  // namespace engine
