/*
 * Pins the conversions of bool to numbers, text and chosen values; where two choices are passed,
 * the one for true comes first and the one for false second.
 */
#include <gtest/gtest.h>

#include <string>

#include "utility/BoolExtensions.h"

namespace utility {
namespace {

TEST(BoolExtensions, Conversions) {
    EXPECT_FALSE(BoolExtensions::Toggled(true));
    EXPECT_EQ(BoolExtensions::ToInt(true), 1);
    EXPECT_EQ(BoolExtensions::ToFloat(false), 0.0f);
    EXPECT_EQ(BoolExtensions::ToCustomString(true, "on", "off"), "on");
    EXPECT_EQ(BoolExtensions::ToCustomString(false, "on", "off"), "off");
    EXPECT_EQ(BoolExtensions::Map(false, std::string("yes"), std::string("no")), "no");
    EXPECT_EQ(BoolExtensions::Map(true, 3, 4), 3);
}

}  // namespace
}  // namespace utility
