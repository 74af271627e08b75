/*
 * Specifies the text that Format builds from a pattern with numbered items, each with an optional
 * width and specifier, as in {0,6:0.0}. The rules follow .NET composite formatting. A specifier
 * made of one letter and an optional number is a standard format; other numeric specifiers are
 * custom patterns of digit placeholders. The two kinds round differently, which is why they are
 * tested apart. The last tests cover the errors and the entry points that take arguments collected
 * at run time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "utility/DateTime.h"
#include "utility/Exceptions.h"
#include "utility/Format.h"

namespace utility {
namespace {

TEST(Format, PlacesArgumentsByIndex) {
    EXPECT_EQ(Format("{0}: Save success.", "VorquelEntity.StandaloneEncryptedStorageAdapter"),
              "VorquelEntity.StandaloneEncryptedStorageAdapter: Save success.");
    EXPECT_EQ(Format("{1}-{0}-{1}", 1, 2), "2-1-2");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format(""), "");
    EXPECT_EQ(Format("{0};{1}", std::string("a"), std::string_view("b")), "a;b");
}

TEST(Format, DoubledBracesAreLiterals) {
    // In the closing run of three braces the first ends the item and the other two make one
    // literal brace.
    EXPECT_EQ(Format("{{X: {0}, Y: {1}, Z: {2}}}", 1, 2, 3), "{X: 1, Y: 2, Z: 3}");
    EXPECT_EQ(Format("{{0}}"), "{0}");
    EXPECT_EQ(Format("}}{{"), "}{");
}

TEST(Format, AlignmentPadsToUtf16Width) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    // The width is a minimum: longer text is never cut.
    EXPECT_EQ(Format("[{0,2}]", 12345), "[12345]");
    // Width counts UTF-16 units, not bytes. The accented letter takes two bytes in UTF-8 but one
    // unit, so two spaces are added; the emoji below takes four bytes but two units, so it gets
    // one.
    EXPECT_EQ(Format("[{0,3}]", "é"), "[  é]");
    EXPECT_EQ(Format("[{0,3}]", "\U0001F600"), "[ \U0001F600]");
    // Spaces are allowed around the comma and width, though not before the index, as the malformed
    // cases further down show.
    EXPECT_EQ(Format("[{0, 6:0.0}]", 2.25), "[   2.3]");
    EXPECT_EQ(Format("[{0 ,-4}]", "ab"), "[ab  ]");
}

TEST(Format, BooleansTextsAndNulls) {
    EXPECT_EQ(Format("{0}/{1}", true, false), "True/False");
    EXPECT_EQ(Format("[{0}]", std::optional<std::string>{}), "[]");
    EXPECT_EQ(Format("[{0}]", std::optional<int>(5)), "[5]");
    // A null character pointer gives empty text, so it has to be caught before anything reads a
    // length from it.
    EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_EQ(Format("[{0}{1}]", 'x', nullptr), "[x]");
    // Texts and booleans take no format of their own: the specifier is ignored.
    EXPECT_EQ(Format("{0:X2}|{1:0.0}", "text", true), "text|True");
}

TEST(Format, ObjectsWithATextForm) {
    EXPECT_EQ(Format("at {0}", DateTime(2026, 12, 26, 9, 13, 37, DateTimeKind::Utc)),
              "at 2026-12-26T09:13:37.0000000Z");
    EXPECT_EQ(Format("{0}", TimeSpan::FromSeconds(90)), "00:01:30");
    // Unlike plain text, which ignores a specifier, a DateTime refuses one.
    EXPECT_THROW(Format("{0:yyyy}", DateTime::UnixEpoch()), FormatException);
}

TEST(Format, IntegersPlain) {
    // The two extremes catch shortcuts: the smallest int64 cannot be negated within its type, and
    // the largest uint64 does not fit a signed one.
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0, -5, std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::uint64_t>::max()),
              "0 -5 -9223372036854775808 18446744073709551615");
    // std::uint8_t is normally unsigned char, which streams print as a character; here it must
    // count as a number.
    EXPECT_EQ(Format("{0}", static_cast<std::uint8_t>(200)), "200");
}

// The move to exponent form depends on the digits needed as well as on size. 1e7 has one
// significant digit and becomes 1E+07, while the larger 16777216 needs all eight and stays plain.
// Small values switch between 0.0001 and 0.00001.
TEST(Format, FloatsPrintTheirShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0.1f, "0.1"},
                                           {1.0f, "1"},
                                           {1e20f, "1E+20"},
                                           {1.5f, "1.5"},
                                           {-60.0f, "-60"},
                                           {0.3f, "0.3"},
                                           {2.0f / 3.0f, "0.6666667"},
                                           {1e-5f, "1E-05"},
                                           {0.0001f, "0.0001"},
                                           {1e6f, "1000000"},
                                           {1e7f, "1E+07"},
                                           {16777216.0f, "16777216"},
                                           {123456789.0f, "1.2345679E+08"},
                                           {-0.0f, "-0"},
                                           {std::numeric_limits<float>::max(), "3.4028235E+38"}})
        EXPECT_EQ(Format("{0}", c.value), c.text) << c.text;
}

TEST(Format, DoublesPrintTheirShortestRoundTripText) {
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", 1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(Format("{0}", 0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(Format("{0}", 1e14), "100000000000000");
    // Doubles stay plain for longer than floats: 1e14 is written out, and the exponent begins at
    // 1e15.
    EXPECT_EQ(Format("{0}", 1e15), "1E+15");
    EXPECT_EQ(Format("{0}", 5e-324), "5E-324");
    EXPECT_EQ(Format("{0}", std::numeric_limits<double>::max()), "1.7976931348623157E+308");
    EXPECT_EQ(Format("{0:R}|{1:G}", 0.1f, 2.5), "0.1|2.5");
}

TEST(Format, NonFiniteFloats) {
    EXPECT_EQ(Format("{0} {1} {2}", std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<float>::infinity()),
              "NaN Infinity -Infinity");
    // A custom pattern has no effect on NaN, which keeps its name.
    EXPECT_EQ(Format("{0:0.00}", std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(Format, CustomFormatsRoundHalvesAwayFromZero) {
    EXPECT_EQ(Format("{0:0}", 2.5), "3");
    EXPECT_EQ(Format("{0:0}", -2.5), "-3");
    EXPECT_EQ(Format("{0:0}", 1.5), "2");
    EXPECT_EQ(Format("{0:0}", 0.5), "1");
    EXPECT_EQ(Format("{0:0.0}", 0.25), "0.3");
    EXPECT_EQ(Format("{0:0.0}", 0.05), "0.1");
    // Doubles keep 15 significant digits before rounding, so 0.35 (just below in binary) still rounds up.
    EXPECT_EQ(Format("{0:0.0}", 0.35), "0.4");
    EXPECT_EQ(Format("{0:0.00}", 0.125), "0.13");
    // Floats keep 7: 59.995f is 59.99499893... in binary, 59.99500 to 7 digits.
    EXPECT_EQ(Format("FPS: {0:0.00}", 59.995f), "FPS: 60.00");
}

TEST(Format, CustomDigitPlaceholders) {
    EXPECT_EQ(Format("{0:00}", 5), "05");
    EXPECT_EQ(Format("{0:00}", 123), "123");
    // The minus sign does not count towards the two digits.
    EXPECT_EQ(Format("{0:00}", -3), "-03");
    EXPECT_EQ(Format("{0}:{1:00}", 4, 7), "4:07");
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 1, 2, 3), "01:02:03");
    EXPECT_EQ(Format("{0:0.##}", 1.5), "1.5");
    // # shows a digit only when it is needed, and the decimal point goes too when nothing follows
    // it.
    EXPECT_EQ(Format("{0:0.##}", 2.0), "2");
    // Zero has no significant digit, so a lone # leaves the text empty.
    EXPECT_EQ(Format("{0:#}", 0), "");
    EXPECT_EQ(Format("{0:00.00}", -1.5), "-01.50");
    EXPECT_EQ(Format("{0:0}", 7.0f), "7");
    EXPECT_EQ(Format("{0:0}", 100), "100");
}

TEST(Format, CustomGroupingScalingAndPercent) {
    EXPECT_EQ(Format("{0:#,##0.00}", 1234567.891), "1,234,567.89");
    EXPECT_EQ(Format("{0:#,##0}", 999), "999");
    EXPECT_EQ(Format("{0:#,##0}", -1234), "-1,234");
    // Each comma after the last digit placeholder divides by 1000: 1234567890 becomes 1234.56789,
    // which rounds to 1235.
    EXPECT_EQ(Format("{0:0,,}", 1234567890), "1235");
    // Inside the specifier the percent sign multiplies by 100. Outside the braces, as in the lines
    // below, it is plain text and 50 stays 50.
    EXPECT_EQ(Format("{0:0%}", 0.5), "50%");
    EXPECT_EQ(Format("{0:0.0%}", 0.1234), "12.3%");
    EXPECT_EQ(Format("{0:0}%", 50), "50%");
    EXPECT_EQ(Format("{0:0}%", 49.5), "50%");
    // The per mille sign works like the percent sign but multiplies by 1000.
    EXPECT_EQ(Format("{0:0\u2030}", 0.5), "500\u2030");
}

TEST(Format, CustomSectionsLiteralsAndExponents) {
    // Sections stand for positive, negative and zero. The negative one supplies its own marks, so
    // no minus sign is added.
    EXPECT_EQ(Format("{0:0;(0)}", -5), "(5)");
    EXPECT_EQ(Format("{0:0;(0)}", 5), "5");
    EXPECT_EQ(Format("{0:0;(0);zero}", 0), "zero");
    // The zero section is chosen after rounding: 0.001 has no digit left under the pattern 0, so
    // it counts as zero.
    EXPECT_EQ(Format("{0:0;(0);zero}", 0.001), "zero");
    EXPECT_EQ(Format("{0:0 'pts'}", 5), "5 pts");
    EXPECT_EQ(Format("{0:0 \"pts\"}", 5), "5 pts");
    // The C++ literal yields a single backslash, which makes the percent sign literal, so 5 is not
    // multiplied by 100.
    EXPECT_EQ(Format("{0:0\\%}", 5), "5%");
    EXPECT_EQ(Format("{0:0.0E+00}", 12345), "1.2E+04");
    // Only E+ writes a plus sign. E0 and e-0 show just a minus, the zeros set the fewest exponent
    // digits, and the letter keeps its case.
    EXPECT_EQ(Format("{0:0E0}", 12345), "1E4");
    EXPECT_EQ(Format("{0:0.00e-0}", 0.000123), "1.23e-4");
}

TEST(Format, HexDecimalAndBinaryOnIntegers) {
    EXPECT_EQ(Format("{0:X2}", 255), "FF");
    EXPECT_EQ(Format("{0:X2}", 10), "0A");
    EXPECT_EQ(Format("{0:X2}{1:X2}{2:X2}{3:X2}", 255, 128, 0, 15), "FF80000F");
    EXPECT_EQ(Format("{0:x}", 3054), "bee");
    // Negative numbers print as two's complement at the width of their own type: eight digits for
    // int, four for int16 and sixteen for int64. Widening the argument first would change the
    // text.
    EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");
    EXPECT_EQ(Format("{0:X}", static_cast<std::int16_t>(-2)), "FFFE");
    EXPECT_EQ(Format("{0:X}", static_cast<std::int64_t>(-1)), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("{0:X2}", static_cast<std::uint8_t>(255)), "FF");
    EXPECT_EQ(Format("{0:D2}", 7), "07");
    // The number after D counts digits only, so the sign comes on top of it.
    EXPECT_EQ(Format("{0:D2}", -7), "-07");
    EXPECT_EQ(Format("{0:D}", 1234), "1234");
    EXPECT_EQ(Format("{0:B8}", 5), "00000101");
}

TEST(Format, StandardNumericFormats) {
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:N2}", -1234.5678), "-1,234.57");
    // Without a number, N uses two decimals; E further down uses six.
    EXPECT_EQ(Format("{0:N}", 1234.5678), "1,234.57");
    EXPECT_EQ(Format("{0:N1}", -1234567), "-1,234,567.0");
    EXPECT_EQ(Format("{0:F1}", 3.14159), "3.1");
    EXPECT_EQ(Format("{0:F3}", 7), "7.000");
    EXPECT_EQ(Format("Gray({0:F3}, {1:F3})", 0.5f, 0.25f), "Gray(0.500, 0.250)");
    EXPECT_EQ(Format("{0:F0}", 3.7), "4");
    EXPECT_EQ(Format("{0:P0}", 0.5), "50 %");
    EXPECT_EQ(Format("{0:P0}", 0.256), "26 %");
    EXPECT_EQ(Format("{0:P1}", 1), "100.0 %");
    // P multiplies by 100, groups the thousands and puts a space before the sign, which the custom
    // percent pattern does not.
    EXPECT_EQ(Format("{0:P0}", 12345), "1,234,500 %");
    EXPECT_EQ(Format("{0:E2}", 12345.6789), "1.23E+004");
    EXPECT_EQ(Format("{0:e3}", 12345.6789), "1.235e+004");
    EXPECT_EQ(Format("{0:E}", 1.0), "1.000000E+000");
    EXPECT_EQ(Format("{0:E0}", 12345), "1E+004");
    EXPECT_EQ(Format("{0:E2}", 12355), "1.24E+004");
    // G turns to an exponent when the number has more whole digits than the precision: 1234.5 has
    // four against three. Its exponent has at least two digits, while that of E has three.
    EXPECT_EQ(Format("{0:G3}", 1234.5), "1.23E+03");
    EXPECT_EQ(Format("{0:G2}", 12345), "1.2E+04");
    EXPECT_EQ(Format("{0:G}", 12345678), "12345678");
}

TEST(Format, StandardFormatsOfFloatsRoundTheExactBinaryValue) {
    // Unlike custom formats, the standard ones cut the exact binary value, ties to even:
    // 1.005 is 1.00499999999999989... and 2.5 is an exact tie.
    EXPECT_EQ(Format("{0:F2}", 1.005), "1.00");
    // The custom pattern 0 turns the same 2.5 into 3, so the two rounding paths cannot be merged.
    EXPECT_EQ(Format("{0:F0}", 2.5), "2");
    EXPECT_EQ(Format("{0:F0}", 3.5), "4");
}

TEST(Format, MalformedFormatStringsThrow) {
    // An argument is passed for index 0, so items such as {0 or {0,a} fail because of their syntax
    // and not for want of a value.
    for (const char* bad :
         {"{", "}", "{0", "{a}", "{-1}", "{0,}", "{0,a}", "{0:{}", "x}y", "{ 0}", "{0 x}"}) {
        // Caught by hand rather than with EXPECT_THROW so that the message can be compared too;
        // ADD_FAILURE is reached only if nothing was thrown.
        try {
            Format(bad, 1);
            ADD_FAILURE() << bad;
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << bad;
        }
    }
}

TEST(Format, AMissingArgumentThrows) {
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{0}"), FormatException);
}

// D and X accept integers only, and R floating-point values only. C and Q are refused even for an
// integer, and F1000 fails on its digit count, since F itself is accepted.
TEST(Format, SpecifiersThatDoNotFitTheTypeThrow) {
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatException);
    EXPECT_THROW(Format("{0:R}", 5), FormatException);
    EXPECT_THROW(Format("{0:C}", 5), FormatException);
    EXPECT_THROW(Format("{0:Q}", 5), FormatException);
    EXPECT_THROW(Format("{0:F1000}", 5), FormatException);
}

TEST(Format, RuntimeArgumentLists) {
    std::vector<FormatArg> args;
    const std::string name = "Kael";
    args.push_back(MakeFormatArg(name));
    args.push_back(MakeFormatArg(3));
    EXPECT_EQ(FormatList("{0} lv {1:00}", args), "Kael lv 03");
    // FormatValue takes the bare specifier, without braces or index; left out, it gives the plain
    // form.
    EXPECT_EQ(FormatValue(MakeFormatArg(0.5f), "P0"), "50 %");
    EXPECT_EQ(FormatValue(MakeFormatArg(12)), "12");
}

}  // namespace
}  // namespace utility
