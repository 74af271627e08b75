/*
 * Checks the array helpers on std::vector and boost::multi_array. The helpers that return a
 * changed copy must leave their argument alone, while the index tests and Flatten must follow an
 * array's shape and index bases rather than its memory layout. TwoByThree supplies a small
 * numbered grid to several tests. The random index test works on a shared generator, whose state
 * outlives the test, so it seeds it both before and after its draws.
 */
#include <gtest/gtest.h>

#include <boost/multi_array.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "utility/ArrayExtensions.h"
#include "utility/ArrayUtil.h"
#include "utility/Exceptions.h"
#include "utility/Random.h"

namespace utility {
namespace {

TEST(ArrayExtensions, AppendAndReturnLeavesTheArgument) {
    const std::vector<int> original = {1, 2};
    const std::vector<int> appended = ArrayExtensions::AppendAndReturn(original, 3);
    EXPECT_EQ(appended, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(original, (std::vector<int>{1, 2}));
    EXPECT_EQ(ArrayExtensions::AppendAndReturn(std::vector<std::string>{}, std::string("a")),
              (std::vector<std::string>{"a"}));
}

TEST(ArrayExtensions, AppendUniqueAndReturnSkipsPresentItems) {
    const std::vector<int> original = {1, 2};
    const std::vector<int> same = ArrayExtensions::AppendUniqueAndReturn(original, 2);
    EXPECT_EQ(same, (std::vector<int>{1, 2}));
    EXPECT_NE(same.data(), original.data());  // a new array, not the argument
    EXPECT_EQ(ArrayExtensions::AppendUniqueAndReturn(original, 3), (std::vector<int>{1, 2, 3}));
}

TEST(ArrayExtensions, RemoveAllByPredicateAndReturnWalksFromTheEnd) {
    const std::vector<int> original = {1, 2, 3, 4, 5};
    std::vector<int> seen;
    // The predicate records each value it is given, so the order of the visits can be checked as
    // well as the result. The kept items still come out in their original order.
    const std::vector<int> kept = ArrayExtensions::RemoveAllByPredicateAndReturn(original, [&](int v) {
        seen.push_back(v);
        return v % 2 == 0;
    });
    EXPECT_EQ(kept, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(original.size(), 5u);
    EXPECT_TRUE(ArrayExtensions::RemoveAllByPredicateAndReturn(original, [](int) { return true; }).empty());
}

TEST(ArrayExtensions, FindAndFindIndex) {
    const std::vector<int> values{4, 7, 9, 7};
    EXPECT_EQ(ArrayExtensions::Find(values, [](int v) { return v > 5; }), 7);
    EXPECT_EQ(ArrayExtensions::FindIndex(values, [](int v) { return v > 5; }), 1);
    // Without a match, Find returns the element type's default value, 0 here and an empty string
    // below, so a stored 0 looks the same as a miss. FindIndex tells them apart with -1.
    EXPECT_EQ(ArrayExtensions::Find(values, [](int v) { return v > 50; }), 0);
    EXPECT_EQ(ArrayExtensions::FindIndex(values, [](int v) { return v > 50; }), -1);
    EXPECT_EQ(ArrayExtensions::Find(std::vector<std::string>{}, [](const std::string&) { return true; }), "");
}

TEST(ArrayExtensions, InsertAndReturnLeavesTheArgument) {
    const std::vector<int> values{1, 2, 3};
    EXPECT_EQ(ArrayExtensions::InsertAndReturn(values, 0, 9), (std::vector<int>{9, 1, 2, 3}));
    // An index equal to the size is valid and appends; 4 and -1 are the nearest indices that
    // throw.
    EXPECT_EQ(ArrayExtensions::InsertAndReturn(values, 3, 9), (std::vector<int>{1, 2, 3, 9}));
    EXPECT_EQ(ArrayExtensions::InsertAndReturn(values, 1, 9), (std::vector<int>{1, 9, 2, 3}));
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(ArrayExtensions::InsertAndReturn(values, 4, 9), ArgumentOutOfRangeException);
    EXPECT_THROW(ArrayExtensions::InsertAndReturn(values, -1, 9), ArgumentOutOfRangeException);
}

TEST(ArrayExtensions, RemoveFirstAndLastByPredicateAndReturn) {
    const std::vector<int> values{1, 2, 1, 2};
    const auto isTwo = [](int v) { return v == 2; };
    // The value 2 sits at indices 1 and 3. Removing the first leaves 1, 1, 2 and removing the last
    // leaves 1, 2, 1, so the two results cannot be confused.
    EXPECT_EQ(ArrayExtensions::RemoveFirstByPredicateAndReturn(values, isTwo), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(ArrayExtensions::RemoveLastByPredicateAndReturn(values, isTwo), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(ArrayExtensions::RemoveLastByPredicateAndReturn(values, [](int v) { return v == 5; }), values);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 1, 2}));
}

TEST(ArrayExtensions, IsLengthInRange) {
    // Both bounds are inclusive, so a length of 2 passes a range of 2 to 2.
    EXPECT_TRUE(ArrayExtensions::IsLengthInRange(std::vector<int>{1, 2}, 2, 2));
    EXPECT_FALSE(ArrayExtensions::IsLengthInRange(std::vector<int>{1, 2}, 3, 5));
    EXPECT_FALSE(ArrayExtensions::IsLengthInRange(std::vector<int>{1, 2}, 5, 0))
        << "the bounds are not swapped";
}

using Grid = boost::multi_array<int, 2>;

// The rows are 1, 2, 3 and 4, 5, 6, so a flattened result shows the order in which the grid was
// read.
Grid TwoByThree() {
    Grid grid(boost::extents[2][3]);
    int value = 1;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) grid[row][column] = value++;
    return grid;
}

TEST(ArrayExtensions, FlattenIsRowMajor) {
    EXPECT_EQ(ArrayExtensions::Flatten<int>(TwoByThree()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ArrayExtensions::Flatten<double>(TwoByThree()), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // One extent of 0 leaves the grid without elements, whatever the other extent is.
    EXPECT_TRUE(ArrayExtensions::Flatten<int>(Grid(boost::extents[0][4])).empty());
    EXPECT_EQ(ArrayExtensions::Flatten<long>(std::vector<int>{3, 4}), (std::vector<long>{3, 4}));
}

TEST(ArrayExtensions, FlattenReadsTheLogicalOrderWhateverTheStorage) {
    // Stored column by column, with index bases of 1 and -1; the flat order stays row by row.
    boost::multi_array<int, 2> grid(boost::extents[2][3], boost::fortran_storage_order());
    // Rows now run from 1 to 2 and columns from -1 to 1. A flatten that copied the memory as
    // stored would give 1, 4, 2, 5, 3, 6.
    grid.reindex(std::vector<int>{1, -1});
    int value = 1;
    for (int row = 1; row <= 2; ++row)
        for (int column = -1; column <= 1; ++column) grid[row][column] = value++;
    EXPECT_EQ(ArrayExtensions::Flatten<int>(grid), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    boost::multi_array<int, 3> cube(boost::extents[2][2][2]);
    // The cube has the default row-major storage, where memory order and logical order agree, so
    // numbering it through data() also numbers it in the order Flatten must give.
    for (int k = 0; k < 8; ++k) cube.data()[k] = k;
    EXPECT_EQ(ArrayExtensions::Flatten<int>(cube), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ArrayExtensions, FillSetsEveryElementOfAOneDimensionalArray) {
    std::vector<int> values(3);
    ArrayExtensions::Fill(values, 7);
    EXPECT_EQ(values, (std::vector<int>{7, 7, 7}));
    boost::multi_array<int, 1> line(boost::extents[4]);
    ArrayExtensions::Fill(line, 2);
    EXPECT_EQ(ArrayExtensions::Flatten<int>(line), (std::vector<int>{2, 2, 2, 2}));
    Grid grid = TwoByThree();
    // Fill accepts one dimension only; a grid is refused with an exception.
    EXPECT_THROW(ArrayExtensions::Fill(grid, 0), ArgumentException);
}

TEST(ArrayExtensions, IndexTestsOfASquare) {
    const Grid square(boost::extents[3][3]);
    // A corner needs both indices at an end of their dimension, a border just one. In this square
    // {0, 2} is a corner, {1, 2} lies on the last column and {1, 1} is the centre.
    EXPECT_TRUE(ArrayExtensions::IndexInCorner(square, {0, 2}));
    EXPECT_FALSE(ArrayExtensions::IndexInCorner(square, {1, 2}));
    EXPECT_TRUE(ArrayExtensions::IndexInBorder(square, {1, 2}));
    EXPECT_FALSE(ArrayExtensions::IndexInBorder(square, {1, 1}));
    EXPECT_TRUE(ArrayExtensions::IndexInRange(square, {2, 0}));
    EXPECT_FALSE(ArrayExtensions::IndexInRange(square, {3, 0}));
    EXPECT_FALSE(ArrayExtensions::IndexInRange(square, {0, -1}));
}

TEST(ArrayExtensions, IndexTestsUseTheIndexBases) {
    Grid grid(boost::extents[2][3]);
    grid.reindex(std::vector<int>{1, -1});
    // With bases 1 and -1, {2, 1} is the last element, while {0, 0} falls before the first row.
    // Tests that assumed a base of 0 would get both wrong.
    EXPECT_TRUE(ArrayExtensions::IndexInRange(grid, {2, 1}));
    EXPECT_FALSE(ArrayExtensions::IndexInRange(grid, {0, 0}));
    EXPECT_TRUE(ArrayExtensions::IndexInCorner(grid, {1, -1}));
    EXPECT_TRUE(ArrayExtensions::IndexInBorder(grid, {2, 0}));
    // A vector counts as one dimension starting at 0, so 3 is the last index of four elements.
    EXPECT_TRUE(ArrayExtensions::IndexInRange(std::vector<int>(4), {3}));
    EXPECT_TRUE(ArrayExtensions::IndexInCorner(std::vector<int>(4), {0}));
}

TEST(ArrayExtensions, IndexListsShorterThanTheRankAreIndexErrors) {
    const Grid square(boost::extents[3][3]);
    // The indices given here pass as far as they go: 1 is in range, and 0 below is at an end. The
    // answer therefore depends on the missing index, which must throw and not count as false.
    EXPECT_THROW(ArrayExtensions::IndexInRange(square, {1}), IndexOutOfRangeException);
    EXPECT_THROW(ArrayExtensions::IndexInBorder(square, {}), IndexOutOfRangeException);
    EXPECT_THROW(ArrayExtensions::IndexInCorner(square, {0}), IndexOutOfRangeException);
}

TEST(ArrayExtensions, RandomIndexDrawsFromTheGamesGenerator) {
    // A generator made for each call would give the same index to calls in the same millisecond.
    Random::SeedShared(Random::DefaultSeed);
    // replay starts from the same seed, so each RandomIndex call must match its next draw. A call
    // that drew twice, or not at all, would shift the comparisons after it.
    Random replay(Random::DefaultSeed);
    const std::vector<int> values(1000);
    std::set<int> seen;
    for (int n = 0; n < 20; ++n) {
        const int index = ArrayExtensions::RandomIndex(values);
        EXPECT_EQ(index, replay.Next(1000));
        seen.insert(index);
    }
    EXPECT_GT(seen.size(), 1u);
    // The bound is the total number of elements, 2 x 3 = 6, not the length of the first dimension.
    EXPECT_EQ(ArrayExtensions::RandomIndex(TwoByThree()), replay.Next(6));
    // An empty array gives 0, which is not a valid index into it, so callers must check for
    // emptiness themselves.
    EXPECT_EQ(ArrayExtensions::RandomIndex(std::vector<int>{}), 0);
    Random::SeedShared(Random::DefaultSeed);
}

TEST(ArrayExtensions, ItemListToString) {
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<int>{1, 2, 3}, ", ", "[", "]"), "[1, 2, 3]");
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<int>{}, ", ", "[", "]"), "[]");
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<int>{}, ", "), "");
    EXPECT_EQ(ArrayExtensions::ItemListToString(TwoByThree(), ""), "123456");
    // Floats print in a short form, 0.1 and not 0.100000001, and large values use an exponent with
    // an upper-case E and a sign.
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<float>{0.1f, 1e20f}, "|"), "0.1|1E+20");
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<bool>{true, false}, ","), "True,False");
    // Null pointers and empty optionals print the word null, so they still show up as items in the
    // list.
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<const char*>{"a", nullptr}, ","), "a,null");
    EXPECT_EQ(ArrayExtensions::ItemListToString(std::vector<std::optional<int>>{4, std::nullopt}, ","),
              "4,null");
}

TEST(ArrayUtil, AppendGrowsTheArrayByOne) {
    std::vector<std::string> names{"a"};
    // Append changes the vector it is given, unlike AppendAndReturn.
    ArrayUtil::Append(names, "b");
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace utility
