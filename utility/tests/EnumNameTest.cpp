/*
 * Checks that an enumerator yields its described name whatever its number, including a negative
 * one, and that an unmatched number yields the caller's fallback.
 */
#include <gtest/gtest.h>

#include <string>

#include "utility/EnumName.h"

namespace {

enum class Weather { Sunny = 1, Rain = -3, Snow = 7 };
BOOST_DESCRIBE_ENUM(Weather, Sunny, Rain, Snow)

TEST(EnumName, IsTheEnumeratorsNameWhateverItsValue) {
    EXPECT_EQ(std::string(utility::EnumName(Weather::Sunny, "?")), "Sunny");
    EXPECT_EQ(std::string(utility::EnumName(Weather::Rain, "?")), "Rain");
    EXPECT_EQ(std::string(utility::EnumName(Weather::Snow, "?")), "Snow");
}

TEST(EnumName, IsTheFallbackForAValueNoEnumeratorHas) {
    // 2 lies between Sunny (1) and Snow (7) but belongs to neither.
    EXPECT_EQ(std::string(utility::EnumName(static_cast<Weather>(2), "Unknown")), "Unknown");
}

}  // namespace
