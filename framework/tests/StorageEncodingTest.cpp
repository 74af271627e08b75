/*
 * Pins the stored byte format and checks that what is written can be read back. A record becomes
 * compact JSON text, which is XORed with a 128-byte stream seeded from the device identifier;
 * reading undoes both steps and throws StorageDecodeError when the result is no usable record.
 * Known values fix the seed, the stream and whole records, round trips probe sizes around the
 * stream length, and malformed texts probe the decoder. Tests that scramble without naming a
 * device need the fixture, which sets the identifier on the engine first.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Json.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTime.h"

using VorquelEntity::StorageAdapter;
using VorquelEntity::StorageDecodeError;

namespace {

// The expected seed, stream, bytes and digest below all rest on this text; another identifier
// would change every one of them.
constexpr const char* Device = "device-0001";

std::vector<std::byte> Bytes(std::string_view text) {
    std::vector<std::byte> bytes(text.size());
    // An empty view may hold a null pointer, which memcpy must not be given even for a length of
    // 0.
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    return bytes;
}

// Turns bytes into plain numbers, so that expected values can be written in decimal and a mismatch
// prints legibly.
std::vector<int> AsInts(const std::vector<std::byte>& bytes) {
    std::vector<int> values;
    for (const std::byte value : bytes) values.push_back(std::to_integer<int>(value));
    return values;
}

std::string Sha256Hex(const std::vector<std::byte>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The buffer fits the largest digest the library makes; length comes back as 32 for SHA-256,
    // which gives 64 digits.
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: 0x2E becomes "2" and then "E".
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 15]);
    }
    return hex;
}

// A record whose stored size the test controls: {"text":"..."} is 11 bytes plus the text.
struct NoteRecord {
    std::string text;
    float WorthValue() const { return static_cast<float>(text.size()); }
    engine::Json ToJson() const { return engine::Json{{"text", text}}; }
    static NoteRecord FromJson(const engine::Json& json) {
        return {engine::ReadField<std::string>(json, "text", "")};
    }
};

class StorageEncoding : public ::testing::Test {
protected:
    // Encrypter takes the identifier from the application when none is passed, so it has to be set
    // before the first record is scrambled.
    StorageEncoding() { engine.application().deviceUniqueIdentifier = Device; }
    testsupport::TestEngine engine;
};

// --- The stored format: these values were computed outside this code base (FNV-1a and MT19937 as
// published) and must never change, or every existing save becomes unreadable. ------------------

TEST(StorageKeyStream, TheSeedIsThe32BitFnv1aHashOfTheIdentifier) {
    EXPECT_EQ(StorageAdapter::DeviceSeed(""), 0x811c9dc5u);
    // One round of the hash: 0x811c9dc5 XOR 0x61 ("a"), times 16777619 and cut to 32 bits, is
    // 0xe40c292c.
    EXPECT_EQ(StorageAdapter::DeviceSeed("a"), 0xe40c292cu);
    EXPECT_EQ(StorageAdapter::DeviceSeed("foobar"), 0xbf9cf968u);
    EXPECT_EQ(StorageAdapter::DeviceSeed(Device), 0xb35decadu);
}

// Checks both ends of the stream, the first 16 bytes and the last two. Values may repeat, as the
// two 2s at positions 8 and 9 show.
TEST(StorageKeyStream, IsTheSeededGeneratorsFirst128BytesBelow256) {
    const auto stream = StorageAdapter::KeyStream(StorageAdapter::DeviceSeed(Device));
    std::vector<int> values;
    for (std::size_t i = 0; i < 16; ++i) values.push_back(std::to_integer<int>(stream[i]));
    EXPECT_EQ(values,
              (std::vector<int>{113, 250, 171, 236, 185, 188, 9, 205, 2, 2, 81, 19, 50, 177, 166, 170}));
    EXPECT_EQ(std::to_integer<int>(stream[126]), 144);
    EXPECT_EQ(std::to_integer<int>(stream[127]), 252);
}

TEST_F(StorageEncoding, AFixedRecordAndDeviceGiveFixedBytes) {
    // The text {"gems":7} has 10 bytes, and so has the result. The first is "{", 123 XOR 113 = 10;
    // the last is "}", 125 XOR 2 = 127.
    EXPECT_EQ(AsInts(StorageAdapter::SerializeData(engine::Json{{"gems", 7}})),
              (std::vector<int>{10, 216, 204, 137, 212, 207, 43, 247, 53, 127}));

    const core::PersistentData record(utility::DateTime(2026, 12, 26, 9, 30, 0, utility::DateTimeKind::Utc));
    const std::vector<std::byte> bytes = StorageAdapter::SerializeData(record);
    // The length is checked apart from the digest, so a failure tells a record that grew or shrank
    // from one whose content changed. A renamed field, another field order or a new default is
    // enough to break the digest.
    EXPECT_EQ(bytes.size(), 736u);
    EXPECT_EQ(Sha256Hex(bytes), "2E6CF2E5A782084E66ED5E4BE6C75A3DC62F69DA7AEEE9D878E5DA2172162C1E");
}

TEST_F(StorageEncoding, TheScrambleIsAnXorWithTheStreamRepeatedEvery128Bytes) {
    // XOR with zero gives the stream itself. 300 bytes cover it twice and 44 bytes more, so byte
    // 128 must equal stream byte 0 and byte 299 stream byte 43.
    std::vector<std::byte> zeros(300);
    StorageAdapter::Encrypter(zeros);
    const auto stream = StorageAdapter::KeyStream(StorageAdapter::DeviceSeed(Device));
    for (std::size_t i = 0; i < zeros.size(); ++i) ASSERT_EQ(zeros[i], stream[i % 128]) << "byte " << i;
}

// --- Round trips --------------------------------------------------------------------------------

// A size case reads as its size ("128Bytes").
std::string SizeCaseName(const ::testing::TestParamInfo<std::size_t>& info) {
    return std::to_string(info.param) + "Bytes";
}

class StorageScrambleRoundTrip : public StorageEncoding, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(StorageScrambleRoundTrip, ScramblingTwiceGivesTheBytesBack) {
    std::vector<std::byte> original(GetParam());
    // Gives 7, 38, 69 and so on; as 31 is odd, all 256 byte values occur before the pattern
    // repeats.
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<std::byte>((i * 31 + 7) % 256);
    std::vector<std::byte> bytes = original;
    StorageAdapter::Encrypter(bytes);
    // Zero bytes have nothing to change, so the inequality holds only from one byte up: there 7
    // XOR 113 gives 118.
    if (!bytes.empty()) {
        EXPECT_NE(bytes, original);
    }
    StorageAdapter::Encrypter(bytes);
    EXPECT_EQ(bytes, original);
}

// 127, 128 and 129 lie on either side of the point where the stream starts over.
INSTANTIATE_TEST_SUITE_P(Sizes, StorageScrambleRoundTrip, ::testing::Values(0u, 1u, 127u, 128u, 129u, 10000u),
                         SizeCaseName);

// No JSON record is under 11 bytes; a stored record of 0 bytes is the protocol's case (no record).
class StoragePipelineRoundTrip : public StorageEncoding, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(StoragePipelineRoundTrip, ARecordOfThatStoredSizeReadsBackEqual) {
    constexpr std::size_t Framing = 11;  // {"text":""}
    // A size of 127 needs 116 letters. The subtraction is unsigned, so a size under 11 would wrap
    // round to a huge length; the list of sizes must start at 11.
    const NoteRecord record{std::string(GetParam() - Framing, 'n')};
    std::vector<std::byte> bytes = StorageAdapter::SerializeData(record);
    ASSERT_EQ(bytes.size(), GetParam());
    EXPECT_EQ(StorageAdapter::DeserializeData<NoteRecord>(std::move(bytes)).text, record.text);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoragePipelineRoundTrip, ::testing::Values(11u, 127u, 128u, 129u, 10000u),
                         SizeCaseName);

TEST_F(StorageEncoding, ThePlayerRecordReadsBackEqual) {
    core::PersistentData record(utility::DateTime(2026, 1, 2, utility::DateTimeKind::Utc));
    record.language = "es";
    record.testData = "ñandú";  // UTF-8 goes through as is
    record.UnlockCharacter(23, 4);
    // 0.1f has no exact binary form, so equality here also shows that the text keeps enough digits
    // to restore the same float.
    record.currentChapterTeam.memberHealthRatios = {0.75f, 0.1f};
    record.chapterProgresses = {{1, true, 0.6f}};
    EXPECT_EQ(StorageAdapter::DeserializeData<core::PersistentData>(StorageAdapter::SerializeData(record)),
              record);
}

TEST_F(StorageEncoding, ARecordWithRatiosThatAreNotNumbersStillLoads) {
    core::PersistentData record(utility::DateTime(2026, 1, 2, utility::DateTimeKind::Utc));
    record.currentChapterTeam.memberIdentifiers = {1, 17};
    // JSON has no number for either value, so neither can come back as it was: not-a-number loads
    // as 0 and infinity as the largest float.
    record.currentChapterTeam.memberHealthRatios = {std::numeric_limits<float>::quiet_NaN(),
                                                    std::numeric_limits<float>::infinity()};
    const core::PersistentData loaded =
        StorageAdapter::DeserializeData<core::PersistentData>(StorageAdapter::SerializeData(record));
    EXPECT_EQ(loaded.currentChapterTeam.memberHealthRatios,
              (std::vector<float>{0.0f, std::numeric_limits<float>::max()}));
}

TEST_F(StorageEncoding, BytesScrambledOnAnotherDeviceDoNotDecode) {
    const core::PersistentData record(utility::DateTime(2026, 1, 2, utility::DateTimeKind::Utc));
    const std::vector<std::byte> bytes = StorageAdapter::SerializeData(record);
    // Another identifier seeds another stream, so the JSON text comes out as noise. The bytes
    // themselves stay untouched, and the same ones load again once the identifier is back.
    engine.application().deviceUniqueIdentifier = "device-0002";
    EXPECT_THROW(StorageAdapter::DeserializeData<core::PersistentData>(bytes), StorageDecodeError);
    engine.application().deviceUniqueIdentifier = Device;
    EXPECT_EQ(StorageAdapter::DeserializeData<core::PersistentData>(bytes), record);
}

struct BadBytesCase {
    const char* name;
    std::string text;  // scrambled for this device before decoding
};

// A record whose team holds 100,000 nested arrays, about 200 KB: reading it must not walk them.
std::string DeeplyNestedRecord() {
    // The arrays sit under a field inside the team object. Code that calls itself once per level
    // could run out of stack on the 100,000 levels.
    return R"({"gems":5,"currentChapterTeam":{"memberIdentifiers":[],"x":)" + std::string(100000, '[') +
           std::string(100000, ']') + "}}";
}

class StorageBadBytes : public StorageEncoding, public ::testing::WithParamInterface<BadBytesCase> {};

TEST_P(StorageBadBytes, AreADecodeErrorAndNothingElse) {
    std::vector<std::byte> bytes = Bytes(GetParam().text);
    // Decoding undoes this scramble, so the parser meets exactly the text of the case. Any other
    // exception type, such as one of the JSON library's own, would fail the test.
    StorageAdapter::Encrypter(bytes);
    EXPECT_THROW(StorageAdapter::DeserializeData<core::PersistentData>(bytes), StorageDecodeError);
}

// The cases fail at different points: the syntax, a text cut inside a field name, a second
// document after the first, bytes that are not UTF-8, a field of the wrong type, an array in place
// of an object, the nesting depth and no bytes at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, StorageBadBytes,
    ::testing::Values(BadBytesCase{"NotJson", "hello"}, BadBytesCase{"Truncated", R"({"gems":5,"la)"},
                      BadBytesCase{"TwoDocuments", R"({"gems":5}{"gems":6})"},
                      BadBytesCase{"InvalidUtf8", "{\"language\":\"\xff\xfe\"}"},
                      BadBytesCase{"WrongType", R"({"gems":"many"})"}, BadBytesCase{"NotARecord", "[1,2,3]"},
                      BadBytesCase{"DeeplyNested", DeeplyNestedRecord()}, BadBytesCase{"Nothing", ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
