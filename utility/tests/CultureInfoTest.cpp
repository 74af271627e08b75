/*
 * Checks the current culture setting and the case mapping of strings and single code points under
 * different cultures. Mapping never changes the number of code points, and the dotted and dotless
 * i are where the cultures differ. The current culture is shared state, so the test that sets it
 * puts the invariant culture back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "utility/CultureInfo.h"
#include "utility/StringExtensions.h"

namespace utility {
namespace {

TEST(CultureInfo, TheCurrentCultureIsInvariantUntilSet) {
    EXPECT_TRUE(CultureInfo::CurrentCulture().IsInvariant());
    CultureInfo::SetCurrentCulture(CultureInfo("es-ES"));
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "es-ES");
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    EXPECT_TRUE(CultureInfo::CurrentCulture().IsInvariant());
}

TEST(CultureInfo, InvariantMappingIsTheOneOfTheInvariantTextHelpers) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    // The sample mixes letters that mappings tend to disagree on: sharp s, both special forms of
    // i, a title-case letter, a final sigma, a ligature and a letter beyond U+FFFF.
    const std::string sample = "aZ\u00DF\u0131\u0130\u00E9\u01C5\u03A3\u03C2\U00010428\u1E9E\uFB00";
    EXPECT_EQ(invariant.ToUpper(sample), StringExtensions::ToUpperInvariant(sample));
    EXPECT_EQ(invariant.ToLower(sample), StringExtensions::ToLowerInvariant(sample));
}

TEST(CultureInfo, MappingIsOneCodePointToOne) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    const CultureInfo english("en-US");
    EXPECT_EQ(invariant.ToUpper(U'\u00DF'), U'\u00DF') << "a sharp s never becomes SS";
    EXPECT_EQ(english.ToUpper(U'\u00DF'), U'\u00DF');
    EXPECT_EQ(english.ToUpper(U'\u0149'), U'\u0149') << "n preceded by apostrophe would expand";
    EXPECT_EQ(invariant.ToUpper(U'\U00010428'), U'\U00010400');
    EXPECT_EQ(invariant.ToUpper(U'\u0131'), U'\u0131') << "dotless i keeps its form in the invariant culture";
    EXPECT_EQ(english.ToUpper(U'\u0131'), U'I');
}

TEST(CultureInfo, TurkishMapsTheDottedAndDotlessI) {
    const CultureInfo turkish("tr-TR");
    EXPECT_EQ(turkish.ToUpper(U'i'), U'\u0130');
    EXPECT_EQ(turkish.ToLower(U'I'), U'\u0131');
    EXPECT_EQ(turkish.ToUpper("kış"), "KIŞ");
    EXPECT_EQ(turkish.ToLower("İSTANBUL"), "istanbul");
    // Azerbaijani shares the Turkish pairs, and a language without a region is enough to select
    // them.
    EXPECT_EQ(CultureInfo("az").ToUpper(U'i'), U'\u0130');
    EXPECT_EQ(CultureInfo::InvariantCulture().ToUpper(U'i'), U'I');
}

TEST(CultureInfo, IllFormedTextMapsToReplacementCharacters) {
    // The literal is split because a hex escape takes in all the hex digits that follow, and b is
    // one.
    EXPECT_EQ(CultureInfo::InvariantCulture().ToUpper("a\xFF"
                                                      "b"),
              "A\uFFFDB");
}

}  // namespace
}  // namespace utility
