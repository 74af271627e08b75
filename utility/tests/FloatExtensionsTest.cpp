/*
 * Fixes the exact results of the single-precision helpers: clamping, remapping, rounding,
 * wrapping, signs and percentages. Comparisons use EXPECT_EQ without a tolerance, so a rewrite
 * that is equal in algebra but rounds differently fails. NaN gets its own checks because it
 * compares false with everything and each helper has its own answer for it. The two rounding
 * helpers take tables of cases, run through parameterized suites.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "utility/Exceptions.h"
#include "utility/FloatExtensions.h"

namespace utility {
namespace {

TEST(FloatExtensions, ClampToUnit) {
    EXPECT_EQ(FloatExtensions::ClampToUnit(-0.5f), 0.0f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(1.5f), 1.0f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(0.25f), 0.25f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(0.0f), 0.0f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(1.0f), 1.0f);
    // NaN passes through unchanged here, whereas ClampToPositive turns it into zero.
    EXPECT_TRUE(std::isnan(FloatExtensions::ClampToUnit(std::nanf(""))));
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST(FloatExtensions, ClampToAcceptsBoundsInEitherOrder) {
    EXPECT_EQ(FloatExtensions::ClampTo(12.5f, 10, 0), 10.0f);
    // With the bounds given as 10 and 0, -3 still clamps to 0, the smaller of the two, rather than
    // to the second argument or the first.
    EXPECT_EQ(FloatExtensions::ClampTo(-3, 10, 0), 0.0f);
    EXPECT_EQ(FloatExtensions::ClampTo(5.5f, 0, 10), 5.5f);
    EXPECT_EQ(FloatExtensions::ClampTo(-Infinity, 0, 10), 0.0f);
    EXPECT_TRUE(std::isnan(FloatExtensions::ClampTo(NaN, 0, 10)));
}

TEST(FloatExtensions, ClampToPositiveTurnsNaNIntoZero) {
    EXPECT_EQ(FloatExtensions::ClampToPositive(-0.5f), 0.0f);
    EXPECT_EQ(FloatExtensions::ClampToPositive(0.5f), 0.5f);
    EXPECT_EQ(FloatExtensions::ClampToPositive(NaN), 0.0f);
    // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked directly: a negative zero must
    // come out positive.
    EXPECT_FALSE(std::signbit(FloatExtensions::ClampToPositive(-0.0f)));
}

TEST(FloatExtensions, IsDefiniteAndInRange) {
    EXPECT_TRUE(FloatExtensions::IsDefinite(3.0f));
    EXPECT_FALSE(FloatExtensions::IsDefinite(Infinity));
    EXPECT_FALSE(FloatExtensions::IsDefinite(NaN));
    EXPECT_TRUE(FloatExtensions::InRange(10.0f, 10, 0));
    // Both ends belong to the range, in whichever order they are given.
    EXPECT_TRUE(FloatExtensions::InRange(0.0f, 10, 0));
    EXPECT_FALSE(FloatExtensions::InRange(10.001f, 0, 10));
    EXPECT_FALSE(FloatExtensions::InRange(NaN, 0, 10));
}

TEST(FloatExtensions, RemapsDoNotClamp) {
    EXPECT_EQ(FloatExtensions::RemapTo(5, 0, 10, 0, 1), 0.5f);
    // 7 lies beyond the source range 0 to 3, so the result overshoots the target: -1 + 7 / 3 * 2
    // is about 3.667.
    EXPECT_EQ(FloatExtensions::RemapTo(7, 0, 3, -1, 1), 3.666666507720947f);
    EXPECT_EQ(FloatExtensions::RemapTo(-5, 0, 10, 100, 200), 50.0f);
    EXPECT_EQ(FloatExtensions::RemapToUnit(1, 0, 3), 0.3333333432674408f);
    EXPECT_EQ(FloatExtensions::RemapToUnit(15, 10, 20), 0.5f);
}

struct RoundCase {
    // Becomes the suffix of the test's name, so it must be unique in its suite and use only
    // letters, digits and underscores.
    const char* name;
    float value, multiple, expected;
};

class RoundToNearestCases : public ::testing::TestWithParam<RoundCase> {};

// Not the same as round(value / multiple) * multiple. 2.0 with a multiple of 0.3 must stay 2,
// although the nearest multiple is 2.1, and -0.05 with 0.1 must give -0.09999993 rather than the
// float closest to -0.1.
TEST_P(RoundToNearestCases, MatchesTheKnownAnswer) {
    EXPECT_EQ(FloatExtensions::RoundToNearest(GetParam().value, GetParam().multiple), GetParam().expected);
}

// Known answers from the stepping rule worked in single precision outside the code.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToNearestCases,
    testing::Values(
        RoundCase{"HalfAwayFromZeroUp", 7.5f, 5, 10}, RoundCase{"HalfAwayFromZeroDown", -7.5f, 5, -10},
        RoundCase{"WholeMultiple", 12.0f, 4, 12}, RoundCase{"TieTakesTheUpperStep", 1.25f, 0.5f, 1.5f},
        RoundCase{"NearerLowerStep", 1.2f, 0.5f, 1.0f}, RoundCase{"QuarterSteps", 1.3f, 0.25f, 1.25f},
        RoundCase{"NegativeQuarterSteps", -1.3f, 0.25f, -1.25f},
        RoundCase{"WholeValueStaysPut", 2.0f, 0.3f, 2.0f},
        RoundCase{"TieOnTenthSteps", 0.05f, 0.1f, 0.10000000149011612f},
        RoundCase{"StepsAccumulateRounding", -0.05f, 0.1f, -0.09999992698431015f},
        RoundCase{"TenthSteps", 1.26f, 0.1f, 1.3000000715255737f}),
    [](const testing::TestParamInfo<RoundCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FloatExtensions, RoundToNearestRefusesAMultipleThatIsNotPositive) {
    EXPECT_THROW(FloatExtensions::RoundToNearest(1.5f, 0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(FloatExtensions::RoundToNearest(1.5f, -0.5f), ArgumentOutOfRangeException);
    // NaN is neither above nor below zero, so a check written as multiple <= 0 would let it
    // through.
    EXPECT_THROW(FloatExtensions::RoundToNearest(1.5f, NaN), ArgumentOutOfRangeException);
}

TEST(FloatExtensions, RoundToNearestRefusesAStepThatCannotMoveTheValue) {
    // Near a million a float moves in steps of 1/16, so adding 0.01 changes nothing.
    EXPECT_THROW(FloatExtensions::RoundToNearest(1'000'000.5f, 0.01f), ArgumentException);
}

// An infinite value never gets nearer to a multiple by stepping, so these inputs have to come back
// as they are.
TEST(FloatExtensions, RoundToNearestKeepsNonFiniteValues) {
    EXPECT_EQ(FloatExtensions::RoundToNearest(Infinity, 0.5f), Infinity);
    EXPECT_EQ(FloatExtensions::RoundToNearest(-Infinity, 0.5f), -Infinity);
    EXPECT_TRUE(std::isnan(FloatExtensions::RoundToNearest(NaN, 0.5f)));
}

TEST(FloatExtensions, SignAndToBool) {
    EXPECT_EQ(FloatExtensions::Sign(2.5f), 1);
    // There is no tolerance around zero: even the tiniest negative value has a sign.
    EXPECT_EQ(FloatExtensions::Sign(-1e-30f), -1);
    EXPECT_EQ(FloatExtensions::Sign(0.0f), 0);
    EXPECT_EQ(FloatExtensions::Sign(-0.0f), 0);
    EXPECT_EQ(FloatExtensions::Sign(NaN), 0);
    EXPECT_TRUE(FloatExtensions::ToBool(0.5f));
    // This is the largest float below 0.5, which puts the threshold at exactly 0.5, itself counted
    // as true.
    EXPECT_FALSE(FloatExtensions::ToBool(0.49999997f));
    EXPECT_FALSE(FloatExtensions::ToBool(NaN));
}

struct PrecisionCase {
    const char* name;
    float value;
    // Counts significant digits, not decimals: 123.456 with 2 digits gives 120.
    int digits;
    float expected;
};

class ToPrecisionCases : public ::testing::TestWithParam<PrecisionCase> {};

// Ties go to the even digit, so 2.5 becomes 2 and 3.5 becomes 4, unlike RoundToNearest. Rounding
// may carry into a new digit (9.99 to 10), and asking for 30 digits leaves the value as it is.
TEST_P(ToPrecisionCases, MatchesTheKnownAnswer) {
    EXPECT_EQ(FloatExtensions::ToPrecision(GetParam().value, GetParam().digits), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ToPrecisionCases,
    testing::Values(PrecisionCase{"TwoDigits", 123.456f, 2, 120.0f},
                    PrecisionCase{"PowerOfTenKeepsOneMore", 100.0f, 2, 100.0f},
                    PrecisionCase{"Small", 0.001234f, 2, 0.0012000000569969416f},
                    PrecisionCase{"Negative", -98765.4321f, 3, -98800.0f},
                    PrecisionCase{"HalfToEvenDown", 2.5f, 1, 2.0f},
                    PrecisionCase{"HalfToEvenUp", 3.5f, 1, 4.0f},
                    PrecisionCase{"CarryIntoANewDigit", 9.99f, 1, 10.0f},
                    PrecisionCase{"Third", 1.0f / 3.0f, 5, 0.3333300054073334f},
                    PrecisionCase{"NearTheLargestFloat", 3.4e38f, 2, 3.3999999521443642e38f},
                    PrecisionCase{"MoreDigitsThanAFloatHolds", 123.456f, 30, 123.456f},
                    PrecisionCase{"Zero", 0.0f, 3, 0.0f}, PrecisionCase{"Infinity", Infinity, 3, Infinity}),
    [](const testing::TestParamInfo<PrecisionCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Stands apart from the table because NaN is not equal to itself and would fail the EXPECT_EQ
// there.
TEST(FloatExtensions, ToPrecisionKeepsNaN) {
    EXPECT_TRUE(std::isnan(FloatExtensions::ToPrecision(NaN, 2)));
}

TEST(FloatExtensions, WrapToUsesTheRemainderOfItsFirstOperand) {
    EXPECT_EQ(FloatExtensions::WrapTo(370, 0, 360), 10.0f);
    EXPECT_EQ(FloatExtensions::WrapTo(-10, 0, 360), 350.0f);
    EXPECT_EQ(FloatExtensions::WrapTo(1.5f, -1, 1), -0.5f);
    // The offset from the lower bound is -3.25 + 1 = -2.25; its remainder by the width 2 is -0.25,
    // which gains one width to become 1.75, and 1.75 - 1 = 0.75.
    EXPECT_EQ(FloatExtensions::WrapTo(-3.25f, -1, 1), 0.75f);
    // The upper bound is excluded and wraps to the lower one.
    EXPECT_EQ(FloatExtensions::WrapTo(10, 5, 10), 5.0f);
    // Reversed bounds are accepted, and a value between them stays as it is.
    EXPECT_EQ(FloatExtensions::WrapTo(7.5f, 10, 5), 7.5f);
    EXPECT_TRUE(std::isnan(FloatExtensions::WrapTo(3, 2, 2))) << "a zero width has no wrap";
}

TEST(FloatExtensions, WrapToUnit) {
    EXPECT_EQ(FloatExtensions::WrapToUnit(0.25f), 0.25f);
    EXPECT_EQ(FloatExtensions::WrapToUnit(-0.25f), 0.75f);
    EXPECT_EQ(FloatExtensions::WrapToUnit(1.0f), 0.0f);
    EXPECT_EQ(FloatExtensions::WrapToUnit(-1.0f), 0.0f);
    EXPECT_EQ(FloatExtensions::WrapToUnit(2.75f), 0.75f);
    // The remainder keeps the sign of the value: -2.75 leaves -0.75, and adding 1 gives 0.25.
    EXPECT_EQ(FloatExtensions::WrapToUnit(-2.75f), 0.25f);
    EXPECT_EQ(FloatExtensions::WrapToUnit(-1e-9f), 0.0f) << "1 - 1e-9 rounds to 1, which wraps to 0";
}

TEST(FloatExtensions, ApplyPercentageIsSinglePrecision) {
    // 15 * 0.01f rounds to just under 0.15, and 200 times that lands on 29.999998. Computing 200 *
    // 15 / 100 gives exactly 30 and fails this comparison.
    EXPECT_EQ(FloatExtensions::ApplyPercentage(200.0f, 15), 29.999998092651367f);
    EXPECT_EQ(FloatExtensions::ApplyPercentage(1.5f, 33), 0.4949999749660492f);
}

}  // namespace
}  // namespace utility
