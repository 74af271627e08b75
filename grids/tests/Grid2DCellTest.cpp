/*
 * Checks what happens to single cells of a Grid2D: building a grid, reading, writing, swapping and
 * stepping from a point to its neighbor. Two settings run through the tests, and their order
 * matters: a point is wrapped first, an outside value then answers reads off the grid, and without
 * either the access fails. Reads and moves are tables over the nine cells of Letters. Several
 * other tests change settings and cells step by step on one grid, so their lines depend on the
 * order they stand in.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "grids/Grid2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using D = Grid2DDirection;

// A 3 by 3 grid whose cells read, row by row, "abc", "def", "ghi".
Grid2D<char> Letters() {
    // Each cell has its own letter, 'a' + 3y + x, so a wrong coordinate shows up as a wrong
    // letter: (2, 1) is 'a' + 5, 'f'.
    Grid2D<char> grid(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) grid.SetItem(x, y, static_cast<char>('a' + y * 3 + x));
    return grid;
}

TEST(Grid2D, ANewGridHoldsDefaultCellsWithoutWrappingOrOutsideValue) {
    const Grid2D<int> grid(4, 3);
    EXPECT_EQ(grid.Width(), 4);
    EXPECT_EQ(grid.Height(), 3);
    EXPECT_EQ(grid.Area(), 12);
    EXPECT_FALSE(grid.Wrapping());
    EXPECT_FALSE(grid.UsingOutsideValue());
    EXPECT_TRUE(grid.ForAllCells([](int cell) { return cell == 0; }));
    const Grid2D<std::string> texts(2, 2);
    EXPECT_EQ(texts.GetItem(1, 1), "");
}

TEST(Grid2D, ANegativeSizeIsRefusedNamingTheArgument) {
    // With both sizes negative the width is the one named, so it has to be checked before the
    // height.
    for (const auto& [w, h, name] :
         {std::tuple{-1, 3, "width"}, std::tuple{3, -1, "height"}, std::tuple{INT_MIN, INT_MIN, "width"}}) {
        try {
            Grid2D<int> grid(w, h);
            ADD_FAILURE() << w << " by " << h << " was built";
        } catch (const utility::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), name);
        }
    }
}

TEST(Grid2D, MoreCellsThanAnArrayHoldsIsRefusedBeforeAnythingIsAllocated) {
    // 65536 * 65536 is 2 to the 32nd, which a 32-bit product would turn into 0, and INT_MAX * 2
    // would turn into -2. The limit therefore has to be checked in a wider type or by division.
    EXPECT_THROW(Grid2D<char>(65536, 65536), utility::ArgumentException);
    EXPECT_THROW(Grid2D<char>(INT_MAX, 2), utility::ArgumentException);
}

TEST(Grid2D, BoolCellsAreRealCells) {
    Grid2D<bool> grid(2, 1);
    grid.SetItem(1, 0, true);
    // A real reference to the stored cell. It reads false after the swap below, which a copy or
    // the temporary made from a std::vector<bool> proxy would not do.
    const bool& cell = grid.GetItem(1, 0);
    EXPECT_TRUE(cell);
    grid.Swap(0, 0, 1, 0);
    EXPECT_TRUE(grid.GetItem(0, 0));
    EXPECT_FALSE(cell);
}

enum class Mode { Plain, Outside, Wrapping };

// One read. The expected letter 0 can stand for a failure because no cell of Letters and no
// outside value used here is 0.
struct ReadCase {
    const char* name;
    Mode mode;
    Point2D point;
    char expected;  // 0: an index error
};

class Grid2DReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Grid2DReads, WrapThenOutsideValueThenTheCell) {
    const ReadCase& c = GetParam();
    Grid2D<char> grid = Letters();
    if (c.mode == Mode::Outside) grid.SetOutsideValue('*');
    if (c.mode == Mode::Wrapping) {
        grid.SetOutsideValue('*');  // wrapping comes first: the outside value is never read
        grid.SetWrapping(true);
    }
    if (c.expected == 0) {
        // An index error is expected from the named read and from the call operator alike; the
        // return keeps the comparisons below from reading the same point.
        EXPECT_THROW(grid.GetItem(c.point), utility::IndexOutOfRangeException);
        EXPECT_THROW(grid(c.point.X(), c.point.Y()), utility::IndexOutOfRangeException);
        return;
    }
    EXPECT_EQ(grid.GetItem(c.point), c.expected);
    EXPECT_EQ(grid.GetItem(c.point.X(), c.point.Y()), c.expected);
    EXPECT_EQ(grid[c.point], c.expected);
    EXPECT_EQ(grid(c.point.X(), c.point.Y()), c.expected);
}

// Wrapping takes the non-negative remainder by 3, where the % operator would give -1 for -7. (-7,
// 10) becomes (2, 1), 'f'. Null has INT_MIN in both coordinates, and INT_MIN is 3 * -715827883 +
// 1, so it lands on (1, 1), 'e'; INT_MAX also leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Grid2DReads,
    ::testing::Values(ReadCase{"PlainOnTheGrid", Mode::Plain, {2, 1}, 'f'},
                      ReadCase{"PlainWestOfTheGrid", Mode::Plain, {-1, 0}, 0},
                      ReadCase{"PlainSouthOfTheGrid", Mode::Plain, {0, 3}, 0},
                      ReadCase{"PlainAtNull", Mode::Plain, Point2D::Null, 0},
                      ReadCase{"OutsideOnTheGrid", Mode::Outside, {0, 2}, 'g'},
                      ReadCase{"OutsideEastOfTheGrid", Mode::Outside, {3, 0}, '*'},
                      ReadCase{"OutsideAtNull", Mode::Outside, Point2D::Null, '*'},
                      ReadCase{"WrappingOnTheGrid", Mode::Wrapping, {1, 1}, 'e'},
                      ReadCase{"WrappingOneWestOfTheGrid", Mode::Wrapping, {-1, 0}, 'c'},
                      ReadCase{"WrappingOneNorthOfTheGrid", Mode::Wrapping, {0, -1}, 'g'},
                      ReadCase{"WrappingFarAway", Mode::Wrapping, {-7, 10}, 'f'},
                      ReadCase{"WrappingAtNull", Mode::Wrapping, Point2D::Null, 'e'},
                      ReadCase{"WrappingAtTheLargestPoint", Mode::Wrapping, {INT_MAX, INT_MAX}, 'e'}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Grid2D, ClearingTheOutsideValueBringsBackTheIndexError) {
    Grid2D<char> grid = Letters();
    grid.SetOutsideValue('*');
    EXPECT_TRUE(grid.UsingOutsideValue());
    grid.ClearOutsideValue();
    EXPECT_FALSE(grid.UsingOutsideValue());
    EXPECT_THROW(grid.GetItem(-1, 0), utility::IndexOutOfRangeException);
    grid.SetOutsideValue('#');
    EXPECT_EQ(grid.GetItem(-1, 0), '#');
}

TEST(Grid2D, WritesWrapOrFailAndNeverTouchTheOutsideValue) {
    Grid2D<char> grid = Letters();
    grid.SetOutsideValue('*');
    // The outside value serves reads, not writes: without wrapping a write off the grid fails, and
    // the read below still gives '*', not 'x'.
    EXPECT_THROW(grid.SetItem(3, 0, 'x'), utility::IndexOutOfRangeException);
    EXPECT_THROW(grid.SetItem(Point2D::Null, 'x'), utility::IndexOutOfRangeException);
    EXPECT_EQ(grid.GetItem(3, 0), '*');

    grid.SetWrapping(true);
    // (-1, 4) wraps onto (2, 1): -1 is one before column 0, and 4 is one past a full turn of 3.
    grid.SetItem(-1, 4, 'x');
    EXPECT_EQ(grid.GetItem(2, 1), 'x');
    grid.SetItem(Point2D(3, 3), 'y');
    EXPECT_EQ(grid.GetItem(0, 0), 'y');
}

TEST(Grid2D, FillSetsEveryCell) {
    Grid2D<char> grid = Letters();
    grid.Fill('z');
    EXPECT_TRUE(grid.ForAllCells([](char cell) { return cell == 'z'; }));
}

TEST(Grid2D, SwapExchangesTwoCellsWrappedOrNotAtAll) {
    Grid2D<char> grid = Letters();
    grid.Swap(0, 0, 2, 2);
    EXPECT_EQ(grid.GetItem(0, 0), 'i');
    EXPECT_EQ(grid.GetItem(2, 2), 'a');
    // Without wrapping a point off the grid fails and leaves both cells as they were.
    EXPECT_THROW(grid.Swap(1, 1, 3, 1), utility::IndexOutOfRangeException);
    // The bad point comes second above and first here. Either way (1, 1) keeps its 'e', so Swap
    // has to resolve both points before it moves anything.
    EXPECT_THROW(grid.Swap(Point2D(3, 1), Point2D(1, 1)), utility::IndexOutOfRangeException);
    EXPECT_EQ(grid.GetItem(1, 1), 'e');
    grid.SetWrapping(true);
    // (0, 0) holds the 'i' from the first swap, so that is what arrives at (1, 1).
    grid.Swap(Point2D(1, 1), Point2D(3, -3));  // (0, 0)
    EXPECT_EQ(grid.GetItem(0, 0), 'e');
    EXPECT_EQ(grid.GetItem(1, 1), 'i');
}

// One step from a point. An expected Null means that the step ends off a grid without wrapping.
struct MoveCase {
    const char* name;
    bool wrapping;
    Point2D from;
    D direction;
    Point2D expected;
};

class Grid2DMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Grid2DMoves, GetNeighborCoordsStepsWrapsOrGivesNull) {
    const MoveCase& c = GetParam();
    Grid2D<char> grid = Letters();
    grid.SetWrapping(c.wrapping);
    EXPECT_EQ(grid.GetNeighborCoords(c.from, c.direction), c.expected);
    EXPECT_EQ(grid.GetNeighborCoords(c.from.X(), c.from.Y(), c.direction), c.expected);
}

// Only the end of the step is judged: (-1, 0) lies off the grid, yet east of it is (0, 0). The
// step is taken before wrapping: (5, 5) south is (5, 6), then (2, 0). At INT_MAX the step rolls
// over to INT_MIN, remainder 1, hence (1, 1); wrapping first and stepping then would give (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, Grid2DMoves,
    ::testing::Values(
        MoveCase{"NorthWestOfTheCentre", false, {1, 1}, D::NorthWest, {0, 0}},
        MoveCase{"NorthOfTheCentre", false, {1, 1}, D::North, {1, 0}},
        MoveCase{"NorthEastOfTheCentre", false, {1, 1}, D::NorthEast, {2, 0}},
        MoveCase{"WestOfTheCentre", false, {1, 1}, D::West, {0, 1}},
        MoveCase{"EastOfTheCentre", false, {1, 1}, D::East, {2, 1}},
        MoveCase{"SouthWestOfTheCentre", false, {1, 1}, D::SouthWest, {0, 2}},
        MoveCase{"SouthOfTheCentre", false, {1, 1}, D::South, {1, 2}},
        MoveCase{"SouthEastOfTheCentre", false, {1, 1}, D::SouthEast, {2, 2}},
        MoveCase{"OffTheNorthEdge", false, {0, 0}, D::North, Point2D::Null},
        MoveCase{"OffTheSouthEastCorner", false, {2, 2}, D::SouthEast, Point2D::Null},
        MoveCase{"BackOntoTheGrid", false, {-1, 0}, D::East, {0, 0}},
        MoveCase{"WrappedAtTheNorthWestCorner", true, {0, 0}, D::NorthWest, {2, 2}},
        MoveCase{"WrappedAtTheEastEdge", true, {2, 1}, D::East, {0, 1}},
        MoveCase{"WrappedFromFarAway", true, {5, 5}, D::South, {2, 0}},
        // From Null the step wraps at the end of the 32-bit range (no overflow):
        // (INT_MIN, INT_MIN - 1) is (INT_MIN, INT_MAX), which wraps onto (1, 1).
        MoveCase{"NorthFromNull", false, Point2D::Null, D::North, Point2D::Null},
        MoveCase{"NorthWestFromNull", false, Point2D::Null, D::NorthWest, Point2D::Null},
        MoveCase{"NorthFromNullWrapped", true, Point2D::Null, D::North, {1, 1}},
        MoveCase{"NorthWestFromNullWrapped", true, Point2D::Null, D::NorthWest, {1, 1}},
        MoveCase{"SouthEastFromTheLargestPoint", false, {INT_MAX, INT_MAX}, D::SouthEast, Point2D::Null},
        MoveCase{"SouthEastFromTheLargestPointWrapped", true, {INT_MAX, INT_MAX}, D::SouthEast, {1, 1}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Grid2D, NeighborReadsAndWritesGoThroughTheStep) {
    Grid2D<char> grid = Letters();
    EXPECT_EQ(grid.GetNeighbor(1, 1, D::NorthEast), 'c');
    EXPECT_EQ(grid.GetNeighbor(Point2D(0, 2), D::North), 'd');
    EXPECT_THROW(grid.GetNeighbor(0, 0, D::West), utility::IndexOutOfRangeException);
    // The value stands before the direction in this call. Southwest of (1, 1) is (0, 2).
    grid.SetNeighbor(1, 1, 'x', D::SouthWest);
    EXPECT_EQ(grid.GetItem(0, 2), 'x');
    EXPECT_THROW(grid.SetNeighbor(Point2D(2, 2), 'x', D::East), utility::IndexOutOfRangeException);
    grid.SetOutsideValue('*');
    EXPECT_EQ(grid.GetNeighbor(Point2D::Null, D::North), '*');
    grid.SetWrapping(true);
    // East of (2, 2) is (3, 2), which wraps onto (0, 2) and overwrites the 'x' written above.
    grid.SetNeighbor(Point2D(2, 2), 'y', D::East);
    EXPECT_EQ(grid.GetItem(0, 2), 'y');
    EXPECT_EQ(grid.GetNeighbor(0, 0, D::NorthWest), 'i');
}

TEST(Grid2D, AnUndefinedDirectionIsAnArgumentErrorInEveryMove) {
    Grid2D<char> grid = Letters();
    // Neither value names a direction. That is reported as an argument error, not as an index
    // error or a Null, even though the point is on the grid.
    for (const int value : {8, -1}) {
        const auto direction = static_cast<D>(value);
        EXPECT_THROW(grid.GetNeighborCoords(1, 1, direction), utility::ArgumentException);
        EXPECT_THROW(grid.GetNeighbor(1, 1, direction), utility::ArgumentException);
        EXPECT_THROW(grid.SetNeighbor(1, 1, 'x', direction), utility::ArgumentException);
    }
    EXPECT_EQ(grid.GetItem(1, 1), 'e');
}

// With nothing to wrap onto, wrapping changes nothing: an empty grid never divides by its size.
TEST(Grid2D, AnEmptyGridWithWrappingOnReadsAsOneWithout) {
    for (const auto& [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
        Grid2D<int> grid(w, h);
        grid.SetWrapping(true);
        EXPECT_TRUE(grid.Wrapping());
        EXPECT_EQ(grid.Area(), 0);
        EXPECT_THROW(grid.GetItem(0, 0), utility::IndexOutOfRangeException);
        EXPECT_THROW(grid.GetItem(-1, -1), utility::IndexOutOfRangeException);
        EXPECT_THROW(grid.SetItem(0, 0, 1), utility::IndexOutOfRangeException);
        EXPECT_THROW(grid.Swap(0, 0, 1, 1), utility::IndexOutOfRangeException);
        EXPECT_EQ(grid.GetNeighborCoords(0, 0, D::East), Point2D::Null);
        EXPECT_TRUE(grid.GetNeighborList(0, 0).empty());
        EXPECT_TRUE(grid.GetNeighborList(0, 0, Grid2DNeighborhood::Chessboard).empty());
        EXPECT_TRUE(grid.GetNeighborCoordList(0, 0, Grid2DNeighborhood::Chessboard).empty());
        EXPECT_TRUE(grid.GetNeighborDirList(Point2D::Zero).empty());
        EXPECT_FALSE(grid.ExistsCell([](int) { return true; }));
        EXPECT_TRUE(grid.FindAllCoordinates([](int) { return true; }).empty());
        // Since wrapping has no effect here, the outside value comes into play even with wrapping
        // on: the read gives 7, and the neighbor list, empty until now, holds it four times.
        grid.SetOutsideValue(7);
        EXPECT_EQ(grid.GetItem(0, 0), 7);
        EXPECT_EQ(grid.GetNeighborList(0, 0), (std::vector<int>{7, 7, 7, 7}));
    }
}

}  // namespace
}  // namespace grids
