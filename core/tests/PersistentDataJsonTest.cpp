/*
 * Checks that a player's saved record turns into JSON text and back without losing or altering
 * values. Fixed examples pin down the exact stored text, the values that stand in for absent
 * fields, and the errors for fields of the wrong type. A generator then builds thousands of random
 * records and sends each through writing, parsing and decoding, comparing the result with the
 * record as the format can hold it. The same path, ToJson, DumpCompact, ParseJson and FromJson,
 * underlies the round-trip tests, and NewRecord supplies their starting point with a fixed time so
 * that results repeat.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "platform/engine/Json.h"
#include "utility/DateTime.h"
#include "utility/Random.h"

using core::PersistentData;
using engine::Json;

namespace {

// The time is fixed and in UTC, so the timestamp written from it does not depend on the clock or
// time zone of the machine: 09:30 on that day is 1798277400000 milliseconds since 1970.
PersistentData NewRecord() {
    return PersistentData(utility::DateTime(2026, 12, 26, 9, 30, 0, utility::DateTimeKind::Utc));
}

// Text that does not parse is reported as a test failure together with the text itself. The check
// does not stop the caller, which then goes on with a null JSON value.
Json Parse(const std::string& text) {
    auto json = engine::ParseJson(text);
    EXPECT_TRUE(json.Ok()) << text;
    return json.ValueOr(Json());
}

// The stored format: these exact keys, in this order, compact.
TEST(PersistentDataJson, ANewRecordWritesTheStoredFormat) {
    EXPECT_EQ(
        engine::DumpCompact(NewRecord().ToJson()),
        R"({"testData":null,"language":"en","musicOn":true,"soundOn":true,"rateMeUsed":false,"gems":50,)"
        R"("lifeCapsules":0,"plutoniumCapsules":0,"currentEnergy":10,"secondsToRechargeEnergy":0,)"
        R"("timestampLast":1798277400000,"timestampOfLastDailyReward":946684800000,)"
        R"("unlockedCharacters":[{"identifier":1,"level":0,"experiencePoints":0},)"
        R"({"identifier":17,"level":0,"experiencePoints":0},{"identifier":19,"level":0,"experiencePoints":0}],)"
        R"("trainingCharacterIdentifier":-1,"timestampToCompleteTraining":0,"previousChapterIdentifier":0,)"
        R"("currentChapterIdentifier":-1,"currentChapterTraversedNodes":[],)"
        R"("currentChapterTeam":{"memberIdentifiers":[],"memberHealthRatios":[]},"chapterProgresses":[],)"
        R"("collectedStoryRewards":[],"prestige":0,"interstitialsOff":false})");
}

// The ratios are 32-bit floats. Widened to double and printed in full, 0.1f would read
// 0.10000000149011612; the stored text must be 0.1, the shortest form that gives the same float
// back. A whole ratio keeps its fraction and is written 1.0.
TEST(PersistentDataJson, NestedRecordsAndFloatsWriteTheirShortestForm) {
    PersistentData data = NewRecord();
    data.currentChapterTeam.memberIdentifiers = {4, 9};
    data.currentChapterTeam.memberHealthRatios = {0.1f, 1.0f};
    data.chapterProgresses = {{2, true, 0.3f}};
    const Json json = data.ToJson();
    EXPECT_EQ(engine::DumpCompact(json["currentChapterTeam"]),
              R"({"memberIdentifiers":[4,9],"memberHealthRatios":[0.1,1.0]})");
    EXPECT_EQ(engine::DumpCompact(json["chapterProgresses"]),
              R"([{"identifier":2,"isCompleted":true,"completionRatio":0.3}])");
}

// Fields are given values other than those of a new record, so one the writer or reader skipped
// would come back different. Gems sits at the largest int32, and 0.333333343f needs nine digits,
// which checks that the short float form still identifies the exact value.
TEST(PersistentDataJson, AFilledRecordReadsBackEqual) {
    PersistentData data = NewRecord();
    data.testData = "probe";
    data.language = "es";
    data.musicOn = false;
    data.rateMeUsed = true;
    data.gems = 2147483647;
    data.lifeCapsules = 3;
    data.plutoniumCapsules = 4;
    data.currentEnergy = 25;
    data.secondsToRechargeEnergy = 599;
    // This is 2^53 + 1. Passing through a double would turn it into 9007199254740992, and the
    // records would no longer be equal.
    data.timestampLast = 9007199254740993;  // beyond a double's exact integers: must stay an integer
    data.UnlockCharacter(42, 5);
    data.unlockedCharacters[0].experiencePoints = 1234;
    data.trainingCharacterIdentifier = 42;
    data.timestampToCompleteTraining = -5;
    data.previousChapterIdentifier = 2;
    data.currentChapterIdentifier = 3;
    data.currentChapterTraversedNodes = {1, 2, 3};
    data.currentChapterTeam.memberIdentifiers = {1, 17, 19};
    data.currentChapterTeam.memberHealthRatios = {0.333333343f, 0.0f, 1.0f};
    data.chapterProgresses = {{1, true, 1.0f}, {2, false, 0.1f}};
    data.collectedStoryRewards = {7};
    data.prestige = 2;
    data.interstitialsOff = true;

    const Json reread = Parse(engine::DumpCompact(data.ToJson()));
    EXPECT_EQ(PersistentData::FromJson(reread), data);
}

// An absent field does not take the value a new record has: gems reads 0 and not 50, the sound
// flags false and not true, the training character 0 and not -1. Language is the exception and
// still reads "en".
TEST(PersistentDataJson, MissingFieldsReadAsEmptyZeroOrFalse) {
    const PersistentData data = PersistentData::FromJson(Json::object());
    EXPECT_FALSE(data.testData.has_value());
    EXPECT_EQ(data.language, "en");
    EXPECT_FALSE(data.musicOn);
    EXPECT_FALSE(data.soundOn);
    EXPECT_EQ(data.gems, 0);
    EXPECT_EQ(data.currentEnergy, 0);
    EXPECT_EQ(data.timestampLast, 0);
    EXPECT_EQ(data.timestampOfLastDailyReward, 0);
    EXPECT_EQ(data.trainingCharacterIdentifier, 0);
    EXPECT_EQ(data.currentChapterIdentifier, 0);
    EXPECT_TRUE(data.unlockedCharacters.empty());
    EXPECT_TRUE(data.currentChapterTraversedNodes.empty());
    EXPECT_TRUE(data.currentChapterTeam.memberIdentifiers.empty());
    EXPECT_TRUE(data.currentChapterTeam.memberHealthRatios.empty());
    EXPECT_TRUE(data.chapterProgresses.empty());
    EXPECT_TRUE(data.collectedStoryRewards.empty());
    EXPECT_FALSE(data.interstitialsOff);
}

// The currentChapterTeam key appears twice in this text, first as null and then as an object; the
// later one counts, so the member 3 is read. The chapter progress gives only its identifier, and
// the rest is filled with false and 0 while "extra" is passed over.
TEST(PersistentDataJson, NullsReadAsMissingAndUnknownKeysAreIgnored) {
    const PersistentData data = PersistentData::FromJson(
        Parse(R"({"gems":12,"unlockedCharacters":null,"currentChapterTeam":null,"futureField":[1,{"a":2}],)"
              R"("chapterProgresses":[{"identifier":4,"extra":true}],"language":null,)"
              R"("currentChapterTeam":{"memberIdentifiers":[3]}})"));
    EXPECT_EQ(data.gems, 12);
    EXPECT_TRUE(data.unlockedCharacters.empty());
    EXPECT_EQ(data.language, "en");
    EXPECT_EQ(data.currentChapterTeam.memberIdentifiers, std::vector<std::int32_t>{3});
    EXPECT_TRUE(data.currentChapterTeam.memberHealthRatios.empty());
    ASSERT_EQ(data.chapterProgresses.size(), 1u);
    EXPECT_EQ(data.chapterProgresses[0], core::PersistentStoryChapterProgress(4, false, 0.0f));
}

// The first two heroes are empty objects, which are valid, so the decoder gets as far as the
// third. Its index in the message is zero-based, hence [2].
TEST(PersistentDataJson, AWrongFieldIsNamedWithItsPlaceInTheRecord) {
    const Json json = Parse(R"({"unlockedCharacters":[{},{},{"level":"5"}]})");
    try {
        (void)PersistentData::FromJson(json);
        FAIL() << "a hero level given as text was read";
    } catch (const engine::JsonDecodeError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Field 'unlockedCharacters[2].level' should be int32, not a string");
    }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The json must be well-formed text, since these cases are about its meaning and not
// its syntax.
struct BadRecordCase {
    const char* name;
    const char* json;
};

class PersistentDataBadRecord : public ::testing::TestWithParam<BadRecordCase> {};

// Parsing happens outside EXPECT_THROW, so only the decoding step can satisfy the expected
// exception.
TEST_P(PersistentDataBadRecord, IsAFailedDecode) {
    const Json json = Parse(GetParam().json);
    EXPECT_THROW(PersistentData::FromJson(json), engine::JsonDecodeError);
}

// Numbers are not converted to fit: 3000000000 exceeds the int32 maximum of 2147483647, 1.5 is
// refused instead of rounded, and 1 is not accepted as true. Null depends on its place: as the
// whole unlockedCharacters field it reads as an empty list, but as one hero inside the list it is
// an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentDataBadRecord,
    ::testing::Values(BadRecordCase{"NotAnObject", "[1,2]"}, BadRecordCase{"ANumber", "42"},
                      BadRecordCase{"GemsAsText", R"({"gems":"50"})"},
                      BadRecordCase{"GemsBeyondInt32", R"({"gems":3000000000})"},
                      BadRecordCase{"GemsWithAFraction", R"({"gems":1.5})"},
                      BadRecordCase{"FlagAsNumber", R"({"musicOn":1})"},
                      BadRecordCase{"LanguageAsNumber", R"({"language":7})"},
                      BadRecordCase{"TestDataAsObject", R"({"testData":{}})"},
                      BadRecordCase{"HeroesAsObject", R"({"unlockedCharacters":{}})"},
                      BadRecordCase{"HeroAsNumber", R"({"unlockedCharacters":[1]})"},
                      BadRecordCase{"HeroAsNull", R"({"unlockedCharacters":[null]})"},
                      BadRecordCase{"HeroLevelAsText", R"({"unlockedCharacters":[{"level":"5"}]})"},
                      BadRecordCase{"NodesWithText", R"({"currentChapterTraversedNodes":[1,"2"]})"},
                      BadRecordCase{"TeamAsArray", R"({"currentChapterTeam":[]})"},
                      BadRecordCase{"HealthAsText", R"({"currentChapterTeam":{"memberHealthRatios":["x"]}})"},
                      BadRecordCase{"ProgressRatioAsBool",
                                    R"({"chapterProgresses":[{"completionRatio":true}]})"},
                      BadRecordCase{"TimestampBeyondInt64", R"({"timestampLast":1e300})"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- Whatever the writer writes, the reader reads ----------------------------------------------

// Random field values, with the edges of every type (and every float bit pattern: NaN, infinities,
// subnormals) coming up often.
class RecordGenerator {
public:
    explicit RecordGenerator(std::uint32_t seed) : random(seed) {}

    PersistentData Next() {
        PersistentData record = NewRecord();
        if (random.Next(2)) record.testData = Text();
        record.language = Text();
        record.musicOn = Flag();
        record.soundOn = Flag();
        record.rateMeUsed = Flag();
        record.gems = Int32();
        record.lifeCapsules = Int32();
        record.plutoniumCapsules = Int32();
        record.currentEnergy = Int32();
        record.secondsToRechargeEnergy = Int32();
        record.timestampLast = Int64();
        record.timestampOfLastDailyReward = Int64();
        // A new record already holds three characters, so the list is emptied before the random
        // ones go in. The ratio and progress lists below start empty and are appended to directly.
        record.unlockedCharacters.clear();
        for (int i = random.Next(5); i > 0; --i) record.unlockedCharacters.push_back(Hero());
        record.trainingCharacterIdentifier = Int32();
        record.timestampToCompleteTraining = Int64();
        record.previousChapterIdentifier = Int32();
        record.currentChapterIdentifier = Int32();
        record.currentChapterTraversedNodes = Int32s();
        record.currentChapterTeam.memberIdentifiers = Int32s();
        for (int i = random.Next(4); i > 0; --i)
            record.currentChapterTeam.memberHealthRatios.push_back(Float());
        for (int i = random.Next(4); i > 0; --i)
            record.chapterProgresses.push_back({Int32(), Flag(), Float()});
        record.collectedStoryRewards = Int32s();
        record.prestige = Int32();
        record.interstitialsOff = Flag();
        return record;
    }

private:
    bool Flag() { return random.Next(2) == 1; }
    // One draw in three takes an edge value, which uniform 32-bit draws would almost never hit.
    // The others reinterpret all 32 bits, so negative numbers come up as often as the rest.
    std::int32_t Int32() {
        constexpr std::int32_t edges[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()};
        if (random.Next(3) == 0) return edges[random.Next(5)];
        return std::bit_cast<std::int32_t>(random.NextUInt32());
    }
    std::int64_t Int64() {
        constexpr std::int64_t edges[] = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max(), 9007199254740993};
        // An edge comes up in a third of the draws, as for Int32. Otherwise two 32-bit draws are
        // joined, one shifted into the upper half, so that the whole 64-bit range can occur.
        if (random.Next(3) == 0) return edges[random.Next(5)];
        return std::bit_cast<std::int64_t>((std::uint64_t{random.NextUInt32()} << 32) | random.NextUInt32());
    }
    // Half the draws come from the edges; the rest are raw bit patterns. Some of these are NaN or
    // infinite, which JSON numbers cannot express, so a generated record need not read back equal
    // to itself and has to be compared through AsStored.
    float Float() {
        const float edges[] = {0.0f,
                               -0.0f,
                               1.0f,
                               0.1f,
                               std::numeric_limits<float>::quiet_NaN(),
                               -std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::denorm_min()};
        if (random.Next(2) == 0) return edges[random.Next(static_cast<int>(std::size(edges)))];
        return std::bit_cast<float>(random.NextUInt32());
    }
    std::vector<std::int32_t> Int32s() {
        std::vector<std::int32_t> list;
        for (int i = random.Next(4); i > 0; --i) list.push_back(Int32());
        return list;
    }
    core::PersistentCharacterData Hero() {
        core::PersistentCharacterData hero(Int32(), Int32());
        hero.experiencePoints = Int32();
        return hero;
    }
    // Valid UTF-8 of every length, with the characters JSON must escape.
    std::string Text() {
        static const char* const pieces[] = {"a",           "Z",    " ",    "\"", "\\", "/", "\n", "\t",
                                             "(zero byte)", "\x1f", "\x7f", "ñ",  "日", "😀", "es", "en"};
        std::string text;
        for (int i = random.Next(8); i > 0; --i) {
            const int piece = random.Next(static_cast<int>(std::size(pieces)));
            // The entry at index 8 only holds a place in the table: drawing it appends a real zero
            // byte instead of its text. Adding or moving pieces before it means changing this
            // index too.
            if (piece == 8)
                text.push_back('\0');  // a C string cannot hold it
            else
                text += pieces[piece];
        }
        return text;
    }

    utility::Random random;
};

// What a float of the record reads back as: itself, or for what JSON cannot hold, the number
// the record stores in its place.
float AsStored(float value) {
    // NaN becomes 0, and an infinity becomes the largest finite float with its sign kept, so minus
    // infinity is expected back as about -3.4028235e+38.
    if (std::isnan(value)) return 0.0f;
    if (std::isinf(value)) return std::copysign(std::numeric_limits<float>::max(), value);
    return value;
}

// The record is taken by value, so the caller's stays as generated and can still be written again.
// The two float-bearing places of the record are converted: the team's health ratios and the
// completion ratio of each chapter.
PersistentData AsStored(PersistentData record) {
    for (float& ratio : record.currentChapterTeam.memberHealthRatios) ratio = AsStored(ratio);
    for (auto& progress : record.chapterProgresses)
        progress.completionRatio = AsStored(progress.completionRatio);
    return record;
}

TEST(PersistentDataJsonProperty, EveryRecordTheWriterWritesReadsBackAsItsStoredValue) {
    // The seed is fixed, so a failing round number leads to the same record on the next run.
    RecordGenerator generator(20261226);
    for (int round = 0; round < 3000; ++round) {
        const PersistentData record = generator.Next();
        const std::string text = engine::DumpCompact(record.ToJson());
        const utility::Result<Json> parsed = engine::ParseJson(text);
        ASSERT_TRUE(parsed.Ok()) << "round " << round << ": " << parsed.Error() << "\n" << text;
        // Declared before the try block so that the comparisons below can see it; the starting
        // value is overwritten by a successful decode.
        PersistentData read = NewRecord();
        try {
            read = PersistentData::FromJson(*parsed);
        } catch (const engine::JsonDecodeError& error) {
            FAIL() << "round " << round << ": the reader refuses what the writer wrote: " << error.what()
                   << "\n"
                   << text;
        }
        ASSERT_EQ(read, AsStored(record)) << "round " << round << "\n" << text;
        // Equality of floats treats 0.0 and -0.0 as the same, so the written texts are compared as
        // well.
        ASSERT_EQ(engine::DumpCompact(read.ToJson()), engine::DumpCompact(AsStored(record).ToJson()))
            << "round " << round;
    }
}

// Looks at the written text itself, where the random test sees only what is read back. A NaN ratio
// is stored as 0.0 in both places that hold ratios, and the infinities as the float limits.
TEST(PersistentDataJson, NonFiniteRatiosAreStoredAsNumbers) {
    PersistentData data = NewRecord();
    data.currentChapterTeam.memberHealthRatios = {std::numeric_limits<float>::quiet_NaN(),
                                                  std::numeric_limits<float>::infinity(),
                                                  -std::numeric_limits<float>::infinity()};
    data.chapterProgresses = {{1, true, std::numeric_limits<float>::quiet_NaN()}};
    const Json json = data.ToJson();
    EXPECT_EQ(engine::DumpCompact(json["currentChapterTeam"]["memberHealthRatios"]),
              "[0.0,3.4028235e+38,-3.4028235e+38]");
    EXPECT_EQ(engine::DumpCompact(json["chapterProgresses"][0]["completionRatio"]), "0.0");
}

// Earlier builds wrote a ratio that was not a number as null; such a record must still load.
TEST(PersistentDataJson, ARatioStoredAsNullByAnEarlierBuildReadsAsZero) {
    const PersistentData data = PersistentData::FromJson(
        Parse(R"({"currentChapterTeam":{"memberIdentifiers":[1,17],"memberHealthRatios":[0.5,null]},)"
              R"("chapterProgresses":[{"identifier":2,"isCompleted":true,"completionRatio":null}]})"));
    // The null keeps its place as 0 and is not dropped, so the list still has two ratios for the
    // members 1 and 17.
    EXPECT_EQ(data.currentChapterTeam.memberHealthRatios, (std::vector<float>{0.5f, 0.0f}));
    ASSERT_EQ(data.chapterProgresses.size(), 1u);
    EXPECT_EQ(data.chapterProgresses[0].completionRatio, 0.0f);
}

}  // namespace
