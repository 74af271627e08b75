/*
 * Pins the random generator's exact output and checks the ranges of its mapped draws. Tests with
 * literal numbers fix the stream of one seed, so a change in how raw outputs become integers or
 * fractions fails them even if the results stay evenly spread. Other tests run two generators from
 * one seed side by side to show how many outputs a call consumed. Those that seed the shared
 * generator restore its default afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <map>

#include "utility/Exceptions.h"
#include "utility/Random.h"

namespace utility {
namespace {

// These pins are the game's replay contract: a seed must give this stream on every platform.
TEST(Random, TheStreamOfAFixedSeedIsPinned) {
    Random random(0x5EED);
    const std::array<std::uint32_t, 5> expected = {1249586423u, 2984261706u, 3143474687u, 2296111576u,
                                                   1640108062u};
    for (std::uint32_t value : expected) EXPECT_EQ(random.NextUInt32(), value);
}

TEST(Random, TheMappedDrawsOfAFixedSeedArePinned) {
    Random below(0x5EED);
    // Each value is the raw output modulo 10: 1249586423 gives 3 and 2984261706 gives 6. The range
    // below adds the same remainders to -5, so 3 becomes -2.
    for (int value : {3, 6, 7, 6, 2}) EXPECT_EQ(below.Next(10), value);
    Random range(0x5EED);
    for (int value : {-2, 1, 2, 1, -3}) EXPECT_EQ(range.Range(-5, 5), value);
    Random unit(0x5EED);
    // The top 24 bits are divided by 2^24 - 1, not 2^24, which makes exactly 1 reachable.
    EXPECT_EQ(unit.Value(), static_cast<float>(1249586423u >> 8) / 16777215.0f);
    Random nonNegative(0x5EED);
    // Remainders modulo INT_MAX: the first output is smaller and stays as it is, the second gives
    // 2984261706 - 2147483647 = 836778059.
    for (int value : {1249586423, 836778059, 995991040}) EXPECT_EQ(nonNegative.Next(), value);
    Random fraction(0x5EED);
    // 27 bits of the first output and 26 of the second, over 2^53.
    EXPECT_EQ(fraction.NextDouble(),
              ((1249586423u >> 5) * 67108864.0 + (2984261706u >> 6)) / 9007199254740992.0);
    // Comes from the third and fourth outputs, since each fraction consumes two.
    EXPECT_DOUBLE_EQ(fraction.NextDouble(), 0.73189723144922503);
}

TEST(Random, TheEngineIsTheStandardMersenneTwister) {
    // The standard requires the 10000th output of a default-seeded mt19937 to be 4123659995.
    Random random(5489u);
    std::uint32_t value = 0;
    for (int i = 0; i < 10000; ++i) value = random.NextUInt32();
    EXPECT_EQ(value, 4123659995u);
}

TEST(Random, TheDefaultSeedIsFixed) {
    Random seeded(Random::DefaultSeed);
    Random defaulted;
    EXPECT_EQ(Random::DefaultSeed, 0x5EEDu);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(defaulted.NextUInt32(), seeded.NextUInt32());
}

TEST(Random, NextStaysBelowItsBound) {
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Next(7);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 7);
        EXPECT_EQ(random.Next(1), 0);
        // Without a bound the result stays below INT_MAX itself, so adding 1 to it cannot
        // overflow.
        const int big = random.Next();
        EXPECT_GE(big, 0);
        EXPECT_LT(big, INT_MAX);
    }
}

TEST(Random, NextOfZeroIsZeroWithoutADraw) {
    Random random(3);
    // A twin with the same seed. Had Next(0) consumed an output, the two streams would be one step
    // apart in the comparison below.
    Random reference(3);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.NextUInt32(), reference.NextUInt32());
    EXPECT_THROW(random.Next(-1), ArgumentOutOfRangeException);
}

TEST(Random, IntegerRangeIsHalfOpenAndEmptyRangesGiveTheMinimum) {
    Random random(2);
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
    }
    Random reference(2);
    Random untouched(2);
    // Equal and reversed bounds both return the first argument without drawing, as the twin
    // confirms.
    EXPECT_EQ(untouched.Range(5, 5), 5);
    EXPECT_EQ(untouched.Range(5, 2), 5);
    EXPECT_EQ(untouched.NextUInt32(), reference.NextUInt32());
    // The width here is 2^32 - 1, which does not fit in an int, so this call catches signed
    // overflow in the subtraction.
    const int whole = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(whole, INT_MAX);
}

TEST(Random, DrawsAreRoughlyUniform) {
    Random random(99);
    std::map<int, int> counts;
    constexpr int Draws = 60'000;
    for (int i = 0; i < Draws; ++i) ++counts[random.Next(6)];
    // A value that was never drawn would have no entry in the map, and the loop below would miss
    // it.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [value, count] : counts) {
        // About 10000 are expected per value with a standard deviation near 91, so 600 is a wide
        // margin.
        EXPECT_GT(count, Draws / 6 - 600) << value;
        EXPECT_LT(count, Draws / 6 + 600) << value;
    }
}

TEST(Random, RejectionSamplingRedrawsTheIncompleteBlock) {
    // A width of 3 x 2^30 leaves 2^32 mod width = 2^30 outputs in an incomplete block: those are
    // drawn again. Find a seed whose first output falls there and whose second does not.
    constexpr std::uint32_t Width = 3u << 30;
    // Computed in 64 bits because Width exceeds INT_MAX; the result is -2^31 + 3 x 2^30 = 2^30,
    // which fits an int again.
    constexpr int Max = static_cast<int>(static_cast<std::int64_t>(INT_MIN) + Width);
    for (std::uint32_t seed = 0; seed < 256; ++seed) {
        Random raw(seed);
        const std::uint32_t first = raw.NextUInt32();
        const std::uint32_t second = raw.NextUInt32();
        // The rejected block is the lowest 2^30 outputs. Seeds whose first output is accepted, or
        // whose second is rejected too, prove nothing and are passed over.
        if (first >= (1u << 30) || second < (1u << 30)) continue;
        Random random(seed);
        // Only the second output may decide the result. Mapping the first one directly would give
        // INT_MIN + first.
        EXPECT_EQ(random.Range(INT_MIN, Max),
                  static_cast<int>(static_cast<std::int64_t>(INT_MIN) + second % Width));
        // One suitable seed is enough; running out of seeds fails the test instead of passing it
        // unchecked.
        return;
    }
    FAIL() << "no seed below 256 starts in the rejected block";
}

// The two kinds of fraction differ at the top: Value may return 1, while NextDouble must stay
// below it.
TEST(Random, UnitValueCoversTheClosedRange) {
    Random random(5);
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        const double fraction = random.NextDouble();
        EXPECT_GE(fraction, 0.0);
        EXPECT_LT(fraction, 1.0);
    }
}

TEST(Random, FloatRangeStaysWithinItsBoundsInEitherOrder) {
    Random random(6);
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Range(2.0f, 4.0f);
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 4.0f);
        // Reversed float bounds still span the interval between them, unlike reversed integer
        // bounds, which give the first argument.
        const float reversed = random.Range(1.0f, -1.0f);
        EXPECT_GE(reversed, -1.0f);
        EXPECT_LE(reversed, 1.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, TheSharedGeneratorCanBeSeeded) {
    Random::SeedShared(1234);
    const std::uint32_t first = Random::Shared().NextUInt32();
    Random::SeedShared(1234);
    EXPECT_EQ(Random::Shared().NextUInt32(), first);
    // A separate generator with the same seed gives the same first output, so seeding the shared
    // one adds no extra mixing or draws.
    Random reference(1234);
    EXPECT_EQ(reference.NextUInt32(), first);
    Random::SeedShared(Random::DefaultSeed);
}

}  // namespace
}  // namespace utility
