#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/IntegerExtensions.h"

namespace utility {
namespace {

TEST(IntegerExtensions, ClampToAcceptsBoundsInEitherOrder) {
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
    EXPECT_FALSE(IntegerExtensions::EqualsRange(4, {}));
}

TEST(IntegerExtensions, InRangeIsInclusiveWithBoundsInEitherOrder) {
    EXPECT_TRUE(IntegerExtensions::InRange(0, 10, 0));
    EXPECT_TRUE(IntegerExtensions::InRange(10, 10, 0));
    EXPECT_FALSE(IntegerExtensions::InRange(11, 0, 10));
    EXPECT_FALSE(IntegerExtensions::InRange(-1, 10, 0));
}

TEST(IntegerExtensions, ModIsNonNegativeForPositiveModulus) {
    EXPECT_EQ(IntegerExtensions::Mod(-1, 5), 4);
    EXPECT_EQ(IntegerExtensions::Mod(-5, 5), 0);
    EXPECT_EQ(IntegerExtensions::Mod(7, 5), 2);
    EXPECT_EQ(IntegerExtensions::Mod(-6, 5), 4);
    EXPECT_EQ(IntegerExtensions::Mod(INT_MIN, 5), 2);
}

TEST(IntegerExtensions, ModEdgeModuli) {
    EXPECT_THROW(IntegerExtensions::Mod(3, 0), ArgumentOutOfRangeException);
    EXPECT_EQ(IntegerExtensions::Mod(INT_MIN, -1), 0);
    // A negative modulus keeps the rule as stated: a negative remainder gets m added.
    EXPECT_EQ(IntegerExtensions::Mod(-5, -3), -5);
    EXPECT_EQ(IntegerExtensions::Mod(5, -3), 2);
}

}  // namespace
}  // namespace utility
