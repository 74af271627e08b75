/*
 * Tests the random reward capsules by seeding the shared generator and checking what the capsule
 * functions draw from it. It does so in three ways: repeating a seed, following the stream by hand
 * beside the real draws, and counting thousands of draws against expected shares. The generator is
 * state shared by the whole process, so the fixture puts the default seed back after each test and
 * the tests seed it before they draw. With fixed seeds the statistical bounds give the same
 * verdict on every run. The last test draws nothing and covers how a reward set treats negative,
 * missing and mistyped counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "core/model/RewardCapsule.h"
#include "core/model/RewardSet.h"
#include "utility/Random.h"

namespace {

using core::RewardCapsule;
using core::RewardCapsuleItem;
using Type = core::RewardCapsuleItemType;

// Every suite here reseeds the shared generator and leaves it as the game would find it.
class RewardDraws : public ::testing::Test {
protected:
    // The fixture is destroyed even when an ASSERT leaves the test body early, so a failing test
    // does not hand its seed on to the next one.
    ~RewardDraws() override { utility::Random::SeedShared(utility::Random::DefaultSeed); }
};

// Copies the items out, so a whole capsule can be compared with a vector and the result outlives a
// temporary capsule passed in.
std::vector<RewardCapsuleItem> Items(const RewardCapsule& capsule) {
    return {capsule.begin(), capsule.end()};
}

TEST_F(RewardDraws, TheSameSeedDrawsTheSameCapsules) {
    // The daily set returns several capsules in shuffled order; the lambda keeps the first, so a
    // shuffle that did not follow the seed would show up here too.
    const std::vector<std::function<RewardCapsule()>> generators = {
        RewardCapsule::GenerateItemCapsule,
        RewardCapsule::GenerateRegularHeroCapsule,
        RewardCapsule::GenerateSpecialHeroCapsule,
        RewardCapsule::GenerateDailyRewardCapsule,
        RewardCapsule::GenerateDailyRewardCapsuleLast,
        [] { return RewardCapsule::GenerateDailyRewardCapsuleSet()[0]; },
    };
    for (std::size_t g = 0; g < generators.size(); ++g) {
        SCOPED_TRACE(g);
        auto run = [&] {
            // Reseeding inside the lambda puts both calls of run at the same start. Twenty
            // capsules in a row also cover the state that one capsule leaves behind for the next.
            utility::Random::SeedShared(20261226);
            std::vector<RewardCapsule> capsules;
            for (int i = 0; i < 20; ++i) capsules.push_back(generators[g]());
            return capsules;
        };
        EXPECT_EQ(run(), run());
    }
}

// The order of the draws is part of the rules: a replay of the same seed must draw each item from
// the same position of the stream. These follow the stream by hand.
TEST_F(RewardDraws, ItemsAreDrawnInTheOrderTheyAreListed) {
    // These tables spell out the odds by repetition. In small, an index from 0 to 9 meets 1 six
    // times, 2 three times and 3 once, which gives 60, 30 and 10 percent.
    constexpr std::array<int, 10> small{1, 1, 1, 1, 1, 1, 2, 2, 2, 3};
    constexpr std::array<int, 10> regularLevels{0, 0, 0, 0, 0, 0, 1, 1, 1, 2};
    constexpr std::array<int, 6> regularAmounts{1, 1, 1, 2, 2, 3};
    constexpr std::array<int, 10> regularEnergy{1, 1, 1, 1, 1, 1, 3, 3, 3, 5};
    constexpr std::array<int, 8> dailyGems{150, 150, 150, 150, 150, 300, 300, 300};
    for (const std::uint32_t seed : {1u, 7u, 4242u, 99991u}) {
        SCOPED_TRACE(seed);
        // Two generators start from one seed: stream is advanced by hand, the shared one by the
        // code under test. Each draw must happen on both sides in the same order, or the
        // comparisons after it drift apart.
        utility::Random stream(seed);
        utility::Random::SeedShared(seed);
        // Elements of a braced list are evaluated from left to right, so the heal amount is surely
        // drawn before the plutonium amount. The order of the two EXPECT_EQ arguments does not
        // matter, because they use separate generators.
        EXPECT_EQ(Items(RewardCapsule::GenerateItemCapsule()),
                  (std::vector<RewardCapsuleItem>{{Type::HealCpasule, small[stream.Next(10)]},
                                                  {Type::PlutoniumCapsule, small[stream.Next(10)]}}));

        // Each draw gets a local of its own because the drawing order differs from the written
        // order: in the second item the type is listed first but drawn second.
        const int level = regularLevels[stream.Next(10)];
        const int amount = regularAmounts[stream.Next(6)];  // the amount before the type
        // The draw is narrowed to float before it is compared. A double just below 0.7f can round
        // up to 0.7f and then no longer counts as less, so comparing the double itself could pick
        // the other type.
        const Type type =
            static_cast<float>(stream.NextDouble()) < 0.7f ? Type::HealCpasule : Type::PlutoniumCapsule;
        const int energy = regularEnergy[stream.Next(10)];
        EXPECT_EQ(Items(RewardCapsule::GenerateRegularHeroCapsule()),
                  (std::vector<RewardCapsuleItem>{
                      {Type::RandomCharacter, level}, {type, amount}, {Type::EnergyCapsule, energy}}));

        // The weighted list takes its own generator's seed from the shared one, then the gems
        // come from the shared one.
        utility::Random own(stream.NextUInt32());
        // The weights 40, 25, 25 and 10 add up to the limits 40, 65, 90 and 100. A draw of 0.7
        // becomes 70, which is past 65 but below 90, and so means a heal capsule.
        const float target = 100.0f * static_cast<float>(own.NextDouble());
        const Type daily = target < 40.0f   ? Type::Gem
                           : target < 65.0f ? Type::PlutoniumCapsule
                           : target < 90.0f ? Type::HealCpasule
                                            : Type::RandomCharacter;
        const RewardCapsule capsule = RewardCapsule::GenerateDailyRewardCapsule();
        ASSERT_EQ(capsule.Items().size(), 1u);
        EXPECT_EQ(capsule.Items()[0].ItemType(), daily);
        // Only gems draw their amount. Taking a number from stream for another type would put the
        // check below one position off.
        if (daily == Type::Gem) {
            EXPECT_EQ(capsule.Items()[0].ItemAmount(), dailyGems[stream.Next(8)]);
        }
        // Comparing the next raw number catches an extra or missing draw even if the values above
        // happened to agree.
        EXPECT_EQ(utility::Random::Shared().NextUInt32(), stream.NextUInt32())
            << "no draw more, no draw less";
    }
}

TEST_F(RewardDraws, EveryCapsuleHoldsWhatItsSizePromises) {
    utility::Random::SeedShared(31337);
    // Counts per size how often the second item was a heal capsule. Adding 0 below still creates
    // the entry, so a size that never drew one reaches the share check and fails there instead of
    // being skipped.
    std::map<std::string, int> heals;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) {
        const std::vector<RewardCapsuleItem> small = Items(RewardCapsule::GenerateItemCapsule());
        ASSERT_EQ(small.size(), 2u);
        EXPECT_EQ(small[0].ItemType(), Type::HealCpasule);
        EXPECT_EQ(small[1].ItemType(), Type::PlutoniumCapsule);
        for (const RewardCapsuleItem& item : small) {
            EXPECT_GE(item.ItemAmount(), 1);
            EXPECT_LE(item.ItemAmount(), 3);
        }

        struct Size {
            const char* name;
            std::vector<RewardCapsuleItem> items;
            int minLevel, maxLevel;
            std::set<int> amounts, energy;
        };
        const Size sizes[] = {
            {"medium", Items(RewardCapsule::GenerateRegularHeroCapsule()), 0, 2, {1, 2, 3}, {1, 3, 5}},
            {"big", Items(RewardCapsule::GenerateSpecialHeroCapsule()), 3, 5, {2, 4, 6}, {3, 6, 10}},
        };
        for (const Size& size : sizes) {
            SCOPED_TRACE(size.name);
            ASSERT_EQ(size.items.size(), 3u);
            EXPECT_EQ(size.items[0].ItemType(), Type::RandomCharacter);
            EXPECT_GE(size.items[0].ItemAmount(), size.minLevel);
            EXPECT_LE(size.items[0].ItemAmount(), size.maxLevel);
            const Type second = size.items[1].ItemType();
            EXPECT_TRUE(second == Type::HealCpasule || second == Type::PlutoniumCapsule);
            heals[size.name] += second == Type::HealCpasule ? 1 : 0;
            EXPECT_TRUE(size.amounts.contains(size.items[1].ItemAmount()));
            EXPECT_EQ(size.items[2].ItemType(), Type::EnergyCapsule);
            EXPECT_TRUE(size.energy.contains(size.items[2].ItemAmount()));
        }
    }
    for (const auto& [name, count] : heals) {
        SCOPED_TRACE(name);
        // With 4000 draws the standard deviation of a 0.7 share is about 0.007, so the margin of
        // 0.03 is roughly four of them.
        EXPECT_NEAR(static_cast<double>(count) / Draws, 0.7, 0.03);
    }
}

TEST_F(RewardDraws, DailyCapsulesHoldFixedAmountsAndComeByWeight) {
    utility::Random::SeedShared(8);
    std::map<Type, int> seen;
    constexpr int Draws = 8000;
    for (int i = 0; i < Draws; ++i) {
        const std::vector<RewardCapsuleItem> items = Items(RewardCapsule::GenerateDailyRewardCapsule());
        ASSERT_EQ(items.size(), 1u);
        const RewardCapsuleItem& item = items[0];
        ++seen[item.ItemType()];
        switch (item.ItemType()) {
            case Type::Gem:
                EXPECT_TRUE(item.ItemAmount() == 150 || item.ItemAmount() == 300);
                break;
            case Type::PlutoniumCapsule:
                EXPECT_EQ(item.ItemAmount(), 1);
                break;
            case Type::HealCpasule:
                EXPECT_EQ(item.ItemAmount(), 2);
                break;
            case Type::RandomCharacter:
                EXPECT_EQ(item.ItemAmount(), 0);
                break;
            default:
                ADD_FAILURE() << "a daily capsule holds no energy";
        }

        const std::vector<RewardCapsuleItem> last = Items(RewardCapsule::GenerateDailyRewardCapsuleLast());
        ASSERT_EQ(last.size(), 1u);
        EXPECT_TRUE(last[0] == RewardCapsuleItem(Type::Gem, 300) ||
                    last[0] == RewardCapsuleItem(Type::RandomCharacter, 0));
    }
    const std::map<Type, double> weights = {{Type::Gem, 0.40},
                                            {Type::PlutoniumCapsule, 0.25},
                                            {Type::HealCpasule, 0.25},
                                            {Type::RandomCharacter, 0.10}};
    // A type that never came up reads as 0 here and misses its share. The widest standard
    // deviation, for the 40 percent share over 8000 draws, is about 0.0055, so 0.025 leaves more
    // than four.
    for (const auto& [type, share] : weights)
        EXPECT_NEAR(static_cast<double>(seen[type]) / Draws, share, 0.025)
            << core::RewardCapsuleItemTypeName(type);
}

TEST_F(RewardDraws, TheDailySetHoldsOneOfEachInShuffledOrder) {
    utility::Random::SeedShared(5);
    // Three different types can stand in 3 x 2 x 1 = 6 orders; with an even shuffle, 200 sets are
    // all but certain to show each of them.
    std::set<std::vector<Type>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<Type> order;
        for (const RewardCapsule& capsule : RewardCapsule::GenerateDailyRewardCapsuleSet()) {
            ASSERT_EQ(capsule.Items().size(), 1u);
            const RewardCapsuleItem& item = capsule.Items()[0];
            order.push_back(item.ItemType());
            const std::map<Type, std::set<int>> amounts = {
                {Type::RandomCharacter, {0}}, {Type::Gem, {150, 200, 300}}, {Type::EnergyCapsule, {2, 3, 5}}};
            ASSERT_TRUE(amounts.contains(item.ItemType()));
            EXPECT_TRUE(amounts.at(item.ItemType()).contains(item.ItemAmount()));
        }
        // A copy is sorted, because the drawn order itself is still needed below. Sorting goes by
        // enum value, so the expected list relies on the order in which the enum declares the
        // three types.
        std::vector<Type> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<Type>{Type::Gem, Type::EnergyCapsule, Type::RandomCharacter}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u) << "every order comes up";
}

TEST(RewardSet, CountsAreNeverNegative) {
    core::RewardSet set;
    EXPECT_TRUE(set.IsEmpty());
    set.SetGemCount(-5);
    set.SetEnergyCount(3);
    set.SetLifeCapsuleCount(-1);
    set.SetPlutoniumCapsuleCount(2);
    EXPECT_EQ(set.GemCount(), 0);
    EXPECT_EQ(set.EnergyCount(), 3);
    EXPECT_EQ(set.LifeCapsuleCount(), 0);
    EXPECT_EQ(set.PlutoniumCapsuleCount(), 2);

    // Reading clamps as the setters do, so -40 becomes 0, and a missing count is 0 as well. Text
    // in rewardHeroString does not stop the read, whereas text in a count throws.
    const core::RewardSet read = core::RewardSet::FromJson(
        engine::Json{{"gemCount", -40}, {"energyCount", 2}, {"rewardHeroString", "editor note"}});
    EXPECT_EQ(read.gemCount, 0);
    EXPECT_EQ(read.energyCount, 2);
    EXPECT_EQ(read.lifeCapsuleCount, 0) << "missing";
    EXPECT_EQ(core::RewardSet::FromJson(read.ToJson()), read);
    EXPECT_THROW(core::RewardSet::FromJson(engine::Json{{"gemCount", "many"}}), engine::JsonDecodeError);
}

}  // namespace
