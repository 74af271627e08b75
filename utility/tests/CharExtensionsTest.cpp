/*
 * Checks classification, case mapping and repetition of single char32_t code points. Vowels form a
 * fixed lower-case set, and consonants are the letters outside it. The Unicode categories are
 * driven by a table whose rows each run through the same set of checks. Values that are not valid
 * characters, such as a lone surrogate, belong to none of the categories, and Repeat writes a lone
 * surrogate as U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "utility/CharExtensions.h"
#include "utility/CultureInfo.h"
#include "utility/Exceptions.h"

namespace utility {
namespace {

TEST(CharExtensions, VowelsAreTheLowerCaseSetOnly) {
    for (char32_t vowel : U"aeiouáéíóúàèìòùäëïöüâêîôû") {
        // A loop over a string literal also visits its terminating zero, which is not a vowel.
        if (vowel == 0) continue;
        EXPECT_TRUE(CharExtensions::IsVowel(vowel)) << static_cast<unsigned>(vowel);
        EXPECT_FALSE(CharExtensions::IsConsonant(vowel));
    }
    EXPECT_FALSE(CharExtensions::IsVowel(U'A'));
    EXPECT_FALSE(CharExtensions::IsVowel(U'y'));
    EXPECT_FALSE(CharExtensions::IsVowel(U'ã')) << "a tilde is not in the set";
}

TEST(CharExtensions, ConsonantsAreTheOtherLetters) {
    EXPECT_TRUE(CharExtensions::IsConsonant(U'A')) << "upper-case vowels are not in the vowel set";
    EXPECT_TRUE(CharExtensions::IsConsonant(U'ñ'));
    EXPECT_TRUE(CharExtensions::IsConsonant(U'ж'));
    // Not being a vowel is not enough: a consonant must also be a letter, which rules out digits
    // and spaces.
    EXPECT_FALSE(CharExtensions::IsConsonant(U'1'));
    EXPECT_FALSE(CharExtensions::IsConsonant(U' '));
}

// One table row: a character and the answers expected for it. The name becomes part of the test's
// name, so it must be unique and free of spaces and punctuation.
struct CategoryCase {
    const char* name;
    char32_t c;
    bool digit, letter, lower, upper, whitespace;
};

class CharacterCategories : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(CharacterCategories, MatchTheUnicodeCategories) {
    const CategoryCase& c = GetParam();
    EXPECT_EQ(CharExtensions::IsDigit(c.c), c.digit);
    EXPECT_EQ(CharExtensions::IsLetter(c.c), c.letter);
    // This check has no column of its own; its expected answer follows from the letter and digit
    // columns.
    EXPECT_EQ(CharExtensions::IsLetterOrDigit(c.c), c.letter || c.digit);
    EXPECT_EQ(CharExtensions::IsLower(c.c), c.lower);
    EXPECT_EQ(CharExtensions::IsUpper(c.c), c.upper);
    EXPECT_EQ(CharExtensions::IsWhitespace(c.c), c.whitespace);
}

// Categories from the Unicode character database.
INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterCategories,
    testing::Values(
        CategoryCase{"AsciiDigit", U'7', true, false, false, false, false},
        CategoryCase{"ArabicIndicDigit", U'\u0663', true, false, false, false, false},
        CategoryCase{"SuperscriptTwoIsNoDecimalDigit", U'\u00B2', false, false, false, false, false},
        CategoryCase{"LowerLetter", U'é', false, true, true, false, false},
        CategoryCase{"UpperLetter", U'Ñ', false, true, false, true, false},
        CategoryCase{"TitleCaseLetter", U'\u01C5', false, true, false, false, false},
        CategoryCase{"OtherLetter", U'\u4E2D', false, true, false, false, false},
        CategoryCase{"SupplementaryUpper", U'\U00010400', false, true, false, true, false},
        CategoryCase{"Space", U' ', false, false, false, false, true},
        CategoryCase{"Tab", U'\t', false, false, false, false, true},
        CategoryCase{"NextLine", U'\u0085', false, false, false, false, true},
        CategoryCase{"NoBreakSpace", U'\u00A0', false, false, false, false, true},
        CategoryCase{"IdeographicSpace", U'\u3000', false, false, false, false, true},
        CategoryCase{"ParagraphSeparator", U'\u2029', false, false, false, false, true},
        CategoryCase{"ZeroWidthSpaceIsNoWhiteSpace", U'\u200B', false, false, false, false, false},
        CategoryCase{"Underscore", U'_', false, false, false, false, false},
        CategoryCase{"LoneSurrogate", U'\xD800', false, false, false, false, false},
        CategoryCase{"PastTheLastCodePoint", U'\x110000', false, false, false, false, false}),
    [](const testing::TestParamInfo<CategoryCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CharExtensions, CaseForms) {
    EXPECT_EQ(CharExtensions::ToUpper(U'é'), U'É');
    EXPECT_EQ(CharExtensions::ToLower(U'Ω'), U'ω');
    // The full upper case of this letter is two characters, which a single char32_t cannot hold,
    // so it stays as it is.
    EXPECT_EQ(CharExtensions::ToUpper(U'ß'), U'ß');
    EXPECT_EQ(CharExtensions::ToUpper(U'i'), U'I');
    // Turkish has two separate pairs, dotted i with İ and dotless ı with I, so the culture passed
    // in changes the result.
    EXPECT_EQ(CharExtensions::ToUpper(U'i', CultureInfo("tr-TR")), U'İ');
    EXPECT_EQ(CharExtensions::ToLower(U'I', CultureInfo("tr-TR")), U'ı');
}

TEST(CharExtensions, RepeatWritesUtf8Copies) {
    EXPECT_EQ(CharExtensions::Repeat(U'a', 3), "aaa");
    EXPECT_EQ(CharExtensions::Repeat(U'ñ', 2), "ññ");
    // This code point takes four bytes in UTF-8, and each copy must hold all four.
    EXPECT_EQ(CharExtensions::Repeat(U'\U0001F600', 2), "\U0001F600\U0001F600");
    EXPECT_EQ(CharExtensions::Repeat(U'x', 0), "");
    // A surrogate has no UTF-8 form, so the replacement character is written in its place.
    EXPECT_EQ(CharExtensions::Repeat(U'\xD800', 1), "\uFFFD");
    // A count of zero gives an empty string, but a negative one throws.
    EXPECT_THROW(CharExtensions::Repeat(U'a', -1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace utility
