#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/Random.h"
#include "utility/RandomUtil.h"

namespace utility {
namespace {

class RandomUtilTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SeedShared(Random::DefaultSeed); }
    void TearDown() override { Random::SeedShared(Random::DefaultSeed); }
};

TEST_F(RandomUtilTest, NextInRangePicksAtOneDraw) {
    const std::vector<int> amounts = {10, 20, 30};
    Random replay(Random::DefaultSeed);
    EXPECT_EQ(RandomUtil::NextInRange(amounts), amounts[static_cast<std::size_t>(replay.Next(3))]);
    const std::array<const char*, 2> names = {"a", "b"};
    EXPECT_EQ(RandomUtil::NextInRange(names), names[static_cast<std::size_t>(replay.Next(2))]);
}

TEST_F(RandomUtilTest, NextInRangeOfAnEmptyArrayIsAnIndexError) {
    EXPECT_THROW(RandomUtil::NextInRange(std::vector<int>{}), IndexOutOfRangeException);
}

TEST_F(RandomUtilTest, ChanceComparesOneNarrowedDrawStrictly) {
    Random replay(Random::DefaultSeed);
    const float draw = static_cast<float>(replay.NextDouble());
    EXPECT_EQ(RandomUtil::Chance(draw), false);  // strictly less
    Random::SeedShared(Random::DefaultSeed);
    EXPECT_EQ(RandomUtil::Chance(std::nextafter(draw, 1.0f)), true);
}

TEST_F(RandomUtilTest, ChanceBounds) {
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(RandomUtil::Chance(0.0f));
        EXPECT_FALSE(RandomUtil::Chance(-1.0f));
        EXPECT_TRUE(RandomUtil::Chance(1.5f));
    }
}

}  // namespace
}  // namespace utility
