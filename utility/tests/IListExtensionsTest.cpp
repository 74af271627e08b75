/*
 * Exercises the list helpers of IListExtensions on std::vector, IntList and InspectorList. Tests
 * that involve chance rely on one shared random stream: the fixture puts it in a known state, the
 * test works out the expected draws on a private Random with the same seed, and the two results
 * are compared. Comparing the next raw value of both streams afterwards shows how many draws the
 * helper used, so a replay must make the same draws in the same order and with the same bounds.
 * Predicates that count or record their calls show how far a walk went and in which direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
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

// Seeds the process-wide random stream around each test, so a draw in one test cannot shift the
// numbers another test sees. Replay() starts a separate stream at the same seed, which therefore
// yields the values the shared stream is about to give, as long as nothing was drawn from the
// shared one before.
class IListExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SeedShared(Random::DefaultSeed); }
    // Seeding again here leaves the known state behind for tests outside this fixture that draw
    // from the shared stream.
    void TearDown() override { Random::SeedShared(Random::DefaultSeed); }

    // The shared stream's next value, read without disturbing a comparison run.
    static Random Replay() { return Random(Random::DefaultSeed); }
};

// Has no equality operator, so the tests keep pointers to it where items are compared and tell two
// heroes with the same name apart by address.
struct Hero {
    int id;
    std::string name;
};

TEST_F(IListExtensionsTest, AddIfNotNullSkipsOnlyNulls) {
    Hero hero{1, "Kael"};
    std::vector<Hero*> heroes;
    IListExtensions::AddIfNotNull(heroes, &hero);
    // The cast gives the null the same pointer type as the list's items.
    IListExtensions::AddIfNotNull(heroes, static_cast<Hero*>(nullptr));
    EXPECT_EQ(heroes, (std::vector<Hero*>{&hero}));
    std::vector<std::optional<int>> maybe;
    IListExtensions::AddIfNotNull(maybe, std::optional<int>());
    // An optional holding 0 has a value and is added; the empty one before it is not, which leaves
    // a size of 1.
    IListExtensions::AddIfNotNull(maybe, std::optional<int>(0));
    EXPECT_EQ(maybe.size(), 1u);
    std::vector<int> values;
    // A plain int has no null state, so 0 is an ordinary item and must not be taken for a missing
    // one.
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
    // Counts the predicate calls: 1 is rejected, 2 is accepted, and the items 3 and 4 must not be
    // tested.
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
    // Two heroes are called Mira; comparing addresses proves that the earlier one is returned.
    EXPECT_EQ(IListExtensions::Find(heroes, [](const Hero* h) { return h->name == "Mira"; }), &mira);
    EXPECT_EQ(IListExtensions::Find(heroes, [](const Hero* h) { return h->name == "Zed"; }), nullptr);
    const std::vector<int> values = {4, 5};
    // For a list of ints the default is 0, so a caller cannot tell "nothing found" from a found 0;
    // FindPointer makes that difference visible with a null pointer.
    EXPECT_EQ(IListExtensions::Find(values, [](int v) { return v > 10; }), 0);
}

TEST_F(IListExtensionsTest, FindPointerGivesTheElementItself) {
    std::vector<Hero> heroes = {{1, "Kael"}, {2, "Mira"}};
    Hero* found = IListExtensions::FindPointer(heroes, [](const Hero& h) { return h.id == 2; });
    ASSERT_NE(found, nullptr);
    // Writing through the result and reading the list back shows that it points into the vector
    // and not at a copy.
    found->name = "Mira II";
    EXPECT_EQ(heroes[1].name, "Mira II");
    EXPECT_EQ(IListExtensions::FindPointer(heroes, [](const Hero& h) { return h.id == 9; }), nullptr);
    // Through a const list the helper has to yield a pointer to const, pointing at the same
    // element.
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
    // An empty std::function. The helpers report it as NullReferenceException, where a direct call
    // would throw std::bad_function_call.
    const std::function<bool(int)> none;
    const std::vector<int> values = {1};
    EXPECT_THROW(IListExtensions::Exists(values, none), NullReferenceException);
    EXPECT_THROW(IListExtensions::Find(values, none), NullReferenceException);
    EXPECT_THROW(IListExtensions::Select(values, none), NullReferenceException);
    EXPECT_THROW(IListExtensions::ConvertItems(values, std::function<int(int)>()), NullReferenceException);
    // With no item to test, the missing function is not an error, and the answer is the one for an
    // empty list.
    EXPECT_FALSE(IListExtensions::Exists(std::vector<int>{}, none));
}

TEST_F(IListExtensionsTest, AListChangedDuringTheWalkFails) {
    std::vector<int> values = {1, 2, 3};
    EXPECT_THROW(IListExtensions::Exists(values,
                                         [&](int) {
                                             // The predicate grows the list it is being run on,
                                             // from 3 items to 4. Returning false makes the walk
                                             // go on past the first item, where it has to notice
                                             // the change and throw instead of reading on in
                                             // storage that push_back may have moved.
                                             values.push_back(9);
                                             return false;
                                         }),
                 InvalidOperationException);
}

TEST_F(IListExtensionsTest, RandomItemDrawsOnceBelowTheCount) {
    const std::vector<int> values = {10, 20, 30, 40, 50};
    // The replay is created before the helper runs, but the order does not matter, because it owns
    // its state and shares only the seed.
    Random replay = Replay();
    const int expected = values[static_cast<std::size_t>(replay.Next(5))];
    EXPECT_EQ(IListExtensions::RandomItem(values), expected);
    // Equal next values mean that both streams stand at the same point, so the helper drew exactly
    // as much as the single Next(5) of the replay.
    EXPECT_EQ(Random::Shared().NextUInt32(), replay.NextUInt32());
}

TEST_F(IListExtensionsTest, RandomItemOfAnEmptyListDrawsNothing) {
    EXPECT_EQ(IListExtensions::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(IListExtensions::RandomItem(std::vector<std::string>{}), "");
    // The shared stream still gives the first value of a fresh one, so neither of the two empty
    // lists used up a draw.
    EXPECT_EQ(Random::Shared().NextUInt32(), Replay().NextUInt32());
}

TEST_F(IListExtensionsTest, RandomItemWithAPredicatePicksAmongTheAccepted) {
    const std::vector<int> values = {1, 2, 3, 4, 5, 6};
    int tested = 0;
    Random replay = Replay();
    // The accepted items in list order. The draw is bounded by their number, 3, and not by the 6
    // items of the list, so a drawn 1 picks 4.
    const std::vector<int> even = {2, 4, 6};
    const int expected = even[static_cast<std::size_t>(replay.Next(3))];
    EXPECT_EQ(IListExtensions::RandomItem(values,
                                          [&](int v) {
                                              ++tested;
                                              return v % 2 == 0;
                                          }),
              expected);
    // One call per item: the accepted items are settled before the draw, with no repeated drawing
    // and testing.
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
    // The count itself is the first index past the end.
    EXPECT_FALSE(IListExtensions::IndexIsValid(values, 2));
    EXPECT_FALSE(IListExtensions::IndexIsValid(values, -1));
}

TEST_F(IListExtensionsTest, ShuffleIsOneFisherYatesPassFromTheEnd) {
    std::vector<int> values = {0, 1, 2, 3, 4};
    std::vector<int> expected = values;
    Random replay = Replay();
    // Works out the expected order by hand. For five items the bounds are 5, 4, 3, 2 and 1, and
    // each drawn slot is swapped with the last slot still open. The final draw can only give 0 and
    // swaps an item with itself, but it still advances the stream, so leaving it out would break
    // the comparison at the end.
    for (std::size_t k = expected.size(); k > 0;) {
        // The draw comes before k is lowered, so the bound includes the slot being filled and an
        // item may stay in place.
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
    // The lists are shuffled one after the other without a new seed, so their draws add up: 0 + 1
    // + 3 = 4 raw values are skipped here.
    for (int i = 0; i < 4; ++i) replay.NextUInt32();
    EXPECT_EQ(Random::Shared().NextUInt32(), replay.NextUInt32());
}

TEST_F(IListExtensionsTest, ShufflePassesAreLimitedByTheCount) {
    // Measures how many draws a shuffle makes. It seeds the shared stream, shuffles, reads the
    // next raw value and looks for it in a fresh stream; the position where it turns up is the
    // number of draws. The search covers 64 positions and gives -1 when the value is not among
    // them, so much larger shuffles cannot be measured this way.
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
    // Two passes over three items make 2 * 3 = 6 draws.
    EXPECT_EQ(drawsOf(3, 2), 6);
    // With one item the two requested passes are cut to one, so a single draw is made instead of
    // two.
    EXPECT_EQ(drawsOf(1, 2), 1);
    // Zero or negative pass counts leave the stream untouched.
    EXPECT_EQ(drawsOf(3, 0), 0);
    EXPECT_EQ(drawsOf(3, -1), 0);
}

TEST_F(IListExtensionsTest, ShuffleKeepsTheItems) {
    InspectorList<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(values, 3);
    // The order depends on the draws, so a sorted copy is compared: it shows that no item was lost
    // or doubled.
    std::vector<int> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

using Letters = std::vector<std::string>;

TEST_F(IListExtensionsTest, AddUniqueUsesTheItemEquality) {
    Letters letters{"a", "b"};
    IListExtensions::AddUnique(letters, std::string("b"));
    IListExtensions::AddUnique(letters, std::string("c"));
    EXPECT_EQ(letters, (Letters{"a", "b", "c"}));
    // A NaN differs from itself under ==, so a plain comparison would find no match and add a
    // second one.
    std::vector<float> values{std::nanf("")};
    IListExtensions::AddUnique(values, std::nanf(""));
    EXPECT_EQ(values.size(), 1u) << "two NaNs are equal items";
    IntList list;
    IListExtensions::AddUnique(list, 4);
    IListExtensions::AddUnique(list, 4);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(IListExtensionsTest, CountByPredicateAndTrueForAll) {
    const std::vector<int> values{1, 2, 3, 4, 5};
    EXPECT_EQ(IListExtensions::CountByPredicate(values, [](int v) { return v % 2 == 1; }), 3);
    EXPECT_EQ(IListExtensions::CountByPredicate(std::vector<int>{}, [](int) { return true; }), 0);
    EXPECT_TRUE(IListExtensions::TrueForAll(values, [](int v) { return v > 0; }));
    // With no item to reject, the answer is true even for a predicate that rejects everything.
    EXPECT_TRUE(IListExtensions::TrueForAll(std::vector<int>{}, [](int) { return false; }));
    int tested = 0;
    EXPECT_FALSE(IListExtensions::TrueForAll(values, [&](int v) {
        ++tested;
        return v < 2;
    }));
    EXPECT_EQ(tested, 2) << "the walk stops at the first rejected item";
    EXPECT_THROW(IListExtensions::TrueForAll(values, std::function<bool(int)>()), NullReferenceException);
    EXPECT_THROW(IListExtensions::CountByPredicate(values, std::function<bool(int)>()),
                 NullReferenceException);
}

TEST_F(IListExtensionsTest, ContainsDuplicatesComparesEveryPair) {
    using Maybe = std::vector<std::optional<std::string>>;
    // Two empty optionals count as equal items, while a single one next to real values is no
    // duplicate.
    EXPECT_TRUE(IListExtensions::ContainsDuplicates(Maybe{"a", std::nullopt, std::nullopt}));
    EXPECT_FALSE(IListExtensions::ContainsDuplicates(Maybe{"a", std::nullopt, "b"}));
    // The equal items sit at the two ends, so comparing neighbours alone would miss them.
    EXPECT_TRUE(IListExtensions::ContainsDuplicates(Letters{"a", "b", "c", "a"}));
    EXPECT_FALSE(IListExtensions::ContainsDuplicates(Letters{"a"}));
    EXPECT_FALSE(IListExtensions::ContainsDuplicates(Letters{}));
    Hero first{1, "Kael"};
    Hero twin{1, "Kael"};
    EXPECT_FALSE(IListExtensions::ContainsDuplicates(std::vector<Hero*>{&first, &twin}))
        << "pointers compare by address";
    EXPECT_TRUE(IListExtensions::ContainsDuplicates(std::vector<Hero*>{nullptr, &first, nullptr}));
}

TEST_F(IListExtensionsTest, ClampedAndCyclicAccess) {
    const Letters letters{"a", "b", "c"};
    // The index is taken modulo the count and brought to a non-negative value: with three items -1
    // becomes 2 and -4 also becomes 2.
    EXPECT_EQ(IListExtensions::GetItemCyclic(letters, -1), "c");
    EXPECT_EQ(IListExtensions::GetItemCyclic(letters, 3), "a");
    EXPECT_EQ(IListExtensions::GetItemCyclic(letters, -4), "c");
    // 2147483648 leaves 2 when divided by 3, so the remainder is -2, and adding 3 gives index 1.
    EXPECT_EQ(IListExtensions::GetItemCyclic(letters, INT_MIN), "b");
    EXPECT_EQ(IListExtensions::GetItemClamped(letters, -5), "a");
    EXPECT_EQ(IListExtensions::GetItemClamped(letters, 9), "c");
    EXPECT_EQ(IListExtensions::GetItemClamped(letters, 1), "b");
}

TEST_F(IListExtensionsTest, ClampedAndCyclicAccessToAnEmptyListAreIndexErrors) {
    // There is no index to clamp to and no count to divide by, so an empty list must be refused
    // before either rule is applied.
    EXPECT_THROW(IListExtensions::GetItemClamped(Letters{}, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(IListExtensions::GetItemCyclic(Letters{}, 0), ArgumentOutOfRangeException);
}

TEST_F(IListExtensionsTest, MiddleItemIsTheUpperMiddle) {
    // The index is the count halved downwards: 4 / 2 = 2 gives "c", and 3 / 2 = 1 gives "b".
    EXPECT_EQ(IListExtensions::MiddleItem(Letters{"a", "b", "c", "d"}), "c");
    EXPECT_EQ(IListExtensions::MiddleItem(Letters{"a", "b", "c"}), "b");
    EXPECT_EQ(IListExtensions::MiddleItem(Letters{"a"}), "a");
    EXPECT_EQ(IListExtensions::MiddleItem(Letters{}), "");
    EXPECT_EQ(IListExtensions::MiddleItem(std::vector<Hero*>{}), nullptr);
}

TEST_F(IListExtensionsTest, PullsRemoveWhatTheyReturn) {
    Letters letters{"a", "b", "c"};
    EXPECT_EQ(IListExtensions::PullFirst(letters), "a");
    EXPECT_EQ(IListExtensions::PullLast(letters), "c");
    EXPECT_EQ(letters, (Letters{"b"}));
    Letters empty;
    EXPECT_EQ(IListExtensions::PullFirst(empty), "");
    EXPECT_EQ(IListExtensions::PullLast(empty), "");
    EXPECT_EQ(IListExtensions::PullRandomItem(empty), "");
    EXPECT_TRUE(empty.empty());
    // A unique_ptr cannot be copied, so this compiles only if the item is moved out of the list
    // before its slot is erased.
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(7));
    EXPECT_EQ(*IListExtensions::PullFirst(owned), 7) << "an owning list hands its item over";
    EXPECT_TRUE(owned.empty());
}

TEST_F(IListExtensionsTest, PullRandomItemTakesTheItemAtOneDraw) {
    Letters letters{"a", "b", "c", "d", "e"};
    Random replay = Replay();
    const auto index = static_cast<std::size_t>(replay.Next(5));
    // Copied beforehand, because the pull erases the item from the list.
    const std::string expected = letters[index];
    EXPECT_EQ(IListExtensions::PullRandomItem(letters), expected);
    EXPECT_EQ(letters.size(), 4u);
    // The letters are all different, so a count of 0 proves that the item returned is also the one
    // removed.
    EXPECT_EQ(std::count(letters.begin(), letters.end(), expected), 0);
    // The replay goes on with a bound of 4, the new count. The values agree only if the pull
    // before it drew once.
    EXPECT_EQ(IListExtensions::RandomIndex(letters), replay.Next(4));
    // An empty list gives 0, although that is no valid index for it; a caller has to check for
    // emptiness first.
    EXPECT_EQ(IListExtensions::RandomIndex(Letters{}), 0);
}

TEST_F(IListExtensionsTest, RandomSubsetPaths) {
    Letters ten;
    for (char c = 'a'; c <= 'j'; ++c) ten.emplace_back(1, c);
    // Size 3 is below half the count: the items come in the order drawn.
    Random replay = Replay();
    Letters drawn;
    std::vector<bool> seen(10, false);
    // An index drawn a second time is skipped but has still used up a draw, so the loop may run
    // more than three times. The helper must handle repeats in the same way for both results to
    // match.
    while (drawn.size() < 3) {
        const auto index = static_cast<std::size_t>(replay.Next(10));
        if (!seen[index]) drawn.push_back(ten[index]);
        seen[index] = true;
    }
    EXPECT_EQ(IListExtensions::RandomSubset(ten, 3), drawn);
    // Sizes 5 and 7 leave out drawn indexes: the rest come in list order.
    for (int size : {5, 7}) {
        // The subset is not predicted here, since the stream has already moved on; only size and
        // order are checked. Because the source letters ascend, a sorted subset is one in list
        // order. Size 5 is exactly half of ten and already belongs to this path.
        const Letters subset = IListExtensions::RandomSubset(ten, size);
        ASSERT_EQ(subset.size(), static_cast<std::size_t>(size));
        EXPECT_TRUE(std::is_sorted(subset.begin(), subset.end())) << size;
    }
    EXPECT_EQ(IListExtensions::RandomSubset(ten, 10), ten);
    // A size above the count is cut to the whole list, and a negative one below is treated as 0.
    EXPECT_EQ(IListExtensions::RandomSubset(ten, 12), ten);
    EXPECT_TRUE(IListExtensions::RandomSubset(ten, 0).empty());
    EXPECT_TRUE(IListExtensions::RandomSubset(ten, -3).empty());
}

TEST_F(IListExtensionsTest, RandomSubsetItemsAreDistinct) {
    std::vector<int> values(50);
    for (int i = 0; i < 50; ++i) values[static_cast<std::size_t>(i)] = i;
    // Running through all sizes from 0 to 50 covers both ways of choosing, the switch between them
    // and the two ends.
    for (int size = 0; size <= 50; ++size) {
        std::vector<int> subset = IListExtensions::RandomSubset(values, size);
        ASSERT_EQ(subset.size(), static_cast<std::size_t>(size));
        std::sort(subset.begin(), subset.end());
        // The source values are all different, so after sorting, two equal neighbours would mean
        // that one index was used twice.
        ASSERT_EQ(std::adjacent_find(subset.begin(), subset.end()), subset.end()) << size;
    }
}

TEST_F(IListExtensionsTest, RandomSubsetWithAPredicatePicksAmongTheAccepted) {
    const std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    // Exactly four items are accepted and four are wanted, so the whole accepted list comes back
    // in order, whatever the stream holds.
    const std::vector<int> even = IListExtensions::RandomSubset(values, 4, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(even, (std::vector<int>{2, 4, 6, 8}));
    EXPECT_TRUE(IListExtensions::RandomSubset(std::vector<int>{}, 2, [](int) { return true; }).empty());
}

TEST_F(IListExtensionsTest, RemovalsByPredicate) {
    std::vector<int> values{1, 2, 3, 4, 2, 5};
    std::vector<int> seen;
    // Going from the end keeps the indexes of the items still to be tested valid, since an erase
    // shifts only the items behind it.
    IListExtensions::RemoveAllByPredicate(values, [&](int v) {
        seen.push_back(v);
        return v % 2 == 0;
    });
    EXPECT_EQ(values, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(seen, (std::vector<int>{5, 2, 4, 3, 2, 1})) << "from the last item to the first";
    std::vector<int> twice{2, 1, 2, 1};
    IListExtensions::RemoveFirstByPredicate(twice, [](int v) { return v == 1; });
    EXPECT_EQ(twice, (std::vector<int>{2, 2, 1}));
    // The list is {2, 2, 1} here; removing the later 2 leaves {2, 1}.
    IListExtensions::RemoveLastByPredicate(twice, [](int v) { return v == 2; });
    EXPECT_EQ(twice, (std::vector<int>{2, 1}));
    // Without a match the list stays as it is and nothing is thrown.
    IListExtensions::RemoveLastByPredicate(twice, [](int v) { return v == 9; });
    EXPECT_EQ(twice, (std::vector<int>{2, 1}));
}

TEST_F(IListExtensionsTest, RemoveFirstAndLast) {
    IntList list;
    for (int value : {1, 2, 3}) list.Add(value);
    IListExtensions::RemoveFirst(list);
    IListExtensions::RemoveLast(list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], 2);
    Letters empty;
    IListExtensions::RemoveFirst(empty);
    IListExtensions::RemoveLast(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(IListExtensionsTest, Rotations) {
    Letters letters{"a", "b", "c"};
    // The first item goes to the end. The first turn to the right below undoes this, and the
    // second takes "c" from the end to the front.
    IListExtensions::RotateToLeft(letters);
    EXPECT_EQ(letters, (Letters{"b", "c", "a"}));
    IListExtensions::RotateToRight(letters);
    IListExtensions::RotateToRight(letters);
    EXPECT_EQ(letters, (Letters{"c", "a", "b"}));
    Letters empty;
    IListExtensions::RotateToLeft(empty);
    IListExtensions::RotateToRight(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(IListExtensionsTest, MoveInsertsIntoTheShortenedList) {
    Letters letters{"a", "b", "c", "d"};
    // The target index counts after the removal: taking "a" out leaves b, c, d, and inserting at 2
    // gives b, c, a, d.
    IListExtensions::Move(letters, 0, 2);
    EXPECT_EQ(letters, (Letters{"b", "c", "a", "d"}));
    IListExtensions::Move(letters, 0, 4);
    EXPECT_EQ(letters, (Letters{"b", "c", "a", "d"})) << "4 is not a valid index";
    IListExtensions::Move(letters, 3, 0);
    EXPECT_EQ(letters, (Letters{"d", "b", "c", "a"}));
    // Taking "b" out leaves d, c, a, so index 3 is then the end of the list and the item is
    // appended.
    IListExtensions::Move(letters, 1, 3);
    EXPECT_EQ(letters, (Letters{"d", "c", "a", "b"}));
    // Invalid indexes are ignored here without an error, unlike in Swap, which throws for them.
    IListExtensions::Move(letters, -1, 0);
    EXPECT_EQ(letters, (Letters{"d", "c", "a", "b"}));
}

TEST_F(IListExtensionsTest, SwapExchangesOrRefusesInvalidIndexes) {
    Letters letters{"a", "b", "c"};
    IListExtensions::Swap(letters, 0, 2);
    EXPECT_EQ(letters, (Letters{"c", "b", "a"}));
    IListExtensions::Swap(letters, 1, 1);
    EXPECT_EQ(letters, (Letters{"c", "b", "a"}));
    EXPECT_THROW(IListExtensions::Swap(letters, 0, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(IListExtensions::Swap(letters, -1, 0), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace utility
