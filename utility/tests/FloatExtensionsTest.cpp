#include <gtest/gtest.h>

#include <cmath>

#include "utility/FloatExtensions.h"

namespace utility {
namespace {

TEST(FloatExtensions, ClampToUnit) {
    EXPECT_EQ(FloatExtensions::ClampToUnit(-0.5f), 0.0f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(1.5f), 1.0f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(0.25f), 0.25f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(0.0f), 0.0f);
    EXPECT_EQ(FloatExtensions::ClampToUnit(1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(FloatExtensions::ClampToUnit(std::nanf(""))));
}

}  // namespace
}  // namespace utility
