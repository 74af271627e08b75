#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/ListGenerator.h"

namespace utility {
namespace {

using Ints = std::vector<int>;
using Floats = std::vector<float>;

TEST(ListGenerator, RepeatMakesCopies) {
    EXPECT_EQ(ListGenerator::Repeat(std::string("ab"), 3), (std::vector<std::string>{"ab", "ab", "ab"}));
    EXPECT_TRUE(ListGenerator::Repeat(7, 0).empty());
    EXPECT_EQ(ListGenerator::Repeat(7, 2).capacity(), 2u);
    EXPECT_THROW(ListGenerator::Repeat(7, -1), ArgumentOutOfRangeException);
}

TEST(ListGenerator, IntegerRangeExcludesTheEnd) {
    EXPECT_EQ(ListGenerator::IntegerRange(0, 10, 3), (Ints{0, 3, 6, 9}));
    EXPECT_EQ(ListGenerator::IntegerRange(0, 9, 3), (Ints{0, 3, 6}));
    EXPECT_EQ(ListGenerator::IntegerRange(-3, 0, 1), (Ints{-3, -2, -1}));
    EXPECT_TRUE(ListGenerator::IntegerRange(5, 5, 1).empty());
    EXPECT_TRUE(ListGenerator::IntegerRange(6, 5, 1).empty());
}

TEST(ListGenerator, IntegerRangesNearTheLimitsDoNotOverflow) {
    // In 32 bits the step past the last value would wrap below the end and never stop.
    EXPECT_EQ(ListGenerator::IntegerRange(INT_MAX - 5, INT_MAX, 2),
              (Ints{INT_MAX - 5, INT_MAX - 3, INT_MAX - 1}));
    EXPECT_EQ(ListGenerator::IntegerRange(INT_MAX - 1, INT_MAX, INT_MAX), (Ints{INT_MAX - 1}));
    EXPECT_EQ(ListGenerator::IntegerRange(INT_MIN, INT_MAX, INT_MAX), (Ints{INT_MIN, -1, INT_MAX - 1}));
}

TEST(ListGenerator, IntegerRangeRefusesAStepOfZeroOrLess) {
    EXPECT_THROW(ListGenerator::IntegerRange(0, 10, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(ListGenerator::IntegerRange(0, 10, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(ListGenerator::IntegerRange(10, 0, -1), ArgumentOutOfRangeException);
}

// Single-precision sums worked out outside the code.
TEST(ListGenerator, FloatRangeAccumulatesItsRounding) {
    const Floats tenths = ListGenerator::FloatRange(0, 1, 0.1f);
    EXPECT_EQ(tenths, (Floats{0.0f, 0.10000000149011612f, 0.20000000298023224f, 0.30000001192092896f,
                              0.4000000059604645f, 0.5f, 0.6000000238418579f, 0.7000000476837158f,
                              0.8000000715255737f, 0.9000000953674316f}));
    EXPECT_EQ(ListGenerator::FloatRange(0, 2, 0.5f), (Floats{0.0f, 0.5f, 1.0f, 1.5f}));
    EXPECT_TRUE(ListGenerator::FloatRange(1, 1, 0.5f).empty());
    EXPECT_TRUE(ListGenerator::FloatRange(std::nanf(""), 1, 0.5f).empty());
    EXPECT_EQ(ListGenerator::FloatRange(0, std::numeric_limits<float>::infinity(),
                                        std::numeric_limits<float>::infinity()),
              (Floats{0.0f}));
}

TEST(ListGenerator, FloatRangeRefusesAStepThatIsNotPositive) {
    EXPECT_THROW(ListGenerator::FloatRange(0, 1, 0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(ListGenerator::FloatRange(0, 1, -0.5f), ArgumentOutOfRangeException);
    EXPECT_THROW(ListGenerator::FloatRange(0, 1, std::nanf("")), ArgumentOutOfRangeException);
}

TEST(ListGenerator, FloatRangeRefusesAStepTooSmallToMoveTheValue) {
    // Above 2^24 a float moves in steps of 2, so adding 1 changes nothing.
    EXPECT_THROW(ListGenerator::FloatRange(16'777'216.0f, 16'777'300.0f, 1.0f), ArgumentException);
    EXPECT_THROW(ListGenerator::FloatRange(0, 1e9f, 1.0f), ArgumentException)
        << "refused before the walk stalls";
    EXPECT_THROW(ListGenerator::FloatRange(0, std::numeric_limits<float>::infinity(), 1.0f),
                 ArgumentException);
    EXPECT_THROW(ListGenerator::FloatRange(-std::numeric_limits<float>::infinity(), 0, 1.0f),
                 ArgumentException);
    EXPECT_THROW(ListGenerator::FloatRange(1.0f, 2.0f, 1e-9f), ArgumentException);
}

}  // namespace
}  // namespace utility
