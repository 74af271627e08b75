/*
 * Checks the ways to walk a grid: range for, iterators, the enumerator and the list of cell
 * snapshots. A walk reads the stored cells themselves, so wrapping and the outside value have no
 * part in it and writes ahead of it are seen, but replacing the whole grid ends it with an error.
 * Snapshots from GridCells are copies with no tie to the grid. Compile-time checks and short runs
 * of the standard range algorithms cover HexGrid2D and Graph as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "grids/Graph.h"
#include "grids/Grid2D.h"
#include "grids/GridExceptions.h"
#include "grids/HexGrid2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

// 2 by 2: "ab" over "cd".
Grid2D<char> Square() {
    Grid2D<char> grid(2, 2);
    grid.SetItem(0, 0, 'a');
    grid.SetItem(1, 0, 'b');
    grid.SetItem(0, 1, 'c');
    grid.SetItem(1, 1, 'd');
    return grid;
}

std::string Walk(const Grid2D<char>& grid) {
    std::string walked;
    for (const char cell : grid) walked += cell;
    return walked;
}

TEST(Grid2DEnumeration, WalksTheRawCellsRowByRow) {
    Grid2D<char> grid = Square();
    grid.SetWrapping(true);
    grid.SetOutsideValue('*');
    EXPECT_EQ(Walk(grid), "abcd");
    EXPECT_EQ(Walk(Grid2D<char>(0, 5)), "");
}

TEST(Grid2DEnumeration, EachPassStartsAfreshAndSeesLiveCells) {
    Grid2D<char> grid = Square();
    std::string walked;
    for (char& cell : grid) {
        walked += cell;
        if (cell == 'a') grid.SetItem(0, 1, 'x');  // ahead of the walk: seen
        // The loop variable is a reference, so this writes to the grid; walked took the letter
        // before, hence "abxd" there and "ABXD" in the cells.
        cell = static_cast<char>(cell - 'a' + 'A');
    }
    EXPECT_EQ(walked, "abxd");
    EXPECT_EQ(Walk(grid), "ABXD");
}

TEST(Grid2DEnumeration, TheEnumeratorStepsThenReadsAndCannotBeReset) {
    Grid2D<char> grid = Square();
    // A new enumerator stands before the first cell. Current fails there and again once MoveNext
    // has returned false.
    auto enumerator = grid.GetEnumerator();
    EXPECT_THROW(enumerator.Current(), utility::InvalidOperationException);
    std::string walked;
    while (enumerator.MoveNext()) walked += enumerator.Current();
    EXPECT_EQ(walked, "abcd");
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_THROW(enumerator.Current(), utility::InvalidOperationException);
    EXPECT_THROW(enumerator.Reset(), NotSupportedException);
    const Grid2D<char>& constGrid = grid;
    auto constEnumerator = constGrid.GetEnumerator();
    ASSERT_TRUE(constEnumerator.MoveNext());
    EXPECT_EQ(constEnumerator.Current(), 'a');
}

TEST(Grid2DEnumeration, AssigningAWholeGridDuringAWalkFailsAtTheNextStep) {
    Grid2D<char> grid = Square();
    const Grid2D<char> bigger(5, 5);
    int steps = 0;
    EXPECT_THROW(
        {
            for (const char cell : grid) {
                ++steps;
                // The grid is replaced at the second cell. The next step has to notice that,
                // although the new grid has 25 cells and the position would exist in it.
                if (cell == 'b') grid = bigger;
            }
        },
        utility::InvalidOperationException);
    EXPECT_EQ(steps, 2);

    Grid2D<char> source = Square();
    // Made before the move. The cells now belong to taken, yet reading through the iterator fails
    // instead of following them there.
    auto it = source.begin();
    Grid2D<char> taken = std::move(source);
    EXPECT_THROW(*it, utility::InvalidOperationException);
    EXPECT_EQ(Walk(taken), "abcd");
    EXPECT_EQ(source.Area(), 0);  // the grid moved from is left empty
}

// Checked at compile time, so a change that costs an iterator its forward category stops the
// build.
static_assert(std::forward_iterator<Grid2D<int>::iterator>);
static_assert(std::forward_iterator<Grid2D<int>::const_iterator>);
static_assert(std::ranges::forward_range<const HexGrid2D<int>>);
static_assert(std::ranges::forward_range<Graph<int>>);

TEST(Grid2DEnumeration, TheContainersWorkWithTheStandardRangeAlgorithms) {
    Grid2D<char> grid = Square();
    EXPECT_EQ(std::ranges::count(grid, 'c'), 1);
    std::ranges::fill(grid, 'q');
    EXPECT_EQ(Walk(grid), "qqqq");
    HexGrid2D<int> hex(2, 3);
    hex.SetItem(1, 2, 5);
    EXPECT_EQ(std::ranges::distance(std::ranges::find(hex, 5), hex.end()), 1);  // the last, column by column
    Graph<int> graph;
    graph.AddNode(4);
    graph.AddNode(9);
    EXPECT_EQ(*std::ranges::max_element(graph), 9);
    EXPECT_EQ(std::ranges::distance(graph.Nodes()), 2);
}

TEST(Grid2DEnumeration, CopiesAreIndependent) {
    const Grid2D<char> original = Square();
    Grid2D<char> copy = original;
    copy.SetItem(0, 0, 'z');
    EXPECT_EQ(Walk(original), "abcd");
    EXPECT_EQ(Walk(copy), "zbcd");
    copy = original;
    EXPECT_EQ(Walk(copy), "abcd");
}

TEST(Grid2DEnumeration, GridCellsAreSnapshotsRowByRow) {
    Grid2D<char> grid = Square();
    // Cell (x, y) stands at y * width + x, so (0, 1) is at index 2. Edits go neither way: the grid
    // keeps its 'c', the snapshot its 'd'.
    std::vector<Grid2D<char>::Grid2DItem> cells = grid.GridCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1].Coordinates(), Point2D(1, 0));
    EXPECT_EQ(cells[1].Item(), 'b');
    EXPECT_EQ(cells[2].Coordinates(), Point2D(0, 1));
    EXPECT_EQ(cells[2].Item(), 'c');
    cells[2].SetItem('q');
    cells[2].SetCoordinates(Point2D(7, 7));
    EXPECT_EQ(grid.GetItem(0, 1), 'c');
    grid.SetItem(1, 1, 'r');
    EXPECT_EQ(cells[3].Item(), 'd');
    EXPECT_TRUE(Grid2D<char>(3, 0).GridCells().empty());
}

}  // namespace
}  // namespace grids
