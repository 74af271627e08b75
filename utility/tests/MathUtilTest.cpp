#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

}  // namespace
}  // namespace utility
