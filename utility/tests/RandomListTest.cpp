/*
 * Checks a weighted random list: how weights are accepted and summed, which item a draw selects,
 * and where the randomness comes from. Fixed seeds make the picks repeatable, even in the
 * statistical test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "utility/Random.h"
#include "utility/RandomList.h"

namespace utility {
namespace {

TEST(RandomList, StartsEmpty) {
    RandomList<std::string> list(1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.TotalWeight(), 0.0f);
    // Picking from an empty list gives the default value, here an empty string, instead of
    // throwing.
    EXPECT_EQ(list.NextItem(), "");
}

TEST(RandomList, NonPositiveWeightsAreIgnored) {
    RandomList<char> list(2);
    list.Add('a', 1);
    list.Add('b', 0);
    list.Add('c', -2);
    // NaN fails every ordered comparison, so a check written only as "reject if at most 0" would
    // let it in and spoil the total.
    list.Add('d', std::nanf(""));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Contains('b'));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(list.NextItem(), 'a');
}

TEST(RandomList, APickFollowsTheRunningSum) {
    // With weights 1 and 3, a draw below 0.25 picks a and any other draw picks b.
    constexpr int Seed = 77;
    RandomList<char> list(Seed);
    list.Add('a', 1);
    list.Add('b', 3);
    // Uses the list's seed, so each draw here matches the one behind a pick. That holds only while
    // a pick consumes exactly one NextDouble.
    Random replay(static_cast<std::uint32_t>(Seed));
    for (int i = 0; i < 200; ++i) {
        const double d = replay.NextDouble();
        // The draw is scaled to the total weight of 4. At 0.25 it is exactly 1, which is not below
        // 1, so b is picked.
        EXPECT_EQ(list.NextItem(), 4.0f * static_cast<float>(d) < 1.0f ? 'a' : 'b');
    }
}

TEST(RandomList, WeightsGiveProportionalChances) {
    RandomList<int> list(3);
    list.Add(0, 1);
    list.Add(1, 3);
    std::map<int, int> counts;
    for (int i = 0; i < 40'000; ++i) ++counts[list.NextItem()];
    EXPECT_NEAR(counts[0], 10'000, 500);
    EXPECT_NEAR(counts[1], 30'000, 500);
}

TEST(RandomList, RemoveTakesTheFirstOccurrenceAndItsWeight) {
    RandomList<std::string> list(4);
    list.Add("x", 2);
    list.Add("y", 1);
    list.Add("x", 5);
    EXPECT_EQ(list.TotalWeight(), 8.0f);
    EXPECT_TRUE(list.Remove("x"));
    // 8 - 2 = 6; removing the later x would leave 3.
    EXPECT_EQ(list.TotalWeight(), 6.0f);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), (std::vector<std::string>{"y", "x"}));
    EXPECT_FALSE(list.Remove("z"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.TotalWeight(), 0.0f);
}

TEST(RandomList, SeededListsRepeatAndUnseededOnesFollowTheSharedGenerator) {
    RandomList<int> a(9), b(9);
    for (int i = 0; i < 5; ++i) {
        a.Add(i, 1);
        b.Add(i, 1);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.NextItem(), b.NextItem());
    Random::SeedShared(123);
    RandomList<int> c;
    // Seeded again so that d starts like c. Their picks alternate below and still agree, so
    // neither is drawing from the shared generator by then.
    Random::SeedShared(123);
    RandomList<int> d;
    for (int i = 0; i < 5; ++i) {
        c.Add(i, 1);
        d.Add(i, 1);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(c.NextItem(), d.NextItem());
    // The shared generator outlives this test, so its default seed is put back for later ones.
    Random::SeedShared(Random::DefaultSeed);
}

}  // namespace
}  // namespace utility
