#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/IListExtensions.h"
#include "utility/InspectorList.h"
#include "utility/Random.h"

namespace utility {
namespace {

class IListExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SeedShared(Random::DefaultSeed); }
    void TearDown() override { Random::SeedShared(Random::DefaultSeed); }

    // The shared stream's next value, read without disturbing a comparison run.
    static Random Replay() { return Random(Random::DefaultSeed); }
};

struct Hero {
    int id;
    std::string name;
};

TEST_F(IListExtensionsTest, AddIfNotNullSkipsOnlyNulls) {
    Hero hero{1, "Kael"};
    std::vector<Hero*> heroes;
    IListExtensions::AddIfNotNull(heroes, &hero);
    IListExtensions::AddIfNotNull(heroes, static_cast<Hero*>(nullptr));
    EXPECT_EQ(heroes, (std::vector<Hero*>{&hero}));
    std::vector<std::optional<int>> maybe;
    IListExtensions::AddIfNotNull(maybe, std::optional<int>());
    IListExtensions::AddIfNotNull(maybe, std::optional<int>(0));
    EXPECT_EQ(maybe.size(), 1u);
    std::vector<int> values;
    IListExtensions::AddIfNotNull(values, 0);
    EXPECT_EQ(values, (std::vector<int>{0}));
    IntList list;
    IListExtensions::AddIfNotNull(list, 5);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(IListExtensionsTest, ConvertItemsMapsInOrder) {
    const std::vector<int> ids = {1, 2, 3};
    EXPECT_EQ(IListExtensions::ConvertItems(ids, [](int id) { return std::to_string(id * 2); }),
              (std::vector<std::string>{"2", "4", "6"}));
    EXPECT_TRUE(IListExtensions::ConvertItems(std::vector<int>{}, [](int id) { return id; }).empty());
}

TEST_F(IListExtensionsTest, ExistsStopsAtTheFirstMatch) {
    const std::vector<int> values = {1, 2, 3, 4};
    int tested = 0;
    EXPECT_TRUE(IListExtensions::Exists(values, [&](int v) {
        ++tested;
        return v == 2;
    }));
    EXPECT_EQ(tested, 2);
    EXPECT_FALSE(IListExtensions::Exists(std::vector<int>{}, [](int) { return true; }));
}

TEST_F(IListExtensionsTest, FindGivesTheFirstMatchOrTheDefault) {
    Hero kael{1, "Kael"}, mira{2, "Mira"}, mira2{3, "Mira"};
    const std::vector<Hero*> heroes = {&kael, &mira, &mira2};
    EXPECT_EQ(IListExtensions::Find(heroes, [](const Hero* h) { return h->name == "Mira"; }), &mira);
    EXPECT_EQ(IListExtensions::Find(heroes, [](const Hero* h) { return h->name == "Zed"; }), nullptr);
    const std::vector<int> values = {4, 5};
    EXPECT_EQ(IListExtensions::Find(values, [](int v) { return v > 10; }), 0);
}

TEST_F(IListExtensionsTest, FindPointerGivesTheElementItself) {
    std::vector<Hero> heroes = {{1, "Kael"}, {2, "Mira"}};
    Hero* found = IListExtensions::FindPointer(heroes, [](const Hero& h) { return h.id == 2; });
    ASSERT_NE(found, nullptr);
    found->name = "Mira II";
    EXPECT_EQ(heroes[1].name, "Mira II");
    EXPECT_EQ(IListExtensions::FindPointer(heroes, [](const Hero& h) { return h.id == 9; }), nullptr);
    const std::vector<Hero>& constant = heroes;
    const Hero* constFound = IListExtensions::FindPointer(constant, [](const Hero& h) { return h.id == 1; });
    EXPECT_EQ(constFound, &heroes[0]);
}

TEST_F(IListExtensionsTest, SelectFilters) {
    const std::vector<int> values = {1, 2, 3, 4, 5};
    EXPECT_EQ(IListExtensions::Select(values, [](int v) { return v % 2 == 1; }), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(IListExtensions::Select(std::vector<int>{}, [](int) { return true; }).empty());
}

TEST_F(IListExtensionsTest, NullFunctionsFailOnlyOnNonEmptyLists) {
    const std::function<bool(int)> none;
    const std::vector<int> values = {1};
    EXPECT_THROW(IListExtensions::Exists(values, none), NullReferenceException);
    EXPECT_THROW(IListExtensions::Find(values, none), NullReferenceException);
    EXPECT_THROW(IListExtensions::Select(values, none), NullReferenceException);
    EXPECT_THROW(IListExtensions::ConvertItems(values, std::function<int(int)>()), NullReferenceException);
    EXPECT_FALSE(IListExtensions::Exists(std::vector<int>{}, none));
}

TEST_F(IListExtensionsTest, AListChangedDuringTheWalkFails) {
    std::vector<int> values = {1, 2, 3};
    EXPECT_THROW(IListExtensions::Exists(values,
                                         [&](int) {
                                             values.push_back(9);
                                             return false;
                                         }),
                 InvalidOperationException);
}

TEST_F(IListExtensionsTest, RandomItemDrawsOnceBelowTheCount) {
    const std::vector<int> values = {10, 20, 30, 40, 50};
    Random replay = Replay();
    const int expected = values[static_cast<std::size_t>(replay.Next(5))];
    EXPECT_EQ(IListExtensions::RandomItem(values), expected);
    EXPECT_EQ(Random::Shared().NextUInt32(), replay.NextUInt32());
}

TEST_F(IListExtensionsTest, RandomItemOfAnEmptyListDrawsNothing) {
    EXPECT_EQ(IListExtensions::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(IListExtensions::RandomItem(std::vector<std::string>{}), "");
    EXPECT_EQ(Random::Shared().NextUInt32(), Replay().NextUInt32());
}

TEST_F(IListExtensionsTest, RandomItemWithAPredicatePicksAmongTheAccepted) {
    const std::vector<int> values = {1, 2, 3, 4, 5, 6};
    int tested = 0;
    Random replay = Replay();
    const std::vector<int> even = {2, 4, 6};
    const int expected = even[static_cast<std::size_t>(replay.Next(3))];
    EXPECT_EQ(IListExtensions::RandomItem(values,
                                          [&](int v) {
                                              ++tested;
                                              return v % 2 == 0;
                                          }),
              expected);
    EXPECT_EQ(tested, 6);
}

TEST_F(IListExtensionsTest, RandomItemWithAPredicateAcceptingNothingTestsAllAndDrawsNothing) {
    const std::vector<int> values = {1, 3, 5};
    int tested = 0;
    EXPECT_EQ(IListExtensions::RandomItem(values,
                                          [&](int) {
                                              ++tested;
                                              return false;
                                          }),
              0);
    EXPECT_EQ(tested, 3);
    EXPECT_EQ(Random::Shared().NextUInt32(), Replay().NextUInt32());
}

TEST_F(IListExtensionsTest, IndexIsValid) {
    const std::vector<int> values = {1, 2};
    EXPECT_TRUE(IListExtensions::IndexIsValid(values, 0));
    EXPECT_TRUE(IListExtensions::IndexIsValid(values, 1));
    EXPECT_FALSE(IListExtensions::IndexIsValid(values, 2));
    EXPECT_FALSE(IListExtensions::IndexIsValid(values, -1));
}

TEST_F(IListExtensionsTest, ShuffleIsOneFisherYatesPassFromTheEnd) {
    std::vector<int> values = {0, 1, 2, 3, 4};
    std::vector<int> expected = values;
    Random replay = Replay();
    for (std::size_t k = expected.size(); k > 0;) {
        const auto j = static_cast<std::size_t>(replay.Next(static_cast<int>(k)));
        --k;
        std::swap(expected[j], expected[k]);
    }
    IListExtensions::Shuffle(values);
    EXPECT_EQ(values, expected);
    EXPECT_EQ(Random::Shared().NextUInt32(), replay.NextUInt32());
}

TEST_F(IListExtensionsTest, ShuffleDrawsOncePerItem) {
    std::vector<int> empty;
    IListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one = {7};
    IListExtensions::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{7}));
    std::vector<int> three = {1, 2, 3};
    IListExtensions::Shuffle(three);
    // One draw for the single item, three for the three-item list.
    Random replay = Replay();
    for (int i = 0; i < 4; ++i) replay.NextUInt32();
    EXPECT_EQ(Random::Shared().NextUInt32(), replay.NextUInt32());
}

TEST_F(IListExtensionsTest, ShufflePassesAreLimitedByTheCount) {
    auto drawsOf = [](std::size_t count, int iterations) {
        Random::SeedShared(Random::DefaultSeed);
        std::vector<int> values(count, 0);
        IListExtensions::Shuffle(values, iterations);
        Random replay(Random::DefaultSeed);
        const std::uint32_t next = Random::Shared().NextUInt32();
        for (int draws = 0; draws < 64; ++draws)
            if (replay.NextUInt32() == next) return draws;
        return -1;
    };
    EXPECT_EQ(drawsOf(3, 2), 6);
    EXPECT_EQ(drawsOf(1, 2), 1);
    EXPECT_EQ(drawsOf(3, 0), 0);
    EXPECT_EQ(drawsOf(3, -1), 0);
}

TEST_F(IListExtensionsTest, ShuffleKeepsTheItems) {
    InspectorList<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(values, 3);
    std::vector<int> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace utility
