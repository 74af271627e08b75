/*
 * Checks the random helpers by comparing them with a private generator started from the same seed.
 * Equal seeds give equal draws, so a test can work out the expected answer from its own copy, as
 * long as the helper takes exactly as many draws as the copy does. The fixture reseeds the shared
 * generator around each test, which also makes the statistical tests see the same samples on every
 * run. Those tests compare averages and shares with the values the distribution predicts.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/Random.h"
#include "utility/RandomUtil.h"

namespace utility {
namespace {

class RandomUtilTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SeedShared(Random::DefaultSeed); }
    // Seeding again afterwards matters because the shared generator outlives the test:
    // SeedReplacesTheSharedGenerator, for one, leaves it on another seed that later suites in the
    // same program would inherit.
    void TearDown() override { Random::SeedShared(Random::DefaultSeed); }
};

TEST_F(RandomUtilTest, NextInRangePicksAtOneDraw) {
    const std::vector<int> amounts = {10, 20, 30};
    Random replay(Random::DefaultSeed);
    // The replay is bounded by 3, the size of amounts, and carries on into the pick from names. A
    // helper that took two draws for one pick would leave the replay out of step there.
    EXPECT_EQ(RandomUtil::NextInRange(amounts), amounts[static_cast<std::size_t>(replay.Next(3))]);
    const std::array<const char*, 2> names = {"a", "b"};
    EXPECT_EQ(RandomUtil::NextInRange(names), names[static_cast<std::size_t>(replay.Next(2))]);
}

TEST_F(RandomUtilTest, NextInRangeOfAnEmptyArrayIsAnIndexError) {
    EXPECT_THROW(RandomUtil::NextInRange(std::vector<int>{}), IndexOutOfRangeException);
}

TEST_F(RandomUtilTest, ChanceComparesOneNarrowedDrawStrictly) {
    Random replay(Random::DefaultSeed);
    // The double is narrowed to float before the comparison, so this test must narrow its own draw
    // in the same way to land exactly on the boundary.
    const float draw = static_cast<float>(replay.NextDouble());
    EXPECT_EQ(RandomUtil::Chance(draw), false);  // strictly less
    // Rewinds the shared generator so that the second call sees the same draw. nextafter gives the
    // next float above it, the smallest chance that must still succeed.
    Random::SeedShared(Random::DefaultSeed);
    EXPECT_EQ(RandomUtil::Chance(std::nextafter(draw, 1.0f)), true);
}

TEST_F(RandomUtilTest, ChanceBounds) {
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(RandomUtil::Chance(0.0f));
        EXPECT_FALSE(RandomUtil::Chance(-1.0f));
        // A double just under 1 can round up to 1.0f when narrowed and would then fail a strict
        // comparison with 1, whereas 1.5 lies clearly above it.
        EXPECT_TRUE(RandomUtil::Chance(1.5f));
    }
}

TEST_F(RandomUtilTest, SeedReplacesTheSharedGenerator) {
    RandomUtil::Seed(-42);
    // The conversion to unsigned wraps modulo 2^32, so -42 becomes the seed 4294967254.
    Random replay(static_cast<std::uint32_t>(-42));
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Random::Shared().NextUInt32(), replay.NextUInt32());
}

TEST_F(RandomUtilTest, NextBooleanAndNextSignReadTheParityOfOneDraw) {
    Random replay(Random::DefaultSeed);
    for (int n = 0; n < 64; ++n) {
        const bool odd = (replay.Next() & 1) != 0;
        ASSERT_EQ(RandomUtil::NextBoolean(), odd);
    }
    // Continues with the same replay, so it also proves that the 64 calls of NextBoolean took
    // exactly 64 draws.
    for (int n = 0; n < 64; ++n) {
        const bool odd = (replay.Next() & 1) != 0;
        ASSERT_EQ(RandomUtil::NextSign(), odd ? 1.0f : -1.0f);
    }
}

// Hands out the draws a test needs.
struct ScriptedDraws {
    std::vector<double> draws;
    std::size_t next = 0;
    // at() throws std::out_of_range when the script runs out, so a helper that draws too often
    // fails instead of reading past the end. Afterwards next holds the number of draws taken.
    double NextDouble() { return draws.at(next++); }
};

TEST_F(RandomUtilTest, NextGaussianDrawsAgainInsteadOfTakingTheLogarithmOfZero) {
    // The leading 0.0 must be rejected. The first 0.25 then gives the radius and the second the
    // angle, a quarter turn whose sine is 1: 10 + 2 x 1.66511 = 13.33022.
    ScriptedDraws generator{{0.0, 0.25, 0.25}};
    // sqrt(-2 ln 0.25) x sin(pi / 2), worked out outside the code.
    EXPECT_EQ(RandomUtil::NextGaussian(generator, 10.0f, 2.0f), 13.330218315124512f);
    // One rejected draw and two used ones.
    EXPECT_EQ(generator.next, 3u);
}

TEST_F(RandomUtilTest, NextGaussianIsFiniteAndNormal) {
    constexpr int Count = 20'000;
    double sum = 0;
    double squares = 0;
    for (int n = 0; n < Count; ++n) {
        const float value = RandomUtil::NextGaussian(5.0f, 2.0f);
        ASSERT_TRUE(std::isfinite(value));
        sum += value;
        // Deviations are measured from the requested mean of 5, not from the sample's own mean, so
        // a shifted mean would also show up here.
        squares += (value - 5.0) * (value - 5.0);
    }
    // The standard error of this mean is 2 / sqrt(20000), about 0.014, so the tolerance is some
    // three and a half times that.
    EXPECT_NEAR(sum / Count, 5.0, 0.05);
    EXPECT_NEAR(std::sqrt(squares / Count), 2.0, 0.05);
}

TEST_F(RandomUtilTest, NextGaussianRangedPutsTwoDeviationsAtTheBounds) {
    constexpr int Count = 20'000;
    int inside = 0;
    for (int n = 0; n < Count; ++n) {
        // The bounds are passed high end first, and the result is not clamped: with two deviations
        // at each bound, about 4.5% of the values fall outside.
        const float value = RandomUtil::NextGaussianRanged(10.0f, -10.0f);
        if (value >= -10.0f && value <= 10.0f) ++inside;
    }
    EXPECT_NEAR(static_cast<double>(inside) / Count, 0.9545, 0.01);
}

TEST_F(RandomUtilTest, NextTriangularStaysInItsRangeAroundTheMode) {
    constexpr int Count = 20'000;
    double sum = 0;
    int belowMode = 0;
    for (int n = 0; n < Count; ++n) {
        const float value = RandomUtil::NextTriangular(0.0f, 10.0f, 2.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 10.0f);
        sum += value;
        if (value < 2.0f) ++belowMode;
    }
    EXPECT_NEAR(sum / Count, 4.0, 0.05) << "the mean of a triangle is (min + max + mode) / 3";
    // The share below the mode is (mode - min) / (max - min), here 2 / 10.
    EXPECT_NEAR(static_cast<double>(belowMode) / Count, 0.2, 0.01);
}

TEST_F(RandomUtilTest, NextPrimePicksEveryPrimeBelowMaxUniformly) {
    std::map<int, int> counts;
    for (int n = 0; n < 8000; ++n) ++counts[RandomUtil::NextPrime(12)];
    // Checked before the loop below, because counts[prime] would insert a zero entry for a prime
    // that was not drawn and so change the size.
    ASSERT_EQ(counts.size(), 5u);
    // 8000 draws over five primes give 1600 each.
    for (int prime : {2, 3, 5, 7, 11}) EXPECT_NEAR(counts[prime], 1600, 160) << prime;
}

TEST_F(RandomUtilTest, NextPrimeAlwaysHasTwo) {
    EXPECT_EQ(RandomUtil::NextPrime(2), 2);
    EXPECT_EQ(RandomUtil::NextPrime(-100), 2);
    // The upper bound is otherwise exclusive, as the last case shows with 13 from 13 up to 14, yet
    // 2 is returned here although it is not below 2.
    EXPECT_EQ(RandomUtil::NextPrime(0, 2), 2);
    EXPECT_EQ(RandomUtil::NextPrime(13, 14), 13);
}

TEST_F(RandomUtilTest, NextPrimeInARangeWithoutPrimesIsAnArgumentError) {
    EXPECT_THROW(RandomUtil::NextPrime(14, 17), ArgumentOutOfRangeException);
    // 5 is prime, but the range from 5 up to 5 is empty. Reversed bounds, as in the next case, are
    // refused rather than swapped.
    EXPECT_THROW(RandomUtil::NextPrime(5, 5), ArgumentOutOfRangeException);
    EXPECT_THROW(RandomUtil::NextPrime(20, 10), ArgumentOutOfRangeException);
}

TEST_F(RandomUtilTest, NextPrimeInAWideRangeIsUniformOverItsPrimes) {
    // The primes from 1,000,000 to 1,010,000: 1,000,003 is the first and 1,009,999 the last.
    std::map<int, int> halves;
    for (int n = 0; n < 4000; ++n) {
        const int prime = RandomUtil::NextPrime(1'000'000, 1'010'000);
        ASSERT_TRUE(RandomUtil::IsPrime(prime)) << prime;
        ASSERT_GE(prime, 1'000'003);
        ASSERT_LE(prime, 1'009'999);
        ++halves[prime < 1'005'000 ? 0 : 1];
    }
    // Random spread alone is about 32 either way, so 200 also leaves room for halves that do not
    // hold exactly the same number of primes.
    EXPECT_NEAR(halves[0], 2000, 200);
}

TEST_F(RandomUtilTest, NextPrimeNearTheLargestInt) {
    for (int n = 0; n < 20; ++n) {
        // INT_MAX is 2^31 - 1 and itself a prime, so this also shows that the upper bound is left
        // out.
        const int prime = RandomUtil::NextPrime(INT_MAX - 20, INT_MAX);
        EXPECT_EQ(prime, 2'147'483'629) << "the only prime below 2^31 - 1 in that window";
    }
    for (int n = 0; n < 20; ++n) EXPECT_TRUE(RandomUtil::IsPrime(RandomUtil::NextPrime(INT_MAX)));
}

}  // namespace
}  // namespace utility
