/*
 * Pins the behaviour of the string helpers: case mapping, cutting, splitting, searching, hashing
 * and number parsing. Texts are stored as UTF-8, yet Truncate, the drops and IsLengthInRange count
 * UTF-16 code units, so a character beyond U+FFFF counts as two and must not be cut in half.
 * Missing texts, given as a null pointer or an empty optional, come back as nullopt or select the
 * parsers' fallback. Some helpers read the current number or text culture, which is shared state,
 * so a test that changes it has to restore it. Seeded random inputs check the round trips near the
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "utility/CultureInfo.h"
#include "utility/Exceptions.h"
#include "utility/Format.h"
#include "utility/NumberCulture.h"
#include "utility/NumberParsing.h"
#include "utility/Random.h"
#include "utility/StringExtensions.h"

namespace utility {
namespace {

using Strings = std::vector<std::string>;
using Encoding = StringExtensions::EncodingTypes;

TEST(StringExtensions, EqualsIgnoreCase) {
    EXPECT_TRUE(StringExtensions::EqualsIgnoreCase("Rewarded_Video", "rEWARDED_vIDEO"));
    EXPECT_FALSE(StringExtensions::EqualsIgnoreCase("hero", "hero "));
    EXPECT_TRUE(StringExtensions::EqualsIgnoreCase("", ""));
    EXPECT_TRUE(StringExtensions::EqualsIgnoreCase("ÉLAN ñ", "élan Ñ"));
    EXPECT_TRUE(StringExtensions::EqualsIgnoreCase("straße", "STRAßE"));
    // The invariant upper case of a sharp s is itself, never the two letters SS.
    EXPECT_FALSE(StringExtensions::EqualsIgnoreCase("straße", "STRASSE"));
    // Each side is a surrogate pair in UTF-16, so the case mapping has to treat the pair as one
    // character; its two halves have no case of their own.
    EXPECT_TRUE(StringExtensions::EqualsIgnoreCase("\U00010428", "\U00010400"));  // Deseret, outside the BMP
    // Dotless i does not upper-case to I in the invariant culture.
    EXPECT_FALSE(StringExtensions::EqualsIgnoreCase("\u0131", "I"));
}

TEST(StringExtensions, ContainsIgnoreCase) {
    EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("MainMenu_Banner", "menu_b"));
    EXPECT_FALSE(StringExtensions::ContainsIgnoreCase("MainMenu", "menus"));
    // The empty text is contained in every text, itself included.
    EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("anything", ""));
    EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("", ""));
    EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("Canción Única", "ÓN ú"));
}

TEST(StringExtensions, UnescapeBasicOnlyTouchesNewlinesAndTabs) {
    // The doubled backslashes belong to C++: the helper receives a backslash followed by a letter
    // and turns each such pair into one control character.
    EXPECT_EQ(StringExtensions::UnescapeBasic("a\\n\\t"), "a\n\t");
    EXPECT_EQ(StringExtensions::UnescapeBasic("a\\b\\r"), "a\\b\\r");
    EXPECT_EQ(StringExtensions::UnescapeBasic("line1\\nline2"), "line1\nline2");
    // The input is two backslashes and an n. The first backslash does not escape the second, so it
    // stays and the rest still becomes a line feed.
    EXPECT_EQ(StringExtensions::UnescapeBasic("\\\\n"), "\\\n");
    EXPECT_EQ(StringExtensions::UnescapeBasic(""), "");
}

TEST(StringExtensions, TruncateCountsUtf16CodeUnits) {
    EXPECT_EQ(StringExtensions::Truncate(std::optional<std::string>{}, 3), std::nullopt);
    EXPECT_EQ(StringExtensions::Truncate("abc", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("abcd", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("ab", 3), "ab");
    EXPECT_EQ(StringExtensions::Truncate("abc", 0), "");
    // The text is five code units but seven bytes long. The four units kept take up five bytes, so
    // the count can't serve as a byte offset.
    EXPECT_EQ(StringExtensions::Truncate("ñandú", 4), "ñand");
    EXPECT_EQ(StringExtensions::Truncate(std::optional<std::string>("abcd"), 2),
              std::optional<std::string>("ab"));
}

TEST(StringExtensions, TruncateNeverSplitsASurrogatePair) {
    const std::string text = "a\U0001F600b";  // a, two code units, b
    EXPECT_EQ(StringExtensions::Truncate(text, 1), "a");
    // A limit of 2 falls between the two halves of the pair. The whole pair is dropped, and the
    // result is one unit shorter than the limit.
    EXPECT_EQ(StringExtensions::Truncate(text, 2), "a");
    EXPECT_EQ(StringExtensions::Truncate(text, 3), "a\U0001F600");
    EXPECT_EQ(StringExtensions::Truncate(text, 4), text);
}

TEST(StringExtensions, TruncateRefusesANegativeCountOnText) {
    EXPECT_THROW(StringExtensions::Truncate("abc", -1), ArgumentOutOfRangeException);
    // A missing text is returned before the count is looked at, so the same -1 is an error only
    // when there is a text to cut.
    EXPECT_EQ(StringExtensions::Truncate(std::optional<std::string>{}, -1), std::nullopt);
}

TEST(StringExtensions, ANullPointerTextComesBackNull) {
    // The pointer needs handling of its own, since building a std::string from a null pointer is
    // undefined.
    const char* missing = nullptr;
    EXPECT_EQ(StringExtensions::Truncate(missing, 3), std::nullopt);
    EXPECT_EQ(StringExtensions::Truncate(missing, -1), std::nullopt) << "no count is checked on a null text";
    EXPECT_EQ(StringExtensions::CapitalizeStrict(missing), std::nullopt);
    const char* text = "hELLO";
    EXPECT_EQ(StringExtensions::Truncate(text, 2), std::optional<std::string>("hE"));
    EXPECT_EQ(StringExtensions::CapitalizeStrict(text), std::optional<std::string>("Hello"));
}

TEST(StringExtensions, CapitalizeStrict) {
    EXPECT_EQ(StringExtensions::CapitalizeStrict(std::optional<std::string>{}), std::nullopt);
    EXPECT_EQ(StringExtensions::CapitalizeStrict(""), "");
    EXPECT_EQ(StringExtensions::CapitalizeStrict("a"), "A");
    EXPECT_EQ(StringExtensions::CapitalizeStrict("hELLO"), "Hello");
    EXPECT_EQ(StringExtensions::CapitalizeStrict("éCLAIR"), "Éclair");
    // The digit takes the first place even though it has no case, so the letter after it counts as
    // the rest and is lowered.
    EXPECT_EQ(StringExtensions::CapitalizeStrict("3D"), "3d");
    EXPECT_EQ(StringExtensions::CapitalizeStrict(std::optional<std::string>("wORD")),
              std::optional<std::string>("Word"));
}

TEST(StringExtensions, SplitWordsDropsWhiteSpaceAndPunctuation) {
    // The hyphen and the underscore both count as punctuation and end a word, while the letter
    // case inside the words is left alone.
    EXPECT_EQ(StringExtensions::SplitWords("hello wORLD-foo_bar"), (Strings{"hello", "wORLD", "foo", "bar"}));
    EXPECT_EQ(StringExtensions::SplitWords("  ,, "), Strings{});
    EXPECT_EQ(StringExtensions::SplitWords(""), Strings{});
    // $, + and digits are not punctuation.
    EXPECT_EQ(StringExtensions::SplitWords("$5+3 (x)"), (Strings{"$5+3", "x"}));
    // The no-break space U+00A0 and the ideographic space U+3000 are white space too, and the
    // inverted marks are punctuation.
    EXPECT_EQ(StringExtensions::SplitWords("¡Hola!\u00A0mundo\u3000¿qué?"),
              (Strings{"Hola", "mundo", "qué"}));
}

TEST(StringExtensions, ToPascalCase) {
    // Each word has its first letter raised and its rest lowered, which turns wORLD into World,
    // before the words are joined.
    EXPECT_EQ(StringExtensions::ToPascalCase("hello wORLD-foo_bar"), "HelloWorldFooBar");
    EXPECT_EQ(StringExtensions::ToPascalCase("     "), "");
    // The first character of 3d has no upper case, so the word is unchanged and only the next one
    // shows where it begins.
    EXPECT_EQ(StringExtensions::ToPascalCase("3d model"), "3dModel");
    EXPECT_EQ(StringExtensions::ToPascalCase("ÁLVARO el GRANDE"), "ÁlvaroElGrande");
}

TEST(StringExtensions, SplitAndTrim) {
    // An empty piece between two separators is kept unless its removal is asked for, so positions
    // in the list still match those in the text.
    EXPECT_EQ(StringExtensions::SplitAndTrim(" a , b ,, c ", {","}), (Strings{"a", "b", "", "c"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a;b|c", {";", "|"}), (Strings{"a", "b", "c"}));
    // Empty pieces go before trimming, so white space alone survives as an empty text.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a,, ,b", {","}, StringSplitOptions::RemoveEmptyEntries),
              (Strings{"a", "", "b"}));
    // TrimEntries moves the trimming ahead of the removal, so the piece made of a single space
    // becomes empty in time to be dropped.
    EXPECT_EQ(StringExtensions::SplitAndTrim(
                  "a,, ,b", {","}, StringSplitOptions::RemoveEmptyEntries | StringSplitOptions::TrimEntries),
              (Strings{"a", "b"}));
    // An empty text is one empty piece, not an empty list.
    EXPECT_EQ(StringExtensions::SplitAndTrim("", {","}), (Strings{""}));
}

TEST(StringExtensions, SplitAndTrimWithoutSeparatorsSplitsAtWhiteSpace) {
    EXPECT_EQ(StringExtensions::SplitAndTrim("a b\tc", {}), (Strings{"a", "b", "c"}));
    // An empty separator is treated like having none at all. Each white-space character then
    // splits by itself, so two spaces leave an empty piece between them.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a  b", {""}), (Strings{"a", "", "b"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a  b", {""}, StringSplitOptions::RemoveEmptyEntries),
              (Strings{"a", "b"}));
}

TEST(StringExtensions, SplitAndTrimTakesTheFirstMatchingSeparatorInOrder) {
    // The separators are tried in list order at each position. With the single hyphen first, the
    // double one never gets a chance and two splits happen with an empty piece between them.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a--b", {"-", "--"}), (Strings{"a", "", "b"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a--b", {"--", "-"}), (Strings{"a", "b"}));
}

TEST(StringExtensions, ToIntParsesTheIntegerStyle) {
    EXPECT_EQ(StringExtensions::ToInt(" 42 "), 42);
    EXPECT_EQ(StringExtensions::ToInt("-17"), -17);
    EXPECT_EQ(StringExtensions::ToInt("+17"), 17);
    EXPECT_EQ(StringExtensions::ToInt("007"), 7);
    EXPECT_EQ(StringExtensions::ToInt("\t\r\n5\n"), 5);
    // The digits alone, 2147483648, do not fit an int, so this value can't be reached by parsing a
    // positive int and negating it.
    EXPECT_EQ(StringExtensions::ToInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(StringExtensions::ToInt("2147483647"), std::numeric_limits<int>::max());
}

TEST(StringExtensions, ToIntFallsBackOnAnythingElse) {
    // A text is taken whole or not at all: 12a gives the fallback, not 12. Points, group
    // separators, exponents and hexadecimal prefixes are refused in the same way.
    EXPECT_EQ(StringExtensions::ToInt("4.2", 7), 7);
    EXPECT_EQ(StringExtensions::ToInt("2147483648", -1), -1);
    EXPECT_EQ(StringExtensions::ToInt("-2147483649", -1), -1);
    EXPECT_EQ(StringExtensions::ToInt(std::nullopt, 5), 5);
    EXPECT_EQ(StringExtensions::ToInt(std::optional<std::string>{}, 5), 5);
    EXPECT_EQ(StringExtensions::ToInt("", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt(" ", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt("+", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt("- 5", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt("1,000", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt("0x10", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt("1e3", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt("12a", 3), 3);
    EXPECT_EQ(StringExtensions::ToInt("\u0661", 3), 3);  // only ASCII digits
    // Without an explicit fallback a failed parse gives 0, which the result alone can't tell apart
    // from a parsed zero.
    EXPECT_EQ(StringExtensions::ToInt("abc"), 0);
}

TEST(StringExtensions, ToLongIsSixtyFourBits) {
    EXPECT_EQ(StringExtensions::ToLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StringExtensions::ToLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One more than the largest 64-bit value gives the fallback instead of wrapping or stopping at
    // the limit.
    EXPECT_EQ(StringExtensions::ToLong("9223372036854775808", 4), 4);
    EXPECT_EQ(StringExtensions::ToLong("2147483648"), 2147483648LL);
    EXPECT_EQ(StringExtensions::ToLong(std::nullopt, 9), 9);
}

class StringExtensionsCulture : public ::testing::Test {
protected:
    // The current culture is shared by the whole program. Restoring it here rather than at the end
    // of a test body covers a test that stops early, and keeps later parses from seeing foreign
    // signs.
    void TearDown() override { NumberCulture::SetCurrent(NumberCulture::Invariant()); }
};

TEST_F(StringExtensionsCulture, ParsersUseTheCurrentCulturesSigns) {
    NumberCulture::SetCurrent(NumberCulture{"plus", "minus", ","});
    EXPECT_EQ(StringExtensions::ToInt("minus5"), -5);
    EXPECT_EQ(StringExtensions::ToInt("plus5"), 5);
    // With a word as the negative sign, the hyphen is no sign any more and the fallback is
    // returned.
    EXPECT_EQ(StringExtensions::ToInt("-5", 1), 1);
    EXPECT_EQ(StringExtensions::ToLong("minus9223372036854775808"), std::numeric_limits<std::int64_t>::min());
}

TEST_F(StringExtensionsCulture, AMinusSignCultureAlsoAcceptsAHyphen) {
    NumberCulture::SetCurrent(NumberCulture{"+", "\u2212", ","});
    EXPECT_EQ(StringExtensions::ToInt("\u22125"), -5);
    // This differs from the test above: when the culture's negative sign is U+2212, the ASCII
    // hyphen is accepted beside it.
    EXPECT_EQ(StringExtensions::ToInt("-5"), -5);
}

TEST(StringExtensions, ToIntArray) {
    // There is one element for each piece. The empty piece and the x both become the fallback 0
    // instead of being skipped, so indexes still match the pieces.
    EXPECT_EQ(StringExtensions::ToIntArray("1; 2;;x", ";"), (std::vector<int>{1, 2, 0, 0}));
    // The empty text counts as one empty piece, which gives one fallback and not an empty array.
    EXPECT_EQ(StringExtensions::ToIntArray("", ";", 9), (std::vector<int>{9}));
    EXPECT_EQ(StringExtensions::ToIntArray("4,-5, 6 ", ",", 1), (std::vector<int>{4, -5, 6}));
}

TEST(StringExtensions, ToByteArrayEncodings) {
    const std::string text = "añ\U0001F600";
    EXPECT_EQ(StringExtensions::ToByteArray(text), (std::vector<std::uint8_t>(text.begin(), text.end())));
    // Each character outside ASCII becomes one question mark, even the last one, which needs two
    // UTF-16 code units and four UTF-8 bytes.
    EXPECT_EQ(StringExtensions::ToByteArray(text, Encoding::ASCII),
              (std::vector<std::uint8_t>{'a', '?', '?'}));
    // The bytes are little endian and start with the text itself; no byte order mark is written.
    // The last four are the surrogate pair D83D DE00.
    EXPECT_EQ(StringExtensions::ToByteArray(text, Encoding::UTF16),
              (std::vector<std::uint8_t>{0x61, 0x00, 0xF1, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_TRUE(StringExtensions::ToByteArray("", Encoding::UTF16).empty());
}

TEST(StringExtensions, UnknownEncodingsAreRefused) {
    // An enum can be cast from a number that names none of its members, so the helpers have to
    // check the value while running.
    const auto bad = static_cast<Encoding>(3);
    try {
        StringExtensions::ToByteArray("x", bad);
        FAIL() << "no exception";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The encoding type is not valid.");
    }
    // The text has to be encoded before it can be hashed, so the hash helpers refuse the same
    // values.
    EXPECT_THROW(StringExtensions::SHA256("x", bad), InvalidOperationException);
    EXPECT_THROW(StringExtensions::SHA256AsString("x", bad), InvalidOperationException);
}

TEST(StringExtensions, Sha256KnownAnswers) {
    EXPECT_EQ(StringExtensions::SHA256AsString(""),
              "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    EXPECT_EQ(StringExtensions::SHA256AsString("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // This message is 56 bytes long. With the padding byte and the eight length bytes it no longer
    // fits one 64-byte block, so it covers a hash over two blocks.
    EXPECT_EQ(StringExtensions::SHA256AsString("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1");
    const std::array<std::uint8_t, 32> digest = StringExtensions::SHA256("abc");
    // The first and last bytes match both ends of the hexadecimal form above, so the array and the
    // text run in the same order.
    EXPECT_EQ(digest[0], 0xBA);
    EXPECT_EQ(digest[31], 0xAD);
}

TEST(StringExtensions, Sha256HashesTheChosenEncoding) {
    // "é" is C3 A9 in UTF-8, E9 00 in UTF-16 and '?' in ASCII: three different digests.
    const std::string utf8 = StringExtensions::SHA256AsString("é");
    const std::string utf16 = StringExtensions::SHA256AsString("é", Encoding::UTF16);
    const std::string ascii = StringExtensions::SHA256AsString("é", Encoding::ASCII);
    EXPECT_NE(utf8, utf16);
    EXPECT_NE(utf8, ascii);
    // Encoding to ASCII loses information before the hash is taken, so texts that differ only in
    // characters outside ASCII can share a digest.
    EXPECT_EQ(ascii, StringExtensions::SHA256AsString("?"));
    for (const std::string& digest : {utf8, utf16, ascii}) {
        EXPECT_EQ(digest.size(), 64u);
        // The 32 bytes are written as 64 upper-case hexadecimal digits. Anyone comparing with a
        // lower-case digest has to fold the case first.
        EXPECT_TRUE(std::none_of(digest.begin(), digest.end(), [](char c) { return std::islower(c); }));
    }
}

TEST(StringExtensions, CaseMappingAndTrim) {
    EXPECT_EQ(StringExtensions::ToUpperInvariant("straße ñ"), "STRAßE Ñ");
    EXPECT_EQ(StringExtensions::ToLowerInvariant("ÁRBOL"), "árbol");
    EXPECT_EQ(StringExtensions::ToLowerInvariant("\u0130"), "\u0130");
    // Trimming covers Unicode spaces such as U+00A0 and U+3000, and leaves the space between the
    // two letters in place.
    EXPECT_EQ(StringExtensions::Trim(" \t\u00A0x y\u3000\n"), "x y");
    EXPECT_EQ(StringExtensions::Trim("   "), "");
}

TEST(StringExtensions, CapitalizeLeavesTheRestAsItIs) {
    // CapitalizeStrict gives Hello for this same text, because it lowers the rest.
    EXPECT_EQ(StringExtensions::Capitalize(std::string("hELLO")), "HELLO");
    EXPECT_EQ(StringExtensions::Capitalize(std::string("é")), "É");
    EXPECT_EQ(StringExtensions::Capitalize(std::string("")), "");
    EXPECT_EQ(StringExtensions::Capitalize(std::string("1st")), "1st");
    // InvertCase handles the same letter as a whole pair and does change it, so the two helpers
    // differ for characters beyond U+FFFF.
    EXPECT_EQ(StringExtensions::Capitalize(std::string("\U00010428x")), "\U00010428x")
        << "the first code unit of a pair has no case";
    const char* missing = nullptr;
    EXPECT_EQ(StringExtensions::Capitalize(missing), std::nullopt);
    EXPECT_EQ(StringExtensions::Capitalize(std::optional<std::string>{}), std::nullopt);
    EXPECT_EQ(StringExtensions::Capitalize("ab"), std::optional<std::string>("Ab"));
}

TEST(StringExtensions, CapitalizeInACulture) {
    // Turkish has two separate letters here: i pairs with İ, and ı pairs with I. The same text
    // therefore changes differently under this culture and the invariant one.
    const CultureInfo turkish("tr-TR");
    EXPECT_EQ(StringExtensions::Capitalize(std::string("istanbul"), turkish), "İstanbul");
    EXPECT_EQ(StringExtensions::Capitalize(std::string("istanbul")), "Istanbul");
    EXPECT_EQ(StringExtensions::CapitalizeStrict(std::string("KIŞ"), turkish), "Kış");
    EXPECT_EQ(StringExtensions::CapitalizeStrict(std::string("KIŞ"), CultureInfo::InvariantCulture()), "Kiş");
    EXPECT_EQ(StringExtensions::CapitalizeStrict(std::string("iRMAK"), turkish), "İrmak");
    EXPECT_EQ(StringExtensions::CapitalizeStrict(std::string(""), turkish), "");
}

TEST(StringExtensions, InvertCaseSwapsLettersOnly) {
    EXPECT_EQ(StringExtensions::InvertCase("aB1"), "Ab1");
    EXPECT_EQ(StringExtensions::InvertCase("Ñandú 9!"), "ñANDÚ 9!");
    // U+01C5 is neither upper nor lower case. Only upper-case letters are lowered, so this one
    // goes the other way and becomes the upper-case U+01C4.
    EXPECT_EQ(StringExtensions::InvertCase("\u01C5"), "\u01C4") << "a title-case letter is not upper-case";
    EXPECT_EQ(StringExtensions::InvertCase("\U00010400\U00010428"), "\U00010428\U00010400");
    EXPECT_EQ(StringExtensions::InvertCase(""), "");
}

TEST(StringExtensions, ToCamelCaseLowersTheFirstWord) {
    // The words are split and capitalised as in ToPascalCase, except that the first word is wholly
    // lower case.
    EXPECT_EQ(StringExtensions::ToCamelCase("Hello World"), "helloWorld");
    EXPECT_EQ(StringExtensions::ToCamelCase("hello wORLD-foo_bar"), "helloWorldFooBar");
    EXPECT_EQ(StringExtensions::ToCamelCase("3d model"), "3dModel");
    EXPECT_EQ(StringExtensions::ToCamelCase("   "), "");
    EXPECT_EQ(StringExtensions::ToCamelCase("ÉCOLE normale"), "écoleNormale");
}

TEST(StringExtensions, ToRegularCaseSpacesOutEveryNonLowerCaseCharacter) {
    // A space goes before each character after the first that is not lower case, then the letter
    // is lowered and the first one raised: helloWorld turns into hello world and then Hello world.
    EXPECT_EQ(StringExtensions::ToRegularCase(std::string("helloWorld")), "Hello world");
    EXPECT_EQ(StringExtensions::ToRegularCase(std::string("ABC")), "A b c");
    // Digits are not lower case either, so the 2 gets a space before it, just as the B does.
    EXPECT_EQ(StringExtensions::ToRegularCase(std::string("level2Boss")), "Level 2 boss");
    // The space itself is not a lower-case character, so it gets another one in front and the gap
    // doubles.
    EXPECT_EQ(StringExtensions::ToRegularCase(std::string("a b")), "A  b");
    EXPECT_EQ(StringExtensions::ToRegularCase(std::string("x\U0001F600")), "X \U0001F600")
        << "a pair is one character here";
    EXPECT_EQ(StringExtensions::ToRegularCase(std::string("")), "");
    const char* missing = nullptr;
    EXPECT_EQ(StringExtensions::ToRegularCase(missing), std::nullopt);
    EXPECT_EQ(StringExtensions::ToRegularCase(std::optional<std::string>("aB")),
              std::optional<std::string>("A b"));
}

TEST(StringExtensions, CaseRulesWithoutACultureFollowTheCurrentOne) {
    // The results are stored in locals and the culture is put back before anything is checked, so
    // a failed expectation can't leave Turkish rules active for later tests.
    CultureInfo::SetCurrentCulture(CultureInfo("tr-TR"));
    const std::string inverted = StringExtensions::InvertCase("iI");
    const std::string regular = StringExtensions::ToRegularCase(std::string("iI"));
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    EXPECT_EQ(inverted, "İı");
    EXPECT_EQ(regular, "İ ı");
    // The same call gives another answer once the invariant culture is back, which proves that the
    // culture is read at each call.
    EXPECT_EQ(StringExtensions::InvertCase("iI"), "Ii");
}

TEST(StringExtensions, DropFirstAndDropLast) {
    EXPECT_EQ(StringExtensions::DropFirst(std::string("abc")), "bc");
    EXPECT_EQ(StringExtensions::DropLast(std::string("abc")), "ab");
    EXPECT_EQ(StringExtensions::DropFirst(std::string("abcdef"), 4), "ef");
    EXPECT_EQ(StringExtensions::DropLast(std::string("abcdef"), 4), "ab");
    EXPECT_EQ(StringExtensions::DropFirst(std::string("abc"), 3), "");
    // Dropping more than there is gives an empty text, not an error.
    EXPECT_EQ(StringExtensions::DropLast(std::string("abc"), 7), "");
    EXPECT_EQ(StringExtensions::DropFirst(std::string("ñandú"), 0), "ñandú");
    EXPECT_EQ(StringExtensions::DropLast(std::string("ñandú"), 1), "ñand");
}

TEST(StringExtensions, DropsNeverLeaveHalfASurrogatePair) {
    const std::string text = "a\U0001F600b";  // a, two code units, b
    EXPECT_EQ(StringExtensions::DropFirst(text, 1), "\U0001F600b");
    // Two units end in the middle of the pair. Its other half is dropped as well, so the result
    // can be one unit shorter than the count suggests.
    EXPECT_EQ(StringExtensions::DropFirst(text, 2), "b");
    EXPECT_EQ(StringExtensions::DropFirst(text, 3), "b");
    // From the end the same rule applies: b and the trailing half are two units, and the leading
    // half goes with them.
    EXPECT_EQ(StringExtensions::DropLast(text, 2), "a");
    EXPECT_EQ(StringExtensions::DropLast(text, 1), "a\U0001F600");
}

TEST(StringExtensions, DropsOfNullOrEmptyTextsReturnThem) {
    const char* missing = nullptr;
    EXPECT_EQ(StringExtensions::DropFirst(missing), std::nullopt);
    EXPECT_EQ(StringExtensions::DropLast(std::optional<std::string>{}, 3), std::nullopt);
    EXPECT_EQ(StringExtensions::DropFirst(std::string(), -1), "") << "no count is checked on an empty text";
    EXPECT_EQ(StringExtensions::DropLast("xyz", 2), std::optional<std::string>("x"));
    EXPECT_THROW(StringExtensions::DropFirst(std::string("abc"), -1), ArgumentOutOfRangeException);
    EXPECT_THROW(StringExtensions::DropLast(std::string("abc"), -1), ArgumentOutOfRangeException);
}

TEST(StringExtensions, TruncateWithASuffixMakesTheTextExactlyTheLimitLong) {
    // The suffix is counted within the limit: 5 - 3 leaves room for two characters of the text.
    EXPECT_EQ(StringExtensions::Truncate(std::string("abcdefgh"), 5, "..."), "ab...");
    EXPECT_EQ(StringExtensions::Truncate(std::string("abc"), 5, "..."), "abc");
    // A text exactly as long as the limit gets the suffix as well.
    EXPECT_EQ(StringExtensions::Truncate(std::string("abcde"), 5, "..."), "ab...");
    EXPECT_EQ(StringExtensions::Truncate(std::string("abcd"), 3, ""), "abc");
    // The suffix takes up the whole limit, so nothing of the text is left. This is the longest
    // suffix that is still allowed.
    EXPECT_EQ(StringExtensions::Truncate(std::string("abcdef"), 3, "..."), "...");
    // The ellipsis character is three bytes in UTF-8 but a single code unit, so four characters of
    // the text stay.
    EXPECT_EQ(StringExtensions::Truncate(std::string("añadido"), 5, "…"), "añad…");
    // Three units remain for the text, and the third is half of a pair. The pair is dropped, so
    // here the result is shorter than the limit.
    EXPECT_EQ(StringExtensions::Truncate(std::string("ab\U0001F600cd"), 4, "."), "ab.");
}

TEST(StringExtensions, TruncateWithASuffixLongerThanTheLimitIsAnArgumentError) {
    // A limit of 2 can't hold the three characters of the suffix. The error arises only when a cut
    // is needed, as the next case shows.
    EXPECT_THROW(StringExtensions::Truncate(std::string("abcdef"), 2, "..."), ArgumentOutOfRangeException);
    EXPECT_EQ(StringExtensions::Truncate(std::string("a"), 2, "..."), "a") << "a short text is not cut";
    const char* missing = nullptr;
    EXPECT_EQ(StringExtensions::Truncate(missing, 2, "..."), std::nullopt);
    EXPECT_EQ(StringExtensions::Truncate(std::optional<std::string>("abcdef"), 4, "~"),
              std::optional<std::string>("abc~"));
}

TEST(StringExtensions, GetBeforeAfterAndBetween) {
    // The span runs from the first opening text to the last closing one, so inner brackets stay in
    // the result.
    EXPECT_EQ(StringExtensions::GetBetween("[a][b]", "[", "]"), "a][b");
    // GetBefore stops at the first match while GetAfter starts from the last one, so together they
    // need not cover the whole text.
    EXPECT_EQ(StringExtensions::GetBefore("a=b=c", "="), "a");
    EXPECT_EQ(StringExtensions::GetAfter("a=b=c", "="), "c");
    EXPECT_EQ(StringExtensions::GetAfter("abc=", "="), "");
    EXPECT_EQ(StringExtensions::GetBefore("=abc", "="), "");
    EXPECT_EQ(StringExtensions::GetBefore("key: value", ": "), "key");
    EXPECT_EQ(StringExtensions::GetAfter("héroe.nivel.cinco", "."), "cinco");
}

TEST(StringExtensions, PartsOfMissingSubstringsAreEmpty) {
    // A missing substring gives the same empty result as a match at the very start or end, so
    // callers can't tell these cases apart from the result.
    EXPECT_EQ(StringExtensions::GetBefore("abc", "x"), "");
    EXPECT_EQ(StringExtensions::GetAfter("abc", "x"), "");
    EXPECT_EQ(StringExtensions::GetBetween("abc", "x", "c"), "");
    EXPECT_EQ(StringExtensions::GetBetween("abc", "a", "x"), "");
    EXPECT_EQ(StringExtensions::GetBetween("a]b[c", "[", "]"), "") << "the closing text comes first";
    EXPECT_EQ(StringExtensions::GetBetween("[]", "[", "]"), "");
    EXPECT_EQ(StringExtensions::GetBefore("", "x"), "");
}

TEST(StringExtensions, AnEmptySubstringIsFoundAtTheStartOrTheEnd) {
    // The first match of an empty text is at the start, with nothing before it, and the last is at
    // the end, with nothing after it. GetBetween combines the two and returns the whole text.
    EXPECT_EQ(StringExtensions::GetBefore("abc", ""), "");
    EXPECT_EQ(StringExtensions::GetAfter("abc", ""), "");
    EXPECT_EQ(StringExtensions::GetBetween("abc", "", ""), "abc");
}

TEST(StringExtensions, SearchesAreCultureAware) {
    // e followed by a combining acute is the same text as a precomposed e with acute.
    EXPECT_EQ(StringExtensions::GetBefore("cafe\u0301 noir", "é"), "caf");
    // The match in the text is two bytes long while the searched form has three. The part after it
    // must therefore start at the end of what was matched, not at the match plus the length of the
    // searched text.
    EXPECT_EQ(StringExtensions::GetAfter("café noir", "e\u0301"), " noir");
    // A soft hyphen inside the searched text is ignored.
    EXPECT_EQ(StringExtensions::GetBefore("ab\u00ADcd", "bc"), "a");
    // Letter case and accents are not.
    EXPECT_EQ(StringExtensions::GetBefore("aXbxc", "x"), "aXb");
    EXPECT_EQ(StringExtensions::GetAfter("e-é-e", "é"), "-e");
    // A carriage return and line feed are one unit of text, not two.
    EXPECT_EQ(StringExtensions::GetBefore("a\nb", "\n"), "a");
    // The lone line feed is not found inside the pair, so the result is empty as for a missing
    // substring. Texts with such line ends must be searched for both characters.
    EXPECT_EQ(StringExtensions::GetBefore("a\r\nb", "\n"), "");
    EXPECT_EQ(StringExtensions::GetBefore("a\r\nb", "\r\n"), "a");
}

TEST(StringExtensions, DeinterleaveTakesEvenThenOddPositions) {
    // Positions 0, 2 and 4 give ace, and positions 1 and 3 then add bd.
    EXPECT_EQ(StringExtensions::Deinterleave(std::string("abcde")), "acebd");
    EXPECT_EQ(StringExtensions::Deinterleave(std::string("ab")), "ab");
    EXPECT_EQ(StringExtensions::Deinterleave(std::string("abcdef")), "acebdf");
    // Positions count whole characters: a and b are at 0 and 2, the pair and c at 1 and 3.
    EXPECT_EQ(StringExtensions::Deinterleave(std::string("a\U0001F600bc")), "ab\U0001F600c")
        << "a pair is one character";
    EXPECT_EQ(StringExtensions::Deinterleave(std::string()), "");
    const char* missing = nullptr;
    EXPECT_EQ(StringExtensions::Deinterleave(missing), std::nullopt);
}

TEST(StringExtensions, ReverseKeepsSurrogatePairsWhole) {
    EXPECT_EQ(StringExtensions::Reverse("abc"), "cba");
    EXPECT_EQ(StringExtensions::Reverse("a"), "a");
    EXPECT_EQ(StringExtensions::Reverse(""), "");
    // The three characters take two, one and four bytes, so reversing the bytes would not give
    // valid text.
    EXPECT_EQ(StringExtensions::Reverse("ñu\U0001F600"), "\U0001F600uñ");
}

// In the last case the pair's lead surrogate D83D lies between D7FF and FF21. Sorting by code
// point would put that character last instead.
TEST(StringExtensions, SortCharactersInCodeUnitOrder) {
    EXPECT_EQ(StringExtensions::SortCharacters("banana"), "aaabnn");
    EXPECT_EQ(StringExtensions::SortCharacters("bA a"), " Aab");
    // A supplementary character's lead surrogate sorts before U+E000 and after U+D7FF.
    EXPECT_EQ(StringExtensions::SortCharacters("\uFF21\U0001F600\uD7FFz"), "z\uD7FF\U0001F600\uFF21");
}

TEST(StringExtensions, SortCharactersWithAComparerIsStable) {
    const auto caseBlind = [](char32_t a, char32_t b) {
        // std::tolower is defined only for unsigned char values and EOF, so this comparer suits
        // the ASCII text used here but not characters from the whole Unicode range.
        return std::tolower(static_cast<int>(a)) < std::tolower(static_cast<int>(b));
    };
    // Letters that compare equal keep their original order: a, A, a and then b, B, b.
    EXPECT_EQ(StringExtensions::SortCharacters("bBaAab", caseBlind), "aAabBb");
    EXPECT_EQ(StringExtensions::SortCharacters("abc", std::greater<char32_t>()), "cba");
}

TEST(StringExtensions, RemoveCharacters) {
    EXPECT_EQ(StringExtensions::Remove("banana", {U'a', U'n'}), "b");
    EXPECT_EQ(StringExtensions::Remove("banana", {U'a'}), "bnn");
    EXPECT_EQ(StringExtensions::Remove("aaa", {U'a'}), "");
    // Removal works on whole characters, so one of several bytes goes completely.
    EXPECT_EQ(StringExtensions::Remove("año\U0001F600", {U'ñ', U'\U0001F600'}), "ao");
    EXPECT_EQ(StringExtensions::Remove("abc", std::span<const char32_t>()), "abc");
}

TEST(StringExtensions, RemoveTextsInListOrder) {
    // The list is worked through one entry at a time, each on the result of the one before:
    // without X the text is abc, and without b it is ac.
    EXPECT_EQ(StringExtensions::Remove("aXbXc", {"X", "b"}), "ac");
    // Each removal is one pass: what it joins is not removed again.
    EXPECT_EQ(StringExtensions::Remove("aXXbb", {"Xb"}), "aXb");
    // The first pass leaves aXb, and the repeated entry then removes the Xb that the first pass
    // had joined.
    EXPECT_EQ(StringExtensions::Remove("aXXbb", {"Xb", "Xb"}), "a");
    EXPECT_EQ(StringExtensions::Remove("abc", {"abc"}), "");
    // The empty entry is refused even though a valid one comes before it.
    EXPECT_THROW(StringExtensions::Remove("abc", {"b", ""}), ArgumentException);
}

TEST(StringExtensions, CaesarShiftsCodeUnitsModulo65536) {
    // FFFF + 1 wraps to 0. The expected text is built from a count and a character, because a
    // literal read through a pointer would end at its first null character.
    EXPECT_EQ(StringExtensions::Caesar(u"\xFFFF", 1), std::u16string(1, u'\0'));
    EXPECT_EQ(StringExtensions::Caesar(std::u16string(1, u'\0'), -1), u"\xFFFF");
    EXPECT_EQ(StringExtensions::Caesar(u"abc", 0), u"abc");
    EXPECT_EQ(StringExtensions::Caesar(u"HAL", 1), u"IBM");
    // Hexadecimal 61 less 8000 wraps round to 8061.
    EXPECT_EQ(StringExtensions::Caesar(u"a", INT16_MIN), u"\x8061");
}

TEST(StringExtensions, CaesarBackAndForthIsTheIdentity) {
    Random random(7);
    for (int n = 0; n < 200; ++n) {
        std::u16string text;
        // All 65536 code units are drawn, lone surrogates included. Such a sequence has no UTF-8
        // form, so the text is held in a u16string.
        for (int k = random.Next(20); k > 0; --k) text.push_back(static_cast<char16_t>(random.Next(65536)));
        const auto shift = static_cast<std::int16_t>(random.Range(-32768, 32768));
        // The shift -32768 has no positive counterpart in 16 bits and negates to itself. The round
        // trip still holds, since two shifts by 32768 add up to 65536, a full turn.
        ASSERT_EQ(StringExtensions::Caesar(StringExtensions::Caesar(text, shift),
                                           static_cast<std::int16_t>(-shift)),
                  text);
    }
}

TEST(StringExtensions, EqualsRangeIsOrdinal) {
    EXPECT_TRUE(StringExtensions::EqualsRange("b", {"a", "b"}));
    EXPECT_FALSE(StringExtensions::EqualsRange("B", {"a", "b"}));
    // An empty list matches nothing, not even the empty text, which is found only when it is
    // listed.
    EXPECT_FALSE(StringExtensions::EqualsRange("", {}));
    EXPECT_TRUE(StringExtensions::EqualsRange("", {""}));
}

TEST(StringExtensions, IsPalindromeIgnoresCaseOnly) {
    EXPECT_TRUE(StringExtensions::IsPalindrome("Level"));
    EXPECT_TRUE(StringExtensions::IsPalindrome(""));
    EXPECT_TRUE(StringExtensions::IsPalindrome("x"));
    EXPECT_FALSE(StringExtensions::IsPalindrome("ab"));
    EXPECT_FALSE(StringExtensions::IsPalindrome("Never odd or even")) << "spaces count";
    EXPECT_TRUE(StringExtensions::IsPalindrome("ÉtÉ"));
    // The pair in the middle is compared as one character; turned round unit by unit it would not
    // match itself.
    EXPECT_TRUE(StringExtensions::IsPalindrome("a\U0001F600A"));
}

TEST(StringExtensions, IsLengthInRangeCountsCodeUnitsAndDoesNotSwap) {
    // Both bounds are inclusive.
    EXPECT_TRUE(StringExtensions::IsLengthInRange("abc", 3, 3));
    EXPECT_TRUE(StringExtensions::IsLengthInRange("\U0001F600", 2, 2));
    EXPECT_FALSE(StringExtensions::IsLengthInRange("abc", 4, 10));
    // No length is both at least 5 and at most 1, so reversed bounds give false for every text and
    // raise no error.
    EXPECT_FALSE(StringExtensions::IsLengthInRange("abc", 5, 1));
}

struct NumericCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters and
    // digits.
    const char* name;
    const char* text;
    bool numeric;
};

class IsNumericCases : public ::testing::TestWithParam<NumericCase> {};

TEST_P(IsNumericCases, FollowsThePattern) {
    EXPECT_EQ(StringExtensions::IsNumeric(GetParam().text), GetParam().numeric);
}

// Together the cases describe an optional minus followed by digits, or by a point with digits
// after it and perhaps before it. A single line feed at the very end is let through, but two of
// them or a carriage return are not, and only ASCII digits count.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsNumericCases,
    testing::Values(NumericCase{"NegativeDecimal", "-12.5", true}, NumericCase{"LeadingPoint", ".5", true},
                    NumericCase{"Integer", "42", true}, NumericCase{"NegativeLeadingPoint", "-.5", true},
                    NumericCase{"TrailingPoint", "5.", false}, NumericCase{"Exponent", "1e3", false},
                    NumericCase{"PlusSign", "+1", false}, NumericCase{"Empty", "", false},
                    NumericCase{"SignAlone", "-", false}, NumericCase{"TwoPoints", "1.2.3", false},
                    NumericCase{"Space", " 1", false}, NumericCase{"DoubleMinus", "--1", false},
                    NumericCase{"FinalLineFeed", "12\n", true}, NumericCase{"LineFeedAlone", "\n", false},
                    NumericCase{"TwoLineFeeds", "12\n\n", false},
                    NumericCase{"CarriageReturn", "12\r\n", false},
                    NumericCase{"ArabicIndicDigits", "\u0663", false}),
    [](const testing::TestParamInfo<NumericCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct DigestCase {
    const char* name;
    const char* text;
    // The digest covers the encoded bytes, not the characters, so one text has a different digest
    // under each encoding below.
    Encoding encoding;
    const char* md5;
};

class MD5Cases : public ::testing::TestWithParam<DigestCase> {};

TEST_P(MD5Cases, MatchesTheKnownDigest) {
    EXPECT_EQ(StringExtensions::MD5AsString(GetParam().text, GetParam().encoding), GetParam().md5);
}

// The first four are RFC 1321's own test suite; the rest are from a separate MD5 implementation.
INSTANTIATE_TEST_SUITE_P(
    Texts, MD5Cases,
    testing::Values(DigestCase{"Empty", "", Encoding::UTF8, "D41D8CD98F00B204E9800998ECF8427E"},
                    DigestCase{"A", "a", Encoding::UTF8, "0CC175B9C0F1B6A831C399E269772661"},
                    DigestCase{"Abc", "abc", Encoding::UTF8, "900150983CD24FB0D6963F7D28E17F72"},
                    DigestCase{"MessageDigest", "message digest", Encoding::UTF8,
                               "F96B697D7CB7938D525A2F31AAF161D0"},
                    DigestCase{"Utf8", "ñandú", Encoding::UTF8, "97E5094E8302A2129151F075165779E2"},
                    DigestCase{"Utf16", "ñandú", Encoding::UTF16, "315E7A7D499C5F330BB2740ECF6BAD35"},
                    DigestCase{"AsciiReplacesOthersWithQuestionMarks", "ñandú", Encoding::ASCII,
                               "52C50D99FE597830E89EFDA4C15210B9"}),
    [](const testing::TestParamInfo<DigestCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(StringExtensions, MD5IsTheDigestOfTheDefaultUtf8Bytes) {
    const std::array<std::uint8_t, 16> digest = StringExtensions::MD5("abc");
    // The first and last bytes agree with the 90 and 72 at the ends of the text form checked
    // below.
    EXPECT_EQ(digest[0], 0x90);
    EXPECT_EQ(digest[15], 0x72);
    EXPECT_EQ(StringExtensions::MD5AsString("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(StringExtensions, MD5OfAnUnknownEncodingIsAnInvalidOperation) {
    try {
        StringExtensions::MD5AsString("abc", static_cast<Encoding>(3));
        ADD_FAILURE();
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The encoding type is not valid.");
    }
    EXPECT_THROW(StringExtensions::MD5("abc", static_cast<Encoding>(-1)), InvalidOperationException);
}

TEST(StringExtensions, SplitAndTrimAtCharacters) {
    // Each character of the third kind of argument, a char32_t text, is a separator on its own, so
    // this splits at a comma or a semicolon and not only at the two together.
    EXPECT_EQ(StringExtensions::SplitAndTrim(" a , b ;; c ", U",;"), (Strings{"a", "b", "", "c"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a,, ,b", U",", StringSplitOptions::RemoveEmptyEntries),
              (Strings{"a", "", "b"}))
        << "empty pieces go before the trimming, so white space alone survives as an empty text";
    // With no characters to split at, white space is used, as in the overload that takes a list of
    // texts.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a b\tc", U""), (Strings{"a", "b", "c"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("uno·dos·tres", U"·"), (Strings{"uno", "dos", "tres"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a\U0001F600b", U"\U0001F600"), (Strings{"a", "b"}));
}

TEST(StringExtensions, SplitAndTrimWithACountKeepsTheRestWhole) {
    // The last piece allowed takes everything that is left, separators included. It is still
    // trimmed at its ends, which removes the space before the b.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a, b, c, d", U",", 2), (Strings{"a", "b, c, d"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a, b, c", U",", 1), (Strings{"a, b, c"}));
    // A limit of 0 gives an empty list, while a limit of 1 returns the whole text as one piece.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a, b, c", U",", 0), (Strings{}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a, b, c", U",", 9), (Strings{"a", "b", "c"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("a;b|c|d", {";", "|"}, 3, StringSplitOptions::None),
              (Strings{"a", "b", "c|d"}));
}

TEST(StringExtensions, EmptyPiecesThatAreRemovedDoNotCountTowardsTheLimit) {
    const auto removeEmpty = StringSplitOptions::RemoveEmptyEntries;
    EXPECT_EQ(StringExtensions::SplitAndTrim("a,,b,c", U",", 3, removeEmpty), (Strings{"a", "b", "c"}));
    // The limit is reached once a is taken, and the rest starts right after the first comma. That
    // rest is not split any further, so its own leading comma stays.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a,,b,c", U",", 2, removeEmpty), (Strings{"a", ",b,c"}));
    // The two empty pieces in front are skipped without using up the limit, which leaves room for
    // the a.
    EXPECT_EQ(StringExtensions::SplitAndTrim(",,a", {","}, 2, removeEmpty), (Strings{"a"}));
    // The rest after the comma is empty, so it is removed like any other empty piece and the list
    // ends up shorter than the limit.
    EXPECT_EQ(StringExtensions::SplitAndTrim("a,", U",", 2, removeEmpty), (Strings{"a"}));
    EXPECT_EQ(StringExtensions::SplitAndTrim("", U",", 1, removeEmpty), (Strings{}));
}

TEST(StringExtensions, SplitAndTrimRefusesANegativeCount) {
    EXPECT_THROW(StringExtensions::SplitAndTrim("a,b", U",", -1), ArgumentOutOfRangeException);
    EXPECT_THROW(StringExtensions::SplitAndTrim("a,b", {","}, -1, StringSplitOptions::None),
                 ArgumentOutOfRangeException);
}

TEST(StringExtensions, SplitByPredicateDropsTheAcceptedCharacters) {
    const auto comma = [](char32_t c) { return c == U','; };
    EXPECT_EQ(StringExtensions::SplitByPredicate("a,,b", comma, StringSplitOptions::None),
              (Strings{"a", "", "b"}));
    // Without options the empty pieces are removed, whereas SplitAndTrim keeps them by default.
    EXPECT_EQ(StringExtensions::SplitByPredicate("a,,b", comma), (Strings{"a", "b"}));
    EXPECT_EQ(StringExtensions::SplitByPredicate("a,", comma, StringSplitOptions::None), (Strings{"a", ""}));
    EXPECT_EQ(StringExtensions::SplitByPredicate("", comma, StringSplitOptions::None), (Strings{""}));
    EXPECT_EQ(StringExtensions::SplitByPredicate("", comma), (Strings{}));
    EXPECT_EQ(StringExtensions::SplitByPredicate(" x 1 ", [](char32_t c) { return c == U'1'; }),
              (Strings{" x ", " "}))
        << "nothing is trimmed";
    EXPECT_EQ(StringExtensions::SplitByPredicate("ab3cd", [](char32_t c) { return c >= U'0' && c <= U'9'; }),
              (Strings{"ab", "cd"}));
}

TEST(StringExtensions, SplitByPredicateWithoutAPredicateIsANullReference) {
    EXPECT_THROW(StringExtensions::SplitByPredicate("a", std::function<bool(char32_t)>()),
                 NullReferenceException);
    // An empty text is answered before the predicate is needed, so a missing one goes unnoticed
    // here.
    EXPECT_EQ(StringExtensions::SplitByPredicate("", std::function<bool(char32_t)>()), (Strings{}));
}

TEST(StringExtensions, SplitLinesAtLineFeeds) {
    // Only the line feed splits, so the carriage return of a two-character line end stays at the
    // end of its piece.
    EXPECT_EQ(StringExtensions::SplitLines("one\r\ntwo"), (Strings{"one\r", "two"}));
    EXPECT_EQ(StringExtensions::SplitLines("one\n\ntwo\n"), (Strings{"one", "two"}));
    // The final line feed is followed by one more, empty piece. It shows only here because the
    // default removes empty pieces.
    EXPECT_EQ(StringExtensions::SplitLines("one\n\ntwo\n", StringSplitOptions::None),
              (Strings{"one", "", "two", ""}));
    EXPECT_EQ(StringExtensions::SplitLines(" a \n b "), (Strings{" a ", " b "}));
    EXPECT_EQ(StringExtensions::SplitLines(""), (Strings{}));
}

TEST(StringExtensions, ToByteParsesIntegersIntoTheByteRange) {
    EXPECT_EQ(StringExtensions::ToByte(" 255 "), 255);
    EXPECT_EQ(StringExtensions::ToByte("+7"), 7);
    // The sign is accepted and the value is then checked against 0 to 255, so minus zero passes
    // where -1 gives the fallback.
    EXPECT_EQ(StringExtensions::ToByte("-0"), 0);
    EXPECT_EQ(StringExtensions::ToByte("256", 9), 9);
    EXPECT_EQ(StringExtensions::ToByte("-1", 9), 9);
    EXPECT_EQ(StringExtensions::ToByte("1.0", 9), 9);
    EXPECT_EQ(StringExtensions::ToByte(std::nullopt, 9), 9);
    EXPECT_EQ(StringExtensions::ToByte("x"), 0);
}

TEST(StringExtensions, ToFloatAndToDoubleUseTheInvariantFloatingStyle) {
    EXPECT_EQ(StringExtensions::ToFloat("1.5e2"), 150.0f);
    EXPECT_EQ(StringExtensions::ToFloat("1,5", -1), -1.0f) << "the comma is not a decimal point";
    EXPECT_EQ(StringExtensions::ToFloat(" -0.25 "), -0.25f);
    EXPECT_EQ(StringExtensions::ToFloat("1e39", 4), 4.0f) << "too large for a float";
    // The same text that is too large for a float fits a double, so the range check belongs to the
    // target type.
    EXPECT_EQ(StringExtensions::ToDouble("1e39", 4), 1e39);
    EXPECT_EQ(StringExtensions::ToFloat(std::nullopt, 3), 3.0f);
    // The word for infinity is accepted as a value, although a number too large for the type gives
    // the fallback instead of infinity.
    EXPECT_EQ(StringExtensions::ToDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(StringExtensions::ToFloat("NaN", 1)));
    EXPECT_EQ(StringExtensions::ToDouble("0.1"), 0.1);
}

TEST(StringExtensions, TheFloatingParseIgnoresTheCurrentCulture) {
    NumberCulture comma;
    comma.numberDecimalSeparator = ",";
    NumberCulture::SetCurrent(comma);
    // Both results are kept in locals so that the culture is restored before the first check can
    // fail.
    const float point = StringExtensions::ToFloat("1.5");
    const float withComma = StringExtensions::ToFloat("1,5", -1);
    NumberCulture::SetCurrent(NumberCulture::Invariant());
    EXPECT_EQ(point, 1.5f);
    // The comma is refused even while it is the current culture's decimal separator.
    EXPECT_EQ(withComma, -1.0f);
}

TEST(StringExtensions, ToFloatArrayHasOneElementPerPiece) {
    // As with ToIntArray, empty and unreadable pieces keep their place and hold the fallback.
    EXPECT_EQ(StringExtensions::ToFloatArray("1.5; 2;;x", ";"), (std::vector<float>{1.5f, 2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(StringExtensions::ToFloatArray("", ";", 9), (std::vector<float>{9.0f}));
    EXPECT_EQ(StringExtensions::ToFloatArray("-1e1|.5", "|"), (std::vector<float>{-10.0f, 0.5f}));
}

TEST(StringExtensions, IsTestsAgreeWithTheirParses) {
    EXPECT_TRUE(StringExtensions::IsByte("200"));
    EXPECT_FALSE(StringExtensions::IsByte("300"));
    EXPECT_TRUE(StringExtensions::IsInt(" -2147483648 "));
    EXPECT_FALSE(StringExtensions::IsInt("2147483648"));
    EXPECT_TRUE(StringExtensions::IsLong("2147483648"));
    EXPECT_FALSE(StringExtensions::IsLong("9223372036854775808"));
    EXPECT_TRUE(StringExtensions::IsFloat("1e38"));
    EXPECT_FALSE(StringExtensions::IsFloat("1e39"));
    EXPECT_TRUE(StringExtensions::IsDouble("1e39"));
    // The largest double is about 1.8e308, so this is out of range and not taken as infinity.
    EXPECT_FALSE(StringExtensions::IsDouble("1e309"));
    EXPECT_FALSE(StringExtensions::IsInt(std::nullopt));
    EXPECT_FALSE(StringExtensions::IsDouble(std::nullopt));
}

// A parsing function to hand to IsParseable: it reports success by its result and writes the
// number through the reference, even for an odd number that it then refuses.
bool ParseEven(std::string_view text, int& value) {
    // These checks keep std::stoi from throwing: it would do so on a text without digits, and five
    // digits at most always fit an int.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
    value = std::stoi(std::string(text));
    return value % 2 == 0;
}

TEST(StringExtensions, IsParseableCallsTheGivenFunction) {
    EXPECT_TRUE(StringExtensions::IsParseable<int>("42", ParseEven));
    EXPECT_FALSE(StringExtensions::IsParseable<int>("43", ParseEven));
    EXPECT_FALSE(StringExtensions::IsParseable<int>(std::nullopt, ParseEven));
}

TEST(StringExtensions, TheFloatingParsingFunctionGetsTheFloatStyleAndTheInvariantCulture) {
    NumberStyles seenStyles = NumberStyles::None;
    const NumberCulture* seenCulture = nullptr;
    // Records the arguments it is called with before parsing, so the test can check what the
    // helpers pass on as well as what they return.
    const auto parse = [&](std::string_view text, NumberStyles styles, const NumberCulture& culture,
                           float& value) {
        seenStyles = styles;
        seenCulture = &culture;
        const Result<float> parsed = NumberParsing::ParseFloat(text, styles, culture);
        // On failure value is left as it was, and false is returned for the caller to act on.
        if (parsed) value = *parsed;
        return parsed.Ok();
    };
    EXPECT_EQ(StringExtensions::TryParseDec<float>(" 2.5e1 ", parse, -1.0f), 25.0f);
    EXPECT_EQ(seenStyles, NumberStyles::Float);
    // Compares addresses, so the helper must pass the invariant culture object itself and not an
    // equal copy.
    EXPECT_EQ(seenCulture, &NumberCulture::Invariant());
    // The comma makes the parse fail, and the fallback of -1 is returned.
    EXPECT_EQ(StringExtensions::TryParseDec<float>("2,5", parse, -1.0f), -1.0f);
    EXPECT_TRUE(StringExtensions::IsParseableDec<float>("-.5", parse));
    EXPECT_FALSE(StringExtensions::IsParseableDec<float>(std::nullopt, parse));
}

TEST(StringExtensions, ParsingTheTextOfAnIntegerGivesItBack) {
    Random random(11);
    for (int n = 0; n < 2000; ++n) {
        const auto value = static_cast<int>(random.NextUInt32());
        ASSERT_EQ(StringExtensions::ToInt(std::to_string(value), value + 1), value);
        // Two 32-bit draws fill all 64 bits, so large and negative values turn up. The cast comes
        // before the shift because shifting a 32-bit value by 32 is undefined.
        const auto wide = static_cast<std::int64_t>((static_cast<std::uint64_t>(random.NextUInt32()) << 32) |
                                                    random.NextUInt32());
        ASSERT_EQ(StringExtensions::ToLong(std::to_string(wide), wide + 1), wide);
    }
}

TEST(StringExtensions, ParsingTheRoundTripTextOfADoubleGivesItBack) {
    Random random(12);
    for (int n = 0; n < 2000; ++n) {
        const std::uint64_t bits =
            (static_cast<std::uint64_t>(random.NextUInt32()) << 32) | random.NextUInt32();
        // Reading random bits as a double covers very small and very large magnitudes, which
        // drawing numbers from a range would hardly reach.
        const double value = std::bit_cast<double>(bits);
        // Infinities and NaNs are left out: NaN has many bit patterns, and its text can't say
        // which one was meant.
        if (!std::isfinite(value)) continue;
        const std::string text = FormatValue(MakeFormatArg(value), "R");
        // The bits are compared instead of the values because 0.0 and -0.0 are equal as numbers,
        // and a lost sign would go unseen.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(StringExtensions::ToDouble(text, 1.0)), bits) << text;
    }
}

TEST(StringExtensions, ParsingTheShortestTextOfAFloatGivesItBack) {
    Random random(13);
    for (int n = 0; n < 2000; ++n) {
        const std::uint32_t bits = random.NextUInt32();
        const float value = std::bit_cast<float>(bits);
        if (!std::isfinite(value)) continue;
        // Uses the default format without a specifier, so the plain text of a float must already
        // carry enough digits to restore it bit for bit.
        const std::string text = Format("{0}", value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(StringExtensions::ToFloat(text, 1.0f)), bits) << text;
    }
}

}  // namespace
}  // namespace utility
