#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "utility/Exceptions.h"
#include "utility/IntegerExtensions.h"
#include "utility/MathUtil.h"

namespace utility {
namespace {

TEST(MathUtil, BoundedSinSwingsBetweenTheBounds) {
    const float halfPi = std::numbers::pi_v<float> / 2;
    EXPECT_EQ(MathUtil::BoundedSin(2, 4, 0), 3.0f);
    EXPECT_EQ(MathUtil::BoundedSin(2, 4, halfPi), 4.0f);
    EXPECT_EQ(MathUtil::BoundedSin(2, 4, -halfPi), 2.0f);
}

TEST(MathUtil, RoundHalfToEven) {
    EXPECT_EQ(MathUtil::RoundHalfToEven(1.5), 2.0);
    EXPECT_EQ(MathUtil::RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(MathUtil::RoundHalfToEven(-2.5), -2.0);
    EXPECT_EQ(MathUtil::RoundHalfToEven(-3.5), -4.0);
    EXPECT_EQ(MathUtil::RoundHalfToEven(2.4999999), 2.0);
    EXPECT_EQ(MathUtil::RoundHalfToEven(2.5000001), 3.0);
    EXPECT_EQ(MathUtil::RoundHalfToEven(0.49999999999999994), 0.0);
    EXPECT_EQ(MathUtil::RoundHalfToEven(4503599627370497.0), 4503599627370497.0);
    EXPECT_TRUE(std::isnan(MathUtil::RoundHalfToEven(std::nan(""))));
}

TEST(MathUtil, RoundHalfAwayFromZero) {
    EXPECT_EQ(MathUtil::RoundHalfAwayFromZero(1.5), 2.0);
    EXPECT_EQ(MathUtil::RoundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(MathUtil::RoundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(MathUtil::RoundHalfAwayFromZero(0.49999999999999994), 0.0);
}

// Known answers from an independent prime-counting library.
TEST(MathUtil, NthPrimeCountsTwoAsTheFirst) {
    EXPECT_EQ(MathUtil::NthPrime(1), 2);
    EXPECT_EQ(MathUtil::NthPrime(2), 3);
    EXPECT_EQ(MathUtil::NthPrime(3), 5);
    EXPECT_EQ(MathUtil::NthPrime(1000), 7919);
    EXPECT_EQ(MathUtil::NthPrime(10'000), 104'729);
    EXPECT_EQ(MathUtil::NthPrime(200'000), 2'750'159);
    EXPECT_EQ(MathUtil::NthPrime(0), 2);
    EXPECT_EQ(MathUtil::NthPrime(-4), 2);
}

TEST(MathUtil, NthPrimeStartsFromTheTableEntryBelowIt) {
    EXPECT_EQ(MathUtil::NthPrime(200'001), 2'750'161) << "the table start itself";
    EXPECT_EQ(MathUtil::NthPrime(200'002), 2'750'171);
    EXPECT_EQ(MathUtil::NthPrime(400'001), 5'800'139);
    EXPECT_EQ(MathUtil::NthPrime(105'000'001), 2'145'390'539);
    EXPECT_EQ(MathUtil::NthPrime(105'000'002), 2'145'390'547);
}

TEST(MathUtil, NthPrimePastThePrimesBelow2To31LessTwoIsMinusOne) {
    EXPECT_EQ(MathUtil::NthPrime(105'097'565), -1) << "2^31 - 1 itself is past the search";
    EXPECT_EQ(MathUtil::NthPrime(INT32_MAX), -1);
}

TEST(MathUtil, PrimeTableEntriesAreTheKnownPrimes) {
    ASSERT_EQ(MathUtil::primeListEvery200000.size(), 526u);
    EXPECT_EQ(MathUtil::primeListEvery200000[0], 2);
    EXPECT_EQ(MathUtil::primeListEvery200000[1], 2'750'161);
    EXPECT_EQ(MathUtil::primeListEvery200000[2], 5'800'139);
    EXPECT_EQ(MathUtil::primeListEvery200000[525], 2'145'390'539);
    for (std::size_t k = 0; k < MathUtil::primeListEvery200000.size(); ++k) {
        ASSERT_TRUE(MathUtil::IsPrime(MathUtil::primeListEvery200000[k])) << k;
        if (k > 0) {
            ASSERT_LT(MathUtil::primeListEvery200000[k - 1], MathUtil::primeListEvery200000[k]) << k;
        }
    }
}

TEST(MathUtil, IsPrimeIsTheIntegerTest) {
    for (int n : {-3, 0, 1, 2, 9, 97, 2'147'483'629, INT32_MAX})
        EXPECT_EQ(MathUtil::IsPrime(n), IntegerExtensions::IsPrime(n)) << n;
}

TEST(MathUtil, ToBase10WrapsAndReadsEitherCase) {
    EXPECT_EQ(MathUtil::ToBase10("ff", 16), 255);
    EXPECT_EQ(MathUtil::ToBase10("zz", 36), 1295);
    EXPECT_EQ(MathUtil::ToBase10("9", 2), 9) << "a digit is not compared with the radix";
    EXPECT_EQ(MathUtil::ToBase10("1a", 10), 20);
    EXPECT_EQ(MathUtil::ToBase10("80000000", 16), INT32_MIN);
    EXPECT_EQ(MathUtil::ToBase10("-80000000", 16), INT32_MIN);
    EXPECT_EQ(MathUtil::ToBase10("100000000", 16), 0);
    EXPECT_EQ(MathUtil::ToBase10("-", 10), 0);
}

TEST(MathUtil, ToBase10OfANullOrEmptyTextIsZero) {
    EXPECT_EQ(MathUtil::ToBase10(std::nullopt, 10), 0);
    EXPECT_EQ(MathUtil::ToBase10("", 10), 0);
}

TEST(MathUtil, ToBase10RefusesBadRadixesAndCharacters) {
    try {
        MathUtil::ToBase10("1", 37);
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "The radix must be >= 2 and <= 36");
    }
    for (const char* bad : {"1-0", "1 0", "+1", "é", "1.5"}) {
        try {
            MathUtil::ToBase10(bad, 10);
            ADD_FAILURE() << bad;
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "number");
            EXPECT_STREQ(error.what(),
                         "Invalid character in the arbitrary numeral system number (Parameter 'number')");
        }
    }
}

// Single-precision results worked out outside the code.
TEST(MathUtil, BoundedCosSwingsBetweenTheBounds) {
    const float pi = std::numbers::pi_v<float>;
    EXPECT_EQ(MathUtil::BoundedCos(2, 4, 0), 4.0f);
    EXPECT_EQ(MathUtil::BoundedCos(2, 4, pi), 2.0f);
    EXPECT_EQ(MathUtil::BoundedCos(2, 4, pi / 2), 3.0f);
    EXPECT_EQ(MathUtil::BoundedCos(-1, 1, 1.0f), 0.5403022766113281f);
}

TEST(MathUtil, RemapDoesNotClamp) {
    EXPECT_EQ(MathUtil::Remap(0, 10, 0, 100, 2.5f), 25.0f);
    EXPECT_EQ(MathUtil::Remap(0, 10, 0, 100, 25.0f), 250.0f);
    EXPECT_EQ(MathUtil::Remap(0, 3, 0, 1, 1.0f), 0.3333333432674408f);
    EXPECT_EQ(MathUtil::Remap(10, 20, -1, 1, 17.0f), 0.3999999761581421f);
}

TEST(MathUtil, ProbabilityOrClampsBothChances) {
    EXPECT_EQ(MathUtil::ProbabilityOr(0.5f, 0.5f), 0.75f);
    EXPECT_EQ(MathUtil::ProbabilityOr(2.0f, 0.3f), 1.0f);
    EXPECT_EQ(MathUtil::ProbabilityOr(-1.0f, 0.25f), 0.25f);
    EXPECT_EQ(MathUtil::ProbabilityOr(0.25f, 7.0f), 1.0f);
}

TEST(MathUtil, GCDOfTheMagnitudes) {
    EXPECT_EQ(MathUtil::GCD(12, -18), 6);
    EXPECT_EQ(MathUtil::GCD(-12, -18), 6);
    EXPECT_EQ(MathUtil::GCD(0, 0), 0);
    EXPECT_EQ(MathUtil::GCD(0, -7), 7);
    EXPECT_EQ(MathUtil::GCD(9, 0), 9);
    EXPECT_EQ(MathUtil::GCD(INT32_MAX, INT32_MAX - 1), 1);
    EXPECT_EQ(MathUtil::GCD(1 << 30, INT32_MAX - 1), 2);
    EXPECT_EQ(MathUtil::GCD(-INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST(MathUtil, GCDWithTheSmallestIntIsAnArgumentError) {
    EXPECT_THROW(MathUtil::GCD(INT32_MIN, 6), ArgumentOutOfRangeException);
    EXPECT_THROW(MathUtil::GCD(0, INT32_MIN), ArgumentOutOfRangeException);
    EXPECT_THROW(MathUtil::LCM(INT32_MIN, 2), ArgumentOutOfRangeException);
}

TEST(MathUtil, LCMWrapsIn32Bits) {
    EXPECT_EQ(MathUtil::LCM(4, 6), 12);
    EXPECT_EQ(MathUtil::LCM(-4, 6), -12);
    EXPECT_EQ(MathUtil::LCM(0, 5), 0);
    EXPECT_EQ(MathUtil::LCM(46'341, 46'340), 2'147'441'940);
    EXPECT_EQ(MathUtil::LCM(65'536, 65'537), 65'536) << "2^32 + 2^16 wraps";
    EXPECT_EQ(MathUtil::LCM(INT32_MAX, INT32_MAX - 1), -2'147'483'646);
}

TEST(MathUtil, LCMOfTwoZerosIsAnArgumentError) {
    EXPECT_THROW(MathUtil::LCM(0, 0), ArgumentException);
}

TEST(MathUtil, NthFibonacciIsExactUpTo45) {
    std::int64_t previous = 0;
    std::int64_t current = 1;  // the exact sequence, by addition
    for (int n = 0; n <= 45; ++n) {
        ASSERT_EQ(MathUtil::NthFibonacci(n), current) << n;
        const std::int64_t next = previous + current;
        previous = current;
        current = next;
    }
    EXPECT_EQ(MathUtil::NthFibonacci(10), 89);
    EXPECT_EQ(MathUtil::NthFibonacci(45), 1'836'311'903);
}

TEST(MathUtil, NthFibonacciBelowZeroFollowsTheFormula) {
    EXPECT_EQ(MathUtil::NthFibonacci(-1), 0);
    EXPECT_EQ(MathUtil::NthFibonacci(-2), 1);
    EXPECT_EQ(MathUtil::NthFibonacci(-3), -1);
    EXPECT_EQ(MathUtil::NthFibonacci(-4), 2);
}

TEST(MathUtil, NthFibonacciPastTheIntRangeIsAnArgumentError) {
    EXPECT_THROW(MathUtil::NthFibonacci(46), ArgumentOutOfRangeException);
    EXPECT_THROW(MathUtil::NthFibonacci(INT32_MAX), ArgumentOutOfRangeException);
    EXPECT_THROW(MathUtil::NthFibonacci(-100), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace utility
