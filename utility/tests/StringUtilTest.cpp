#include <gtest/gtest.h>

#include <set>
#include <string>

#include "utility/Exceptions.h"
#include "utility/Random.h"
#include "utility/StringExtensions.h"
#include "utility/StringUtil.h"

namespace utility {
namespace {

struct DistanceCase {
    const char* name;
    const char* s;
    const char* t;
    int distance;
};

class EditDistanceCases : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(EditDistanceCases, MatchesTheKnownAnswer) {
    EXPECT_EQ(StringUtil::EditDistance(GetParam().s, GetParam().t), GetParam().distance);
    EXPECT_EQ(StringUtil::EditDistance(GetParam().t, GetParam().s), GetParam().distance);
    EXPECT_EQ(StringExtensions::EditDistanceTo(GetParam().s, GetParam().t), GetParam().distance);
}

// Known answers from a separate Levenshtein implementation over UTF-16 code units.
INSTANTIATE_TEST_SUITE_P(
    Texts, EditDistanceCases,
    testing::Values(DistanceCase{"SubstituteAndInsert", "kitten", "kitchen", 2},
                    DistanceCase{"DeleteAndInsert", "flaw", "lawn", 2},
                    DistanceCase{"FromEmpty", "", "abc", 3}, DistanceCase{"CaseSensitive", "abc", "ABC", 3},
                    DistanceCase{"Equal", "abc", "abc", 0},
                    DistanceCase{"Longer", "intention", "execution", 5},
                    DistanceCase{"Weekdays", "Saturday", "Sunday", 3},
                    DistanceCase{"Accents", "ñandú", "nandu", 2},
                    DistanceCase{"APairIsTwoUnits", "\U0001F600", "", 2},
                    DistanceCase{"PairsSharingALeadSurrogate", "\U0001F600", "\U0001F601", 1}),
    [](const testing::TestParamInfo<DistanceCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(StringUtil, AnagramUpperCasesAndCountsEveryCharacter) {
    EXPECT_TRUE(StringUtil::Anagram("Listen", "Silent"));
    EXPECT_TRUE(StringUtil::Anagram("Dormitory", "dirtyroom"));
    EXPECT_FALSE(StringUtil::Anagram("Dormitory", "dirty room")) << "the space counts";
    EXPECT_TRUE(StringUtil::Anagram("", ""));
    EXPECT_TRUE(StringUtil::Anagram("Ñu!", "!uñ"));
    EXPECT_FALSE(StringUtil::Anagram("aab", "abb"));
}

class PlaceholderTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SeedShared(Random::DefaultSeed); }
    void TearDown() override { Random::SeedShared(Random::DefaultSeed); }
};

TEST_F(PlaceholderTest, FillsFromZeroToTheVerticalBarWithSomeSpaces) {
    std::set<char> seen;
    for (int n = 0; n < 200; ++n) {
        const std::string text = StringUtil::Placeholder(30, 4);
        ASSERT_EQ(text.size(), 30u);
        int spaces = 0;
        for (char c : text) {
            if (c == ' ') {
                ++spaces;
                continue;
            }
            ASSERT_GE(c, '0');
            ASSERT_LE(c, '|');
            seen.insert(c);
        }
        ASSERT_GE(spaces, 1);
        ASSERT_LE(spaces, 3) << "three spaces, some of which may land on one position";
    }
    EXPECT_EQ(seen.size(), 77u) << "every code from 48 to 124 comes up";
}

TEST_F(PlaceholderTest, OneWordHasNoSpace) {
    EXPECT_EQ(StringUtil::Placeholder(12, 1).find(' '), std::string::npos);
    EXPECT_EQ(StringUtil::Placeholder(12, 0).find(' '), std::string::npos);
    EXPECT_EQ(StringUtil::Placeholder(0, 1), "");
}

TEST_F(PlaceholderTest, ImpossibleLengthsAreErrors) {
    EXPECT_THROW(StringUtil::Placeholder(-1, 1), OverflowException);
    EXPECT_THROW(StringUtil::Placeholder(0, 2), IndexOutOfRangeException);
}

}  // namespace
}  // namespace utility
