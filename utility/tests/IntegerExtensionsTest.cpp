/*
 * Checks the integer helpers: clamping, wrapping, digits, primes, percentages, Roman numerals and
 * number bases. Most tests compare with fixed answers, while the prime test and the base
 * conversion are also checked against a sieve and a round trip. Many cases sit at the ends of the
 * int range, because negating, multiplying or dividing there can overflow. Tables of cases feed
 * parameterized tests, and the name in each row becomes part of the test's name.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/IntegerExtensions.h"
#include "utility/MathUtil.h"
#include "utility/NumberCulture.h"
#include "utility/Random.h"

namespace utility {
namespace {

TEST(IntegerExtensions, ClampToAcceptsBoundsInEitherOrder) {
    // The bounds are given as 10 and 0, so they have to be put in order before clamping; otherwise
    // 5 would be pushed to one of the ends.
    EXPECT_EQ(IntegerExtensions::ClampTo(12, 10, 0), 10);
    EXPECT_EQ(IntegerExtensions::ClampTo(-3, 10, 0), 0);
    EXPECT_EQ(IntegerExtensions::ClampTo(5, 10, 0), 5);
    EXPECT_EQ(IntegerExtensions::ClampTo(7, 4, 4), 4);
    EXPECT_EQ(IntegerExtensions::ClampTo(12, 0, 10), 10);
    EXPECT_EQ(IntegerExtensions::ClampTo(-3, 0, 10), 0);
}

TEST(IntegerExtensions, ClampToPositive) {
    EXPECT_EQ(IntegerExtensions::ClampToPositive(-1), 0);
    EXPECT_EQ(IntegerExtensions::ClampToPositive(0), 0);
    EXPECT_EQ(IntegerExtensions::ClampToPositive(9), 9);
}

TEST(IntegerExtensions, DivideAsFloatIsSinglePrecisionAndNeverFails) {
    EXPECT_EQ(IntegerExtensions::DivideAsFloat(1, 3), 1.0f / 3.0f);
    // The division is done on floats, so a zero divisor gives an infinity with the sign of the
    // dividend, and 0 / 0 gives NaN. The same division on ints would be undefined.
    EXPECT_EQ(IntegerExtensions::DivideAsFloat(1, 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(IntegerExtensions::DivideAsFloat(-1, 0), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(IntegerExtensions::DivideAsFloat(0, 0)));
    // Both operands are rounded to float first: 16777217 becomes 16777216.
    EXPECT_EQ(IntegerExtensions::DivideAsFloat(16'777'217, 1), 16'777'216.0f);
}

TEST(IntegerExtensions, EqualsRange) {
    const std::vector<int> values = {3, 5, 8};
    EXPECT_TRUE(IntegerExtensions::EqualsRange(5, values));
    EXPECT_FALSE(IntegerExtensions::EqualsRange(4, values));
    // An empty set of values matches nothing.
    EXPECT_FALSE(IntegerExtensions::EqualsRange(4, {}));
}

TEST(IntegerExtensions, InRangeIsInclusiveWithBoundsInEitherOrder) {
    EXPECT_TRUE(IntegerExtensions::InRange(0, 10, 0));
    EXPECT_TRUE(IntegerExtensions::InRange(10, 10, 0));
    EXPECT_FALSE(IntegerExtensions::InRange(11, 0, 10));
    EXPECT_FALSE(IntegerExtensions::InRange(-1, 10, 0));
}

TEST(IntegerExtensions, ModIsNonNegativeForPositiveModulus) {
    // The C++ remainder of -1 by 5 is -1; adding the modulus once gives 4.
    EXPECT_EQ(IntegerExtensions::Mod(-1, 5), 4);
    EXPECT_EQ(IntegerExtensions::Mod(-5, 5), 0);
    EXPECT_EQ(IntegerExtensions::Mod(7, 5), 2);
    EXPECT_EQ(IntegerExtensions::Mod(-6, 5), 4);
    // 2147483648 leaves 3 when divided by 5, so the remainder is -3 and the result is 2.
    EXPECT_EQ(IntegerExtensions::Mod(INT_MIN, 5), 2);
}

TEST(IntegerExtensions, ModEdgeModuli) {
    EXPECT_THROW(IntegerExtensions::Mod(3, 0), ArgumentOutOfRangeException);
    // The quotient 2147483648 does not fit in an int, so the plain % operator is undefined for
    // this pair; the helper must reach 0 without it.
    EXPECT_EQ(IntegerExtensions::Mod(INT_MIN, -1), 0);
    // A negative modulus keeps the rule as stated: a negative remainder gets m added.
    EXPECT_EQ(IntegerExtensions::Mod(-5, -3), -5);
    // The remainder of 5 by -3 is 2, which is not negative, so nothing is added.
    EXPECT_EQ(IntegerExtensions::Mod(5, -3), 2);
}

TEST(IntegerExtensions, DigitCountLeavesOutTheSign) {
    EXPECT_EQ(IntegerExtensions::DigitCount(0), 1);
    EXPECT_EQ(IntegerExtensions::DigitCount(7), 1);
    EXPECT_EQ(IntegerExtensions::DigitCount(-123), 3);
    EXPECT_EQ(IntegerExtensions::DigitCount(1'000'000), 7);
    EXPECT_EQ(IntegerExtensions::DigitCount(INT_MAX), 10);
    // The smallest int has no positive counterpart in int, so its ten digits cannot be counted by
    // negating it first.
    EXPECT_EQ(IntegerExtensions::DigitCount(INT_MIN), 10);
}

TEST(IntegerExtensions, DigitCountMeasuresTheCulturesNegativeText) {
    NumberCulture culture;
    // A sign of two characters shows that the count comes from the text's length, with one
    // character taken off for any negative number.
    culture.negativeSign = "--";
    NumberCulture::SetCurrent(culture);
    const int count = IntegerExtensions::DigitCount(-123);
    // The current culture is shared state, so it is put back before the check and later tests do
    // not format numbers with the odd sign.
    NumberCulture::SetCurrent(NumberCulture::Invariant());
    EXPECT_EQ(count, 4) << "the text -- 123 is five characters long, less one";
}

TEST(IntegerExtensions, ParityIncludesNegativeValues) {
    EXPECT_TRUE(IntegerExtensions::IsEven(0));
    EXPECT_TRUE(IntegerExtensions::IsEven(-4));
    // The remainder of -3 by 2 is -1, so a parity test that looks for 1 would miss negative odd
    // numbers.
    EXPECT_TRUE(IntegerExtensions::IsOdd(-3));
    EXPECT_TRUE(IntegerExtensions::IsEven(INT_MIN));
    EXPECT_TRUE(IntegerExtensions::IsOdd(INT_MAX));
    EXPECT_FALSE(IntegerExtensions::IsOdd(10));
}

TEST(IntegerExtensions, ToFloatRoundsToSinglePrecision) {
    EXPECT_EQ(IntegerExtensions::ToFloat(-5), -5.0f);
    EXPECT_EQ(IntegerExtensions::ToFloat(16'777'217), 16'777'216.0f);
}

// Expected values from single-precision products worked out outside the code.
TEST(IntegerExtensions, ApplyPercentageRoundsTheSinglePrecisionProductHalfToEven) {
    // Exact halves go to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4.
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(50, 3), 2);    // 1.5
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(5, 50), 2);    // 2.5
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(7, 50), 4);    // 3.5
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(-5, 50), -2);  // -2.5
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(50, 5), 2);    // 2.4999998: 0.01 is not exact
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(1000, 33), 330);
    // The exact product is 12345678.9, which would round up to 12345679; the single-precision
    // product ends at 12345678 instead.
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(123'456'789, 10), 12'345'678);
}

TEST(IntegerExtensions, ApplyPercentageBeyondTheIntRangeGivesItsNearestEnd) {
    // The largest int becomes 2147483648 as a float, one more than an int can hold, so the result
    // has to be limited before it is converted back.
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(INT_MAX, 100), INT_MAX) << "the float product is 2^31";
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(INT_MAX, 200), INT_MAX);
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(INT_MIN, 200), INT_MIN);
    // -2147483648 is exact as a float and fits in an int, so no limiting is needed in this case.
    EXPECT_EQ(IntegerExtensions::ApplyPercentage(INT_MIN, 100), INT_MIN);
}

TEST(IntegerExtensions, GetDigitReadsOnePosition) {
    EXPECT_EQ(IntegerExtensions::GetDigit(1234, 0), 4);
    EXPECT_EQ(IntegerExtensions::GetDigit(1234, 3), 1);
    EXPECT_EQ(IntegerExtensions::GetDigit(1234, 4), 0);
    // The digit keeps the sign of the number: -1234 / 10 = -123, and its remainder by 10 is -3.
    EXPECT_EQ(IntegerExtensions::GetDigit(-1234, 1), -3);
    EXPECT_EQ(IntegerExtensions::GetDigit(INT_MAX, 9), 2);
    EXPECT_EQ(IntegerExtensions::GetDigit(INT_MIN, 9), -2);
    // The largest int has ten digits, at positions 0 to 9. Any higher position gives 0, and for
    // position 1000 the helper cannot rely on a power of ten held in an int.
    EXPECT_EQ(IntegerExtensions::GetDigit(INT_MAX, 10), 0);
    EXPECT_EQ(IntegerExtensions::GetDigit(INT_MAX, 1000), 0);
}

TEST(IntegerExtensions, GetDigitsReadsAWindow) {
    // Skipping one digit leaves 98765, and its last three digits are 765.
    EXPECT_EQ(IntegerExtensions::GetDigits(987654, 1, 3), 765);
    EXPECT_EQ(IntegerExtensions::GetDigits(987654, 0, 2), 54);
    EXPECT_EQ(IntegerExtensions::GetDigits(-987654, 2, 2), -76);
    EXPECT_EQ(IntegerExtensions::GetDigits(987654, 3, 0), 0);
    EXPECT_EQ(IntegerExtensions::GetDigits(INT_MAX, 0, 10), INT_MAX);
    // A window wider than the digits left gives all of them: dropping the last digit of
    // -2147483648 leaves -214748364.
    EXPECT_EQ(IntegerExtensions::GetDigits(INT_MIN, 1, 12), -214'748'364);
    EXPECT_EQ(IntegerExtensions::GetDigits(INT_MAX, 10, 3), 0);
}

TEST(IntegerExtensions, NegativeDigitPositionsAndCountsAreArgumentErrors) {
    EXPECT_THROW(IntegerExtensions::GetDigit(5, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::GetDigits(5, -1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::GetDigits(5, 0, -1), ArgumentOutOfRangeException);
}

// One row of the prime table. The name must be unique and made of letters and digits, since the
// test name is built from it.
struct PrimeCase {
    const char* name;
    int value;
    bool prime;
};

class IsPrimeCases : public ::testing::TestWithParam<PrimeCase> {};

TEST_P(IsPrimeCases, MatchesTheKnownAnswer) {
    EXPECT_EQ(IntegerExtensions::IsPrime(GetParam().value), GetParam().prime);
}

// Known answers from an independent primality test.
INSTANTIATE_TEST_SUITE_P(
    Values, IsPrimeCases,
    testing::Values(PrimeCase{"Two", 2, true}, PrimeCase{"Three", 3, true}, PrimeCase{"One", 1, false},
                    PrimeCase{"Zero", 0, false}, PrimeCase{"NegativeSeven", -7, false},
                    PrimeCase{"Smallest", INT_MIN, false}, PrimeCase{"TwentyFive", 25, false},
                    PrimeCase{"FortyNine", 49, false}, PrimeCase{"SquareOf6kPlus1", 46'309 * 46'309, false},
                    PrimeCase{"SquareOfTheLargestTrialDivisor", 46'337 * 46'337, false},
                    PrimeCase{"LargestInt", INT_MAX, true},
                    PrimeCase{"LargestIntLessOne", INT_MAX - 1, false},
                    PrimeCase{"LargestIntLessTwo", INT_MAX - 2, false},
                    PrimeCase{"LargestPrimeBelowTheLargest", 2'147'483'629, true},
                    PrimeCase{"PrimeNearTheSquareRootOfTheLargest", 46'349, true}),
    [](const testing::TestParamInfo<PrimeCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(IntegerExtensions, IsPrimeAgreesWithASieveBelowOneHundredThousand) {
    constexpr int Limit = 100'000;
    std::vector<bool> composite(Limit, false);
    // Crossing out starts at p * p, because smaller multiples of p have a smaller prime factor and
    // are already marked. The outer loop may stop at 316, since 317 * 317 = 100489 lies past the
    // limit.
    for (int p = 2; p * p < Limit; ++p)
        if (!composite[p])
            for (int multiple = p * p; multiple < Limit; multiple += p) composite[multiple] = true;
    // ASSERT stops at the first disagreement, and the printed n says which number it was.
    for (int n = 2; n < Limit; ++n) ASSERT_EQ(IntegerExtensions::IsPrime(n), !composite[n]) << n;
}

TEST(IntegerExtensions, NextPrime) {
    // The search starts after the given number, so a prime does not return itself.
    EXPECT_EQ(IntegerExtensions::NextPrime(2), 3);
    EXPECT_EQ(IntegerExtensions::NextPrime(3), 5);
    EXPECT_EQ(IntegerExtensions::NextPrime(13), 17);
    // Everything below 2 leads to 2, the first prime.
    EXPECT_EQ(IntegerExtensions::NextPrime(-5), 2);
    EXPECT_EQ(IntegerExtensions::NextPrime(INT_MIN), 2);
    EXPECT_EQ(IntegerExtensions::NextPrime(1'000'000), 1'000'003);
    EXPECT_EQ(IntegerExtensions::NextPrime(2'147'483'000), 2'147'483'029);
}

TEST(IntegerExtensions, NextPrimeNearTheLargestIntSearchesBelow2To31LessTwo) {
    // The input is itself the last prime the search can reach, and -1 stands for "none found".
    EXPECT_EQ(IntegerExtensions::NextPrime(2'147'483'628), 2'147'483'629);
    // 2^31 - 1 is prime but lies past the window's end, so nothing is found.
    EXPECT_EQ(IntegerExtensions::NextPrime(2'147'483'629), -1);
    EXPECT_EQ(IntegerExtensions::NextPrime(INT_MAX - 1), -1);
    EXPECT_EQ(IntegerExtensions::NextPrime(INT_MAX), -1);
}

TEST(IntegerExtensions, PreviousPrime) {
    EXPECT_EQ(IntegerExtensions::PreviousPrime(3), 2);
    EXPECT_EQ(IntegerExtensions::PreviousPrime(4), 3);
    EXPECT_EQ(IntegerExtensions::PreviousPrime(5), 3);
    EXPECT_EQ(IntegerExtensions::PreviousPrime(7), 5);
    EXPECT_EQ(IntegerExtensions::PreviousPrime(8), 7);
    // No prime lies below 2, so the answer is -1, as it is for negative input.
    EXPECT_EQ(IntegerExtensions::PreviousPrime(2), -1);
    EXPECT_EQ(IntegerExtensions::PreviousPrime(INT_MIN), -1);
    EXPECT_EQ(IntegerExtensions::PreviousPrime(1'000'000), 999'983);
    // The largest int is prime, but the result must lie strictly below the input.
    EXPECT_EQ(IntegerExtensions::PreviousPrime(INT_MAX), 2'147'483'629);
}

TEST(IntegerExtensions, GetPrimeFactorsAscendWithRepetition) {
    using Factors = std::vector<int>;
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(9), (Factors{3, 3}));
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(75), (Factors{3, 5, 5}));
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(97), (Factors{97}));
    // 1 has no prime factors, so its list is empty and no error is raised.
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(1), (Factors{}));
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(2), (Factors{2}));
    // With parentheses this builds thirty items of value 2; braces would make a list of the two
    // numbers 30 and 2.
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(1 << 30), Factors(30, 2));
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(600'851'475), (Factors{3, 3, 5, 5, 7, 7, 54'499}));
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(INT_MAX - 1), (Factors{2, 3, 3, 7, 11, 31, 151, 331}));
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(INT_MAX), (Factors{INT_MAX}));
    // 46337 lies just under the square root of the int range. A trial divisor of 46341 would
    // already have a square too large for an int, so the check for when to stop must not overflow
    // there.
    EXPECT_EQ(IntegerExtensions::GetPrimeFactors(46'337 * 46'337), (Factors{46'337, 46'337}));
}

TEST(IntegerExtensions, OnlyPositiveNumbersHavePrimeFactors) {
    EXPECT_THROW(IntegerExtensions::GetPrimeFactors(0), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::GetPrimeFactors(-12), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::GetPrimeFactors(INT_MIN), ArgumentOutOfRangeException);
}

TEST(IntegerExtensions, CyclicModIsATriangleWave) {
    std::vector<int> wave;
    // The period is twice the modulus. The numbers 0 to 10 cover one period for 5: up to the peak
    // at 5 and back to 0.
    for (int i = 0; i <= 10; ++i) wave.push_back(IntegerExtensions::CyclicMod(i, 5));
    EXPECT_EQ(wave, (std::vector<int>{0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0}));
}

// Lets operations with two and with three arguments share one table through a single function
// pointer type. Those with two arguments ignore b, and their rows set it to 0.
struct ModularCase {
    const char* name;
    int (*operation)(int, int, int);
    int i, a, b;
    int expected;
};

class ModularCases : public ::testing::TestWithParam<ModularCase> {};

// WrapTo wraps the distance from the lower bound: for -3 between -10 and -5 the distance is 7,
// which leaves 2 modulo 5, and -10 + 2 = -8. The upper bound is excluded, so 10 in 0 to 10 gives
// 0. CycleTo instead applies the wave to the number itself and then adds the lower bound: 6 with
// width 5 gives 4, and 5 + 4 = 9.
TEST_P(ModularCases, MatchesTheKnownAnswer) {
    const ModularCase& c = GetParam();
    EXPECT_EQ(c.operation(c.i, c.a, c.b), c.expected);
}

// Adapter that drops the unused third argument so the function fits the table; WrapTo and CycleTo
// fit without one.
int CyclicMod(int i, int m, int) {
    return IntegerExtensions::CyclicMod(i, m);
}
int FitToMultiple(int i, int multiple, int) {
    return IntegerExtensions::FitToMultiple(i, multiple);
}

// Known answers from the rules worked in exact arithmetic, then wrapped to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Values, ModularCases,
    testing::Values(
        ModularCase{"CyclicModOfMinusOne", CyclicMod, -1, 5, 0, 4},
        ModularCase{"CyclicModOfMinusSix", CyclicMod, -6, 5, 0, 1},
        ModularCase{"CyclicModByANegativeModulus", CyclicMod, 7, -5, 0, -7},
        ModularCase{"CyclicModOfTheSmallestByMinusOne", CyclicMod, INT_MIN, -1, 0, 0},
        ModularCase{"CyclicModOfTheLargestByTwo", CyclicMod, INT_MAX, 2, 0, 1},
        ModularCase{"CyclicModOfTheSmallestByTheLargest", CyclicMod, INT_MIN, INT_MAX, 0, 1},
        ModularCase{"CyclicModOfTheSmallestByItself", CyclicMod, INT_MIN, INT_MIN, 0, INT_MIN},
        ModularCase{"WrapToTheTopBound", IntegerExtensions::WrapTo, 10, 0, 10, 0},
        ModularCase{"WrapToBelowTheBottom", IntegerExtensions::WrapTo, -1, 0, 10, 9},
        ModularCase{"WrapToNegativeBounds", IntegerExtensions::WrapTo, -3, -10, -5, -8},
        ModularCase{"WrapToReversedBounds", IntegerExtensions::WrapTo, 15, 10, 0, 5},
        ModularCase{"WrapToTheWholeIntRange", IntegerExtensions::WrapTo, INT_MAX, INT_MIN, INT_MAX, INT_MIN},
        ModularCase{"WrapToOfTheSmallest", IntegerExtensions::WrapTo, INT_MIN, 0, 3, 1},
        ModularCase{"WrapToOfTheLargest", IntegerExtensions::WrapTo, INT_MAX, -5, 5, -3},
        ModularCase{"CycleToShiftsTheWave", IntegerExtensions::CycleTo, 6, 5, 10, 9},
        ModularCase{"CycleToOfZero", IntegerExtensions::CycleTo, 0, 5, 10, 5},
        ModularCase{"CycleToOfMinusOne", IntegerExtensions::CycleTo, -1, 5, 10, 9},
        ModularCase{"CycleToTheWholeIntRange", IntegerExtensions::CycleTo, INT_MIN, INT_MIN, INT_MAX, -1},
        ModularCase{"FitToMultipleTowardsZero", FitToMultiple, -17, 5, 0, -15},
        ModularCase{"FitToANegativeMultiple", FitToMultiple, 17, -5, 0, 15},
        ModularCase{"FitTheSmallestToMinusOne", FitToMultiple, INT_MIN, -1, 0, INT_MIN},
        ModularCase{"FitTheSmallestToThree", FitToMultiple, INT_MIN, 3, 0, -2'147'483'646}),
    [](const testing::TestParamInfo<ModularCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(IntegerExtensions, AZeroModulusMultipleOrWidthIsAnArgumentError) {
    EXPECT_THROW(IntegerExtensions::CyclicMod(3, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::FitToMultiple(3, 0), ArgumentOutOfRangeException);
    // Equal bounds make a width of 0, which would be a division by zero.
    EXPECT_THROW(IntegerExtensions::WrapTo(3, 4, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::CycleTo(3, -2, -2), ArgumentOutOfRangeException);
}

struct TextCase {
    const char* name;
    int value;
    const char* expected;
};

class RomanNumeralCases : public ::testing::TestWithParam<TextCase> {};

// Values from 4000 on put the thousands in parentheses: 4001 is (IV) followed by I. Each further
// factor of a thousand adds a pair, so the largest int splits into 2147 in double parentheses, 483
// in single ones and a plain 647.
TEST_P(RomanNumeralCases, MatchesTheKnownAnswer) {
    EXPECT_EQ(IntegerExtensions::ToRomanNumeral(GetParam().value), GetParam().expected);
}

// Known answers from a separate implementation of the numeral rules.
INSTANTIATE_TEST_SUITE_P(
    Values, RomanNumeralCases,
    testing::Values(TextCase{"Zero", 0, "Z"}, TextCase{"MinusFour", -4, "-IV"},
                    TextCase{"Year", 1994, "MCMXCIV"}, TextCase{"LargestPlain", 3999, "MMMCMXCIX"},
                    TextCase{"FourThousand", 4000, "(IV)"}, TextCase{"FourThousandAndOne", 4001, "(IV)I"},
                    TextCase{"OneMillion", 1'000'000, "(M)"},
                    TextCase{"LargestSingleParentheses", 3'999'999, "(MMMCMXCIX)CMXCIX"},
                    TextCase{"FourMillion", 4'000'000, "((IV))"}, TextCase{"FiveMillion", 5'000'000, "((V))"},
                    TextCase{"LargestInt", INT_MAX, "((MMCXLVII))(CDLXXXIII)DCXLVII"},
                    TextCase{"SmallestIntPlusOne", INT_MIN + 1, "-((MMCXLVII))(CDLXXXIII)DCXLVII"}),
    [](const testing::TestParamInfo<TextCase>& caseInfo) { return std::string(caseInfo.param.name); });

// One row serves both directions: the value is written as text, and the text is read back as the
// value.
struct BaseCase {
    const char* name;
    int value;
    int radix;
    const char* text;
};

class BaseCases : public ::testing::TestWithParam<BaseCase> {};

// The digits after 9 are capital letters, so 255 in base 16 is 15 * 16 + 15, written FF, and 35 in
// base 36 is Z. A negative value gets a minus sign before the digits of its magnitude.
TEST_P(BaseCases, ToBaseWritesTheKnownDigits) {
    EXPECT_EQ(IntegerExtensions::ToBase(GetParam().value, GetParam().radix), GetParam().text);
}

TEST_P(BaseCases, ToBase10ReadsThemBack) {
    EXPECT_EQ(MathUtil::ToBase10(std::string_view(GetParam().text), GetParam().radix), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BaseCases,
    testing::Values(BaseCase{"Hex", 255, 16, "FF"}, BaseCase{"NegativeBinary", -5, 2, "-101"},
                    BaseCase{"Zero", 0, 7, "0"}, BaseCase{"LastDigit", 35, 36, "Z"},
                    BaseCase{"LargestInBase36", INT_MAX, 36, "ZIK0ZJ"},
                    BaseCase{"SmallestPlusOneInBinary", INT_MIN + 1, 2, "-1111111111111111111111111111111"}),
    [](const testing::TestParamInfo<BaseCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(IntegerExtensions, ToBaseRefusesARadixOutsideTwoTo36) {
    for (int radix : {1, 37, 0, -16}) {
        // Caught by hand and not with EXPECT_THROW, because the message is checked too.
        try {
            IntegerExtensions::ToBase(1, radix);
            // Reached only if nothing was thrown, so a radix that is wrongly accepted fails the
            // test.
            ADD_FAILURE() << radix;
        } catch (const ArgumentException& error) {
            EXPECT_STREQ(error.what(), "The specified radix must be between 2 and 36");
        }
    }
}

TEST(IntegerExtensions, TheSmallestIntIsAnArgumentErrorForNumerals) {
    // Its magnitude, 2147483648, does not fit in an int, so numerals and bases refuse this value.
    // One above it is accepted, as the tables show.
    EXPECT_THROW(IntegerExtensions::ToRomanNumeral(INT_MIN), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::ToBase(INT_MIN, 10), ArgumentOutOfRangeException);
    EXPECT_THROW(IntegerExtensions::ToBase(INT_MIN, 2), ArgumentOutOfRangeException);
}

TEST(IntegerExtensions, ToBaseAndBackIsTheIdentity) {
    // A fixed seed makes the 2000 cases the same on every run, so a failure can be repeated.
    Random random(99);
    for (int n = 0; n < 2000; ++n) {
        // Turning all 32 bits into an int gives negative and positive values alike.
        const int value = static_cast<int>(random.NextUInt32());
        // ToBase refuses this value, so a round trip is not possible for it.
        if (value == INT_MIN) continue;
        // The upper bound has to be exclusive: the radixes wanted are 2 to 36, and ToBase throws
        // for 37.
        const int radix = random.Range(2, 37);
        ASSERT_EQ(MathUtil::ToBase10(IntegerExtensions::ToBase(value, radix), radix), value)
            << value << " in radix " << radix;
    }
}

}  // namespace
}  // namespace utility
