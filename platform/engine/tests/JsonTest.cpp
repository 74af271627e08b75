/*
 * Checks reading, writing and parsing of JSON through the engine's helpers. ParseJson returns a
 * result that holds a document or an error text; ReadField and ReadObject then take typed values
 * from a record, giving a default for a missing or null field and throwing JsonDecodeError for a
 * wrong one. DumpCompact writes the text back, so many tests make a round trip. Floats have two
 * writers: one turns non-finite values into null, the other into finite numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Json.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Bad test text throws a plain runtime_error, which a test expecting JsonDecodeError doesn't
// accept as the error it is looking for.
Json Parse(const std::string& text) {
    utility::Result<Json> parsed = ParseJson(text);
    if (!parsed) throw std::runtime_error("test text is not JSON: " + text + ": " + parsed.Error());
    return *parsed;
}

// Takes raw JSON, so a string value must bring its own quotes: 2.5 gives {"field":2.5}, and "12"
// with its quotes gives a string field.
Json WithField(const std::string& valueText) {
    return Parse(R"({"field":)" + valueText + "}");
}

TEST(JsonReadField, MissingOrNullFieldGivesTheDefault) {
    // Keys that differ from the one asked for only in case or by a suffix are not it.
    for (const char* text : {R"({})", R"({"field":null})", R"({"Field":1,"fieldx":2})", "null"}) {
        SCOPED_TRACE(text);
        // The last text is a bare null: a null record counts as one without fields, unlike an
        // array or a string, which throws.
        const Json record = Parse(text);
        EXPECT_EQ(ReadField<bool>(record, "field", true), true);
        EXPECT_EQ(ReadField<std::int32_t>(record, "field", -7), -7);
        // 2^40 needs more than 32 bits, so a default narrowed on the way would show.
        EXPECT_EQ(ReadField<std::int64_t>(record, "field", std::int64_t{1} << 40), std::int64_t{1} << 40);
        EXPECT_EQ(ReadField<float>(record, "field", 2.5f), 2.5f);
        EXPECT_EQ(ReadField<double>(record, "field", 0.25), 0.25);
        EXPECT_EQ(ReadField<std::string>(record, "field", "none"), "none");
        EXPECT_EQ(ReadField<std::vector<std::int32_t>>(record, "field", {1, 2}),
                  (std::vector<std::int32_t>{1, 2}));
        // ReadObject takes no default from the caller; a missing object reads as an empty one.
        EXPECT_EQ(ReadObject(record, "field"), Json::object());
    }
}

TEST(JsonReadField, ReadsEachSupportedType) {
    const Json record =
        Parse(R"({"flag":false,"level":-2147483648,"id":-9223372036854775808,"speed":0.1,"ratio":0.1,)"
              R"("name":"héroe","scores":[1,2,3],"names":["a",""],"flags":[true,false],"grid":[[1],[]],)"
              R"("hero":{"b":1,"a":2}})");
    // The default is the opposite of the stored value, so falling back to it would fail the check.
    EXPECT_EQ(ReadField<bool>(record, "flag", true), false);
    EXPECT_EQ(ReadField<std::int32_t>(record, "level", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ReadField<std::int64_t>(record, "id", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ReadField<float>(record, "speed", 0.0f), 0.1f);
    EXPECT_EQ(ReadField<double>(record, "ratio", 0.0), 0.1);
    EXPECT_EQ(ReadField<std::string>(record, "name", ""), "héroe");
    EXPECT_EQ(ReadField<std::vector<std::int32_t>>(record, "scores", {}),
              (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(ReadField<std::vector<std::string>>(record, "names", {"x"}),
              (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(ReadField<std::vector<bool>>(record, "flags", {}), (std::vector<bool>{true, false}));
    EXPECT_EQ(ReadField<std::vector<std::vector<std::int32_t>>>(record, "grid", {}),
              (std::vector<std::vector<std::int32_t>>{{1}, {}}));
    EXPECT_EQ(DumpCompact(ReadObject(record, "hero")), R"({"b":1,"a":2})");
}

// Numbers that fit the field exactly are taken, even when written in another form.
TEST(JsonReadField, AcceptsNumbersThatFitExactly) {
    EXPECT_EQ(ReadField<std::int32_t>(WithField("2147483647"), "field", 0), 2147483647);
    EXPECT_EQ(ReadField<std::int32_t>(WithField("3.0"), "field", 0), 3);
    // Written as a subtraction because 2147483648 doesn't fit an int literal.
    EXPECT_EQ(ReadField<std::int32_t>(WithField("-2147483648.0"), "field", 0), -2147483647 - 1);
    EXPECT_EQ(ReadField<std::int64_t>(WithField("9223372036854775807"), "field", 0),
              std::numeric_limits<std::int64_t>::max());
    // The exponent makes the parser see a floating-point number; it is accepted because it is
    // whole and in range.
    EXPECT_EQ(ReadField<std::int64_t>(WithField("-2e18"), "field", 0), -2000000000000000000);
    EXPECT_EQ(ReadField<float>(WithField("3"), "field", 0.0f), 3.0f);
    EXPECT_EQ(ReadField<float>(WithField("3.4028234663852886e38"), "field", 0.0f),
              std::numeric_limits<float>::max());
    // 2^64 - 1 has no exact double. The literal rounds to 2^64 just as the read value does, so a
    // double field takes the nearest value.
    EXPECT_EQ(ReadField<double>(WithField("18446744073709551615"), "field", 0.0), 18446744073709551615.0);
}

struct RejectedField {
    const char* valueText;
    const char* expected;  // the type the message must name
    const char* where;     // the field, or the element, the message must name
    // Hides the field type behind one signature, so that a single table can hold readers of
    // different types.
    std::function<void(const Json&)> read;
};

// The default T{} plays no part in the rejected cases, because their field is present and not
// null.
template <class T>
std::function<void(const Json&)> Reader() {
    return [](const Json& record) { ReadField<T>(record, "field", T{}); };
}

std::function<void(const Json&)> ObjectReader() {
    return [](const Json& record) { ReadObject(record, "field"); };
}

TEST(JsonReadField, WrongTypeOrOutOfRangeThrowsNamingTheFieldAndType) {
    using Ints = std::vector<std::int32_t>;
    // Element paths count from zero, outer index first: in [[1],[2.5]] the bad value is
    // field[1][0]. A null element is an error for integers, although a null field gives the
    // default. The range rows sit just past a limit or would look harmless if wrapped: 2147483648
    // would become -2147483648 in 32 bits, and both 2^32 and 2^40 would become 0.
    const RejectedField cases[] = {
        {R"("12")", "int32", "'field'", Reader<std::int32_t>()},
        {"true", "int32", "'field'", Reader<std::int32_t>()},
        {"2.5", "int32", "'field'", Reader<std::int32_t>()},
        {"-0.5", "int64", "'field'", Reader<std::int64_t>()},
        {"{}", "int64", "'field'", Reader<std::int64_t>()},
        {"1", "bool", "'field'", Reader<bool>()},
        {"0", "bool", "'field'", Reader<bool>()},
        {R"("true")", "bool", "'field'", Reader<bool>()},
        {R"("1.5")", "float", "'field'", Reader<float>()},
        {"false", "double", "'field'", Reader<double>()},
        {"12", "string", "'field'", Reader<std::string>()},
        {R"(["a"])", "string", "'field'", Reader<std::string>()},
        {R"({"0":1})", "array", "'field'", Reader<Ints>()},
        {R"([1,"2"])", "int32", "'field[1]'", Reader<Ints>()},
        {"[1,null]", "int32", "'field[1]'", Reader<Ints>()},
        {"[[1],[2.5]]", "int32", "'field[1][0]'", Reader<std::vector<Ints>>()},
        {"[1]", "object", "'field'", ObjectReader()},
        {"5", "object", "'field'", ObjectReader()},
        // Out of range: never wrapped into the field's width.
        {"2147483648", "int32", "'field'", Reader<std::int32_t>()},
        {"-2147483649", "int32", "'field'", Reader<std::int32_t>()},
        {"1099511627776", "int32", "'field'", Reader<std::int32_t>()},
        {"2147483648.0", "int32", "'field'", Reader<std::int32_t>()},
        {"[1,4294967296]", "int32", "'field[1]'", Reader<Ints>()},
        {"9223372036854775808", "int64", "'field'", Reader<std::int64_t>()},
        {"18446744073709551615", "int64", "'field'", Reader<std::int64_t>()},
        {"9.3e18", "int64", "'field'", Reader<std::int64_t>()},
        {"-9.3e18", "int64", "'field'", Reader<std::int64_t>()},
        {"1e39", "float", "'field'", Reader<float>()},
        {"-1e300", "float", "'field'", Reader<float>()},
    };
    for (const RejectedField& rejected : cases) {
        SCOPED_TRACE(std::string(rejected.valueText) + " as " + rejected.expected);
        const Json record = WithField(rejected.valueText);
        try {
            rejected.read(record);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const JsonDecodeError& error) {
            EXPECT_THAT(error.what(), HasSubstr(rejected.where));
            EXPECT_THAT(error.what(), HasSubstr(rejected.expected));
        }
    }
}

TEST(JsonReadField, RecordThatIsNotAnObjectThrows) {
    EXPECT_THROW(ReadField<std::int32_t>(Parse("[1,2]"), "field", 0), JsonDecodeError);
    EXPECT_THROW(ReadObject(Parse(R"("text")"), "field"), JsonDecodeError);
}

TEST(Json, FieldsKeepTheirOrderInCompactText) {
    // The keys are out of alphabetical order at both levels, so a map that sorts its keys would
    // change the text.
    const std::string text = R"({"zeta":1,"alpha":{"b":[2,1],"a":null},"mid":"m","a":true})";
    EXPECT_EQ(DumpCompact(Parse(text)), text);

    // A default Json is null and becomes an object at the first keyed assignment.
    Json record;
    record["zeta"] = 1;
    record["alpha"] = 2;
    record["mid"] = Json::array({3, 4});
    EXPECT_EQ(DumpCompact(record), R"({"zeta":1,"alpha":2,"mid":[3,4]})");
}

TEST(Json, SixtyFourBitIntegersStayExact) {
    // 2^53 + 1 is the first integer a double can't hold.
    const Json record = Parse(R"({"id":9007199254740993,"low":-9007199254740993})");
    // Going through a double would give 9007199254740992 here.
    EXPECT_EQ(ReadField<std::int64_t>(record, "id", 0), 9007199254740993);
    EXPECT_EQ(ReadField<std::int64_t>(record, "low", 0), -9007199254740993);

    Json written;
    written["max"] = std::numeric_limits<std::int64_t>::max();
    written["min"] = std::numeric_limits<std::int64_t>::min();
    written["id"] = std::int64_t{9007199254740993};
    const std::string text = DumpCompact(written);
    EXPECT_EQ(text, R"({"max":9223372036854775807,"min":-9223372036854775808,"id":9007199254740993})");
    EXPECT_EQ(ReadField<std::int64_t>(Parse(text), "id", 0), 9007199254740993);
}

float ThroughText(float value) {
    Json record;
    record["f"] = FloatToJson(value);
    // A null or missing field comes back as NaN, whose bits match no finite value, so a lost
    // number can't pass for a good one.
    return ReadField<float>(Parse(DumpCompact(record)), "f", std::numeric_limits<float>::quiet_NaN());
}

TEST(JsonFloat, WrittenShortest) {
    // Widening 0.1f to a double before printing would give 0.10000000149011612; the shortest text
    // is the fewest digits that still name the float. 1.0 keeps its fraction, so the text still
    // reads as a floating-point number.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {123456.7f, "123456.7"},          {-2.3f, "-2.3"},
        {1.0f, "1.0"}, {3.4028235e38f, "3.4028235e+38"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DumpCompact(FloatToJson(value)), text) << value;
}

TEST(JsonFloat, ReadsBackAsTheSameFloat) {
    const float cases[] = {
        0.1f,
        1.0f / 3.0f,
        -0.0f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        7.038531e-26f,  // its shortest text, rounded to a double and then to a float, misses it
        1.0004189f,     // nlohmann prints it with 17 digits
    };
    for (float value : cases) {
        // Compares bits because -0.0f == 0.0f holds, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ThroughText(value)), std::bit_cast<std::uint32_t>(value))
            << value;
    }
    // A spread over every exponent and sign.
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 104729) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // NaN and the infinities are written as null, so they have no round trip to check.
        if (!std::isfinite(value)) continue;
        // Stops at the first mismatch; otherwise one broken rule could report thousands of values.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ThroughText(value)), bits) << value;
    }
}

TEST(JsonFloat, NonFiniteIsWrittenAsNull) {
    EXPECT_TRUE(FloatToJson(std::numeric_limits<float>::quiet_NaN()).is_null());
    EXPECT_TRUE(FloatToJson(std::numeric_limits<float>::infinity()).is_null());
    EXPECT_TRUE(FloatToJson(-std::numeric_limits<float>::infinity()).is_null());
}

TEST(JsonFloat, AStoredFloatIsAlwaysANumberThatReadsBack) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float largest = std::numeric_limits<float>::max();
    // NaN becomes 0 and the infinities become the largest finite float of their sign, where
    // FloatToJson would write null.
    const std::pair<float, float> cases[] = {
        {nan, 0.0f}, {-nan, 0.0f}, {infinity, largest}, {-infinity, -largest}, {0.1f, 0.1f}, {-2.5f, -2.5f},
    };
    for (const auto& [value, stored] : cases) {
        Json record;
        record["f"] = StoredFloatToJson(value);
        ASSERT_TRUE(record["f"].is_number()) << value;
        // The default 7 equals none of the expected values, so a field that failed to be stored
        // would show.
        EXPECT_EQ(ReadField<float>(Parse(DumpCompact(record)), "f", 7.0f), stored) << value;
    }
}

// Null is what FloatToJson writes for a non-finite value, so a list holding one can still be read.
// An integer list refuses the same null.
TEST(JsonFloat, ANullInAListOfFloatsReadsAsZero) {
    EXPECT_EQ(ReadField<std::vector<float>>(WithField("[0.5,null,1]"), "field", {}),
              (std::vector<float>{0.5f, 0.0f, 1.0f}));
}

TEST(JsonParse, TextThatIsNotOneJsonDocumentGivesNothing) {
    // The case with a zero byte passes its length, because a string built from the literal alone
    // would end at the zero and hold just "[1".
    const std::string cases[] = {
        "",
        "   ",
        "{",
        R"({"a":})",
        "[1,]",
        "{'a':1}",
        "nul",
        "NaN",
        "1 2",
        "{} x",
        "// note\n{}",
        "\xff",
        "\"\xc3\"",                // a string cut inside a UTF-8 sequence
        std::string("[1\0]", 4),   // a zero byte inside the text
        std::string(100000, '['),  // deep and never closed
    };
    for (const std::string& text : cases) {
        // The cut keeps the 100000 brackets of the last case out of a failure message.
        EXPECT_FALSE(ParseJson(text).Ok()) << text.substr(0, 20);
    }
}

TEST(JsonParse, ReadsADocumentWithSurroundingSpace) {
    const utility::Result<Json> parsed = ParseJson(" \n{\"a\":[1,2.5,\"x\"]}\t");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(DumpCompact(*parsed), R"({"a":[1,2.5,"x"]})");
}

TEST(JsonParse, ASyntaxErrorSaysWhereAndLeavesTheTextOutOfTheMessage) {
    const utility::Result<Json> parsed = ParseJson("{\"secret\":tru}");
    ASSERT_FALSE(parsed.Ok());
    // The position is given so that the error can be found without quoting the document, whose
    // values may be private.
    EXPECT_THAT(parsed.Error(), HasSubstr("line 1, column"));
    EXPECT_THAT(parsed.Error(), ::testing::Not(HasSubstr("tru")));
    // nlohmann puts this tag into its own exception texts, so its message may not be passed on
    // unchanged.
    EXPECT_THAT(parsed.Error(), ::testing::Not(HasSubstr("json.exception")));
}

// Arrays and objects nested `depth` deep around a number.
std::string Nested(int depth, bool objects) {
    // Nested(2, false) gives [[1]] and Nested(2, true) gives {"a":{"a":1}}. There are no spaces,
    // so the result can be compared directly with DumpCompact.
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

struct DepthCase {
    const char* name;
    int depth;
    bool objects;
    // Whether the document is expected to parse; if not, the depth message is expected instead.
    bool reads;
};

class JsonParseDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonParseDepth, ReadsUpToTheLimitAndRefusesDeeperDocumentsWithAMessage) {
    const utility::Result<Json> parsed = ParseJson(Nested(GetParam().depth, GetParam().objects));
    if (GetParam().reads) {
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(DumpCompact(*parsed), Nested(GetParam().depth, GetParam().objects));
    } else {
        ASSERT_FALSE(parsed.Ok());
        // The text holds the number 64 itself, so a change to MaxJsonDepth has to be made here
        // too.
        EXPECT_EQ(parsed.Error(), "arrays and objects nest deeper than 64 levels");
    }
}

// The limit is inclusive: MaxJsonDepth levels parse and one more fails, for arrays and objects
// alike. The 100000-level case is well formed, so its depth is the one reason to refuse it, and
// code that recursed once per level could run out of stack.
INSTANTIATE_TEST_SUITE_P(Depths, JsonParseDepth,
                         ::testing::Values(DepthCase{"ArraysAtTheLimit", MaxJsonDepth, false, true},
                                           DepthCase{"ObjectsAtTheLimit", MaxJsonDepth, true, true},
                                           DepthCase{"ArraysOneDeeper", MaxJsonDepth + 1, false, false},
                                           DepthCase{"ObjectsOneDeeper", MaxJsonDepth + 1, true, false},
                                           DepthCase{"HundredThousandArrays", 100000, false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(JsonParse, BracketsInsideStringsDoNotCountTowardsTheLimit) {
    struct Case {
        const char* name;
        const char* text;
        bool reads;
    };
    // In the fifth case the two backslashes are one escaped backslash, so the next quote closes
    // the string and the arrays after it count: three levels. In the last case, counting the
    // brackets inside the string would take the depth from 1 to -1, and the two real arrays would
    // then bring it only to 1, hiding the third level.
    const Case cases[] = {
        {"brackets in a string", R"(["[[[[[[", 1])", true},
        {"an escaped quote keeps the string open", R"(["\"[[[", {"a": "]]]]"}])", true},
        {"the whole document a string", R"("]]][[[")", true},
        {"three arrays deep", R"([[["x"]]])", false},
        {"an escaped backslash ends the string before the arrays", R"(["\\", [[1]]])", false},
        {"closing brackets in a string", R"(["]]", [[1]]])", false},
    };
    for (const Case& c : cases) {
        const utility::Result<Json> parsed = ParseJson(c.text, 2);
        EXPECT_EQ(parsed.Ok(), c.reads) << c.name;
        // The error is read only if parsing did fail; a document that parsed against expectation
        // was reported above and has none.
        if (!c.reads && !parsed.Ok()) {
            EXPECT_EQ(parsed.Error(), "arrays and objects nest deeper than 2 levels") << c.name;
        }
    }
}

TEST(JsonParse, TheLimitCountsNestingNotSiblings) {
    std::string text = "[";
    // The text opens 20001 arrays but is never more than three deep, so a count that didn't go
    // down at each closing bracket would pass 64 early on.
    for (int i = 0; i < 10000; ++i) text += (i ? ",[[1]]" : "[[1]]");
    text += "]";
    const utility::Result<Json> parsed = ParseJson(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed->size(), 10000u);
    // The same text on both sides of its own depth: three levels fail with a limit of 2 and pass
    // with 3.
    EXPECT_FALSE(ParseJson("[[[1]]]", 2).Ok());
    EXPECT_TRUE(ParseJson("[[[1]]]", 3).Ok());
}

TEST(JsonDump, KeepsUnicodeAndReplacesBrokenUtf8) {
    Json record;
    record["name"] = "héroe 日本";
    // The literal is split because a hex escape takes in as many hex digits as follow, and b is
    // one of them.
    record["broken"] = std::string(
        "a\xff"
        "b");
    // The stray byte comes out as U+FFFD, in UTF-8 EF BF BD. By default nlohmann throws on invalid
    // UTF-8 when it dumps, so this depends on DumpCompact choosing replacement.
    EXPECT_EQ(DumpCompact(record),
              "{\"name\":\"héroe 日本\",\"broken\":\"a\xEF\xBF\xBD"
              "b\"}");
}

}  // namespace
}  // namespace engine
