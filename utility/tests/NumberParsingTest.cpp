#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "utility/NumberCulture.h"
#include "utility/NumberParsing.h"

namespace utility {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

struct FloatCase {
    const char* name;
    const char* text;
    bool parses;
    float value;
};

class FloatParsingCases : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatParsingCases, MatchesTheKnownAnswer) {
    const Result<float> parsed = NumberParsing::ParseFloat(GetParam().text);
    ASSERT_EQ(parsed.Ok(), GetParam().parses) << (parsed ? "" : parsed.Error());
    if (!GetParam().parses) return;
    EXPECT_EQ(*parsed, GetParam().value);
    EXPECT_EQ(std::signbit(*parsed), std::signbit(GetParam().value));
}

// Single-precision values of the texts, worked out outside the code.
INSTANTIATE_TEST_SUITE_P(
    Texts, FloatParsingCases,
    testing::Values(
        FloatCase{"Decimal", "1.5", true, 1.5f}, FloatCase{"Negative", "-1.5", true, -1.5f},
        FloatCase{"LeadingPlusAndWhiteSpace", " \t+2.25\r\n ", true, 2.25f},
        FloatCase{"LeadingPoint", ".5", true, 0.5f}, FloatCase{"TrailingPoint", "5.", true, 5.0f},
        FloatCase{"Exponent", "1e3", true, 1000.0f}, FloatCase{"FractionAndExponent", "1.5e2", true, 150.0f},
        FloatCase{"NegativeCapitalExponent", "1E-2", true, 0.009999999776482582f},
        FloatCase{"SignedExponent", "2.5e+1", true, 25.0f},
        FloatCase{"RoundsToNearest", "16777217", true, 16777216.0f},
        FloatCase{"ManyDigits", "123456789012345678901234567890", true, 1.2345678918272927e+29f},
        FloatCase{"LargestFloat", "3.4028235e38", true, 3.4028234663852886e+38f},
        FloatCase{"SmallestSubnormal", "1.4e-45", true, 1.401298464324817e-45f},
        FloatCase{"Subnormal", "1e-40", true, 9.99994610111476e-41f},
        FloatCase{"UnderflowIsZero", "1e-50", true, 0.0f},
        FloatCase{"NegativeUnderflowIsNegativeZero", "-1e-50", true, -0.0f},
        FloatCase{"NegativeZero", "-0", true, -0.0f},
        FloatCase{"HugeNegativeExponent", "1e-99999999999", true, 0.0f},
        FloatCase{"Infinity", "Infinity", true, Infinity},
        FloatCase{"NegativeInfinity", "-Infinity", true, -Infinity},
        FloatCase{"PlusInfinity", " +Infinity ", true, Infinity},
        FloatCase{"OverflowFails", "1e39", false, 0},
        FloatCase{"JustPastTheLargestFails", "3.4028236e38", false, 0},
        FloatCase{"HugeExponentFails", "1e99999999999", false, 0}, FloatCase{"Empty", "", false, 0},
        FloatCase{"WhiteSpaceAlone", "  ", false, 0}, FloatCase{"PointAlone", ".", false, 0},
        FloatCase{"CommaIsNoDecimalPoint", "1,5", false, 0}, FloatCase{"TwoPoints", "1.2.3", false, 0},
        FloatCase{"ExponentWithoutDigits", "1e", false, 0}, FloatCase{"ExponentAlone", "e5", false, 0},
        FloatCase{"TwoSigns", "+-1", false, 0}, FloatCase{"SpaceAfterTheSign", "- 1", false, 0},
        FloatCase{"TrailingSign", "1-", false, 0}, FloatCase{"Hexadecimal", "0x10", false, 0},
        FloatCase{"LowerCaseInfinity", "infinity", false, 0}, FloatCase{"ShortInfinity", "inf", false, 0},
        FloatCase{"NegativeNaN", "-NaN", false, 0}, FloatCase{"ArabicIndicDigit", "\u0663", false, 0},
        FloatCase{"NoBreakSpace", "\u00A01", false, 0}),
    [](const testing::TestParamInfo<FloatCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(NumberParsing, NaNIsItsOwnSymbol) {
    EXPECT_TRUE(std::isnan(*NumberParsing::ParseFloat("NaN")));
    EXPECT_TRUE(std::isnan(*NumberParsing::ParseDouble(" NaN ")));
}

TEST(NumberParsing, DoublesAreCorrectlyRounded) {
    EXPECT_EQ(*NumberParsing::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(*NumberParsing::ParseDouble("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(*NumberParsing::ParseDouble("4.9e-324"), 5e-324);
    EXPECT_EQ(*NumberParsing::ParseDouble("2.2250738585072011e-308"), 2.225073858507201e-308);
    EXPECT_FALSE(NumberParsing::ParseDouble("1e309"));
    EXPECT_FALSE(NumberParsing::ParseDouble("1.7976931348623159e308"));
    EXPECT_EQ(*NumberParsing::ParseDouble("1e39"), 1e39) << "in range for a double";
}

TEST(NumberParsing, FailuresSayWhatWasRead) {
    EXPECT_EQ(NumberParsing::ParseFloat("abc").Error(), "\"abc\" is not a number");
    EXPECT_EQ(NumberParsing::ParseFloat("1e39").Error(), "\"1e39\" is outside the range of a float");
}

TEST(NumberParsing, StylesLimitWhatIsAccepted) {
    EXPECT_FALSE(NumberParsing::ParseFloat(" 1", NumberStyles::None));
    EXPECT_FALSE(NumberParsing::ParseFloat("-1", NumberStyles::AllowLeadingWhite));
    EXPECT_FALSE(NumberParsing::ParseFloat("1.5", NumberStyles::Integer));
    EXPECT_FALSE(NumberParsing::ParseFloat("1e5", NumberStyles::Integer | NumberStyles::AllowDecimalPoint));
    EXPECT_EQ(*NumberParsing::ParseFloat(" -7 ", NumberStyles::Integer), -7.0f);
}

TEST(NumberParsing, ACultureGivesItsSignsAndDecimalSeparator) {
    NumberCulture culture;
    culture.numberDecimalSeparator = ",";
    culture.negativeSign = "\u2212";
    EXPECT_EQ(*NumberParsing::ParseFloat("\u22121,5", NumberStyles::Float, culture), -1.5f);
    EXPECT_EQ(*NumberParsing::ParseFloat("2,5e\u22121", NumberStyles::Float, culture), 0.25f);
    EXPECT_FALSE(NumberParsing::ParseFloat("1.5", NumberStyles::Float, culture));
    EXPECT_EQ(*NumberParsing::ParseFloat("\u2212Infinity", NumberStyles::Float, culture), -Infinity);
}

}  // namespace
}  // namespace utility
