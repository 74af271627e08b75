/*
 * Exercises a rectangular maze whose cells carry values and whose four sides carry borders,
 * together with a path cursor that opens borders as it moves. Two touching cells share one stored
 * border, so a write through either is seen from the other; wrapping also joins the opposite outer
 * edges. The cursor tests combine these rules with wrapping, the outside value and positions off
 * the grid. Many checks compare or count the borders of the whole maze, to catch a write that
 * landed in the wrong place.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grids/Maze2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using D = Grid2DDirection;
using Maze = Maze2D<int, int>;
using Points = std::vector<Point2D>;

// The directions that name a side of a cell. The diagonals are left out because asking for a
// border in such a direction is an error.
constexpr D EdgeDirections[] = {D::North, D::West, D::East, D::South};

// Writes a fresh number into every border entry that still holds 0, through every side of
// every cell, and returns how many numbers it handed out: the number of distinct entries.
int NumberEveryBorder(Maze& maze) {
    // Numbers start at 1, so an entry that has been numbered never reads as 0 again and is counted
    // once, however many sides show it. Entries that already held something else are skipped,
    // which lets callers prove that nothing was written before.
    int next = 0;
    for (int y = 0; y < maze.Height(); ++y)
        for (int x = 0; x < maze.Width(); ++x)
            for (const D direction : EdgeDirections)
                if (maze.GetBorder(x, y, direction) == 0) maze.SetBorder(x, y, direction, ++next);
    return next;
}

TEST(Maze2D, NeighborsShareTheBorderBetweenThem) {
    Maze maze(2, 2);
    maze.SetBorder(0, 0, D::East, 5);
    EXPECT_EQ(maze.GetBorder(1, 0, D::West), 5);
    // Column 1 is the last one and the maze does not wrap, so this side has no cell across it.
    EXPECT_EQ(maze.GetBorder(1, 0, D::East), 0);  // the outer east column, a border of its own
    maze.SetBorder(Point2D(1, 0), D::East, 6);
    EXPECT_EQ(maze.GetBorder(0, 0, D::West), 0);
    maze.SetBorder(0, 1, D::North, 7);
    EXPECT_EQ(maze.GetBorder(Point2D(0, 0), D::South), 7);
}

// A maze size and the number of separate border entries it must have, with or without wrapping.
struct ShareCase {
    const char* name;
    bool wrapping;
    int width;
    int height;
    int distinctBorders;
};

class Maze2DBorders : public ::testing::TestWithParam<ShareCase> {};

// Every side of every cell, written from one cell, reads the same from the cell across it.
TEST_P(Maze2DBorders, AreStoredOnceAndSeenFromBothSides) {
    const ShareCase& c = GetParam();
    Maze maze(c.width, c.height);
    // Wrapping decides which entry an outer side refers to, so it has to be set before the borders
    // are numbered.
    maze.SetWrapping(c.wrapping);
    EXPECT_EQ(NumberEveryBorder(maze), c.distinctBorders);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            for (const D direction : EdgeDirections) {
                const Point2D across = maze.GetNeighborCoords(x, y, direction);
                // Without wrapping an outer side has no cell across it, and so nothing to compare
                // with.
                if (across == Point2D::Null) continue;
                EXPECT_EQ(maze.GetBorder(across, Grid2DDirectionExtensions::Opposite(direction)),
                          maze.GetBorder(x, y, direction))
                    << x << "," << y << " " << static_cast<int>(direction);
            }
}

// A 3 by 2 maze has 8 west and east borders and 9 north and south ones, 17 in all. With wrapping
// the extra column and row drop out, which leaves 6 + 6 = 12. A wrapped single cell is its own
// neighbour on every side, so its west is its east, its north is its south, and 2 entries remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, Maze2DBorders,
    ::testing::Values(
        // (width + 1) x height west and east borders, width x (height + 1) north and south
        ShareCase{"ThreeByTwo", false, 3, 2, 4 * 2 + 3 * 3}, ShareCase{"OneByOne", false, 1, 1, 4},
        // With wrapping the outer column and row are the first ones.
        ShareCase{"ThreeByTwoWrapping", true, 3, 2, 3 * 2 + 3 * 2},
        ShareCase{"OneByOneWrapping", true, 1, 1, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Maze2D, WithWrappingTheLastColumnsEastIsTheFirstColumnsWest) {
    Maze maze(2, 2);
    maze.SetWrapping(true);
    maze.SetBorder(1, 0, D::East, 5);
    EXPECT_EQ(maze.GetBorder(0, 0, D::West), 5);
    maze.SetBorder(1, 1, D::South, 6);
    EXPECT_EQ(maze.GetBorder(1, 0, D::North), 6);
    // Cells off the grid wrap first.
    maze.SetBorder(-1, 2, D::West, 7);
    // In a 2 by 2 maze (-1, 2) wraps to (1, 0).
    EXPECT_EQ(maze.GetBorder(1, 0, D::West), 7);
    // Both coordinates of Null are INT_MIN, an even number, so they wrap to 0 here and Null stands
    // for the cell (0, 0).
    EXPECT_EQ(maze.GetBorder(Point2D::Null, D::West), maze.GetBorder(0, 0, D::West));
}

TEST(Maze2D, BordersOfCellsOffAGridThatDoesNotWrapAreIndexErrors) {
    Maze maze(2, 2);
    maze.SetOutsideValue(9);  // stands for cells only
    for (const Point2D off : Points{{2, 0}, {-1, 0}, {0, 2}, Point2D::Null}) {
        EXPECT_THROW(maze.GetBorder(off, D::West), utility::IndexOutOfRangeException);
        EXPECT_THROW(maze.SetBorder(off, D::North, 1), utility::IndexOutOfRangeException);
        EXPECT_THROW(maze.SetAllBorders(off, 1), utility::IndexOutOfRangeException);
        EXPECT_THROW((void)maze.CountBorders(off, [](int) { return true; }),
                     utility::IndexOutOfRangeException);
    }
    // All 3 * 2 + 2 * 3 = 12 entries still hold 0. A write that got through before its error would
    // lower the count.
    EXPECT_EQ(NumberEveryBorder(maze), 12);  // nothing was written
}

TEST(Maze2D, OnlyTheFourEdgeDirectionsHaveBorders) {
    Maze maze(2, 2);
    for (const int value : {0, 2, 5, 7, 8, -1}) {
        const auto direction = static_cast<D>(value);
        EXPECT_THROW(maze.GetBorder(0, 0, direction), utility::ArgumentException) << value;
        EXPECT_THROW(maze.SetBorder(0, 0, direction, 1), utility::ArgumentException) << value;
        // The direction is checked before the cell.
        EXPECT_THROW(maze.GetBorder(Point2D::Null, direction), utility::ArgumentException) << value;
    }
}

TEST(Maze2D, SetAllBordersWritesTheFourSides) {
    Maze maze(3, 3);
    maze.SetAllBorders(1, 1, 4);
    // The four sides are read back from the neighbours, which shows that each write reached the
    // shared entry and not a copy kept by the centre cell.
    EXPECT_EQ(maze.GetBorder(1, 0, D::South), 4);
    EXPECT_EQ(maze.GetBorder(0, 1, D::East), 4);
    EXPECT_EQ(maze.GetBorder(2, 1, D::West), 4);
    EXPECT_EQ(maze.GetBorder(1, 2, D::North), 4);
    EXPECT_EQ(maze.CountBorders(1, 1, [](int border) { return border == 4; }), 4);
    // Cell (1, 0) touches the centre only on its south side, so just one of its four borders
    // changed.
    EXPECT_EQ(maze.CountBorders(Point2D(1, 0), [](int border) { return border == 4; }), 1);
}

// Two cells, and the one border that writing between them must change, named from a cell on the
// grid.
struct BetweenCase {
    const char* name;
    bool wrapping;
    Point2D first;
    Point2D second;
    Point2D cell;  // where the border is read back, Null when nothing may change
    D side;
};

class Maze2DBetweenCells : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(Maze2DBetweenCells, SetsTheSharedBorderOfCellsOneStepApartOnly) {
    const BetweenCase& c = GetParam();
    Maze maze(3, 3);
    maze.SetWrapping(c.wrapping);
    maze.SetBorderBetweenCells(c.first, c.second, -1);
    // The expected maze gets the same change through SetBorder. Comparing every side of every cell
    // then catches a missing write as well as a stray one.
    Maze expected(3, 3);
    expected.SetWrapping(c.wrapping);
    if (c.cell != Point2D::Null) expected.SetBorder(c.cell, c.side, -1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            for (const D direction : EdgeDirections)
                EXPECT_EQ(maze.GetBorder(x, y, direction), expected.GetBorder(x, y, direction))
                    << x << "," << y << " " << static_cast<int>(direction);
}

// Being one step apart is judged on the coordinates as given, before any wrapping. So (2, 0) and
// (0, 0) do not touch in a wrapping maze although the seam joins them, while (-1, 0) and (0, 0)
// do. At the ends of the range INT_MAX - INT_MIN wraps to -1 in 32 bits, which must not be taken
// for a step. Cells that do not touch are ignored without an error, even when they are off the
// grid.
INSTANTIATE_TEST_SUITE_P(
    Cases, Maze2DBetweenCells,
    ::testing::Values(
        BetweenCase{"EastNeighbor", false, {0, 0}, {1, 0}, {0, 0}, D::East},
        BetweenCase{"WestNeighbor", false, {2, 1}, {1, 1}, {1, 1}, D::East},
        BetweenCase{"SouthNeighbor", false, {1, 1}, {1, 2}, {1, 1}, D::South},
        BetweenCase{"NorthNeighbor", false, {1, 1}, {1, 0}, {1, 0}, D::South},
        BetweenCase{"Diagonal", false, {0, 0}, {1, 1}, Point2D::Null, D::North},
        BetweenCase{"TwoColumnsApart", false, {0, 0}, {2, 0}, Point2D::Null, D::North},
        BetweenCase{"TheSameCell", false, {1, 1}, {1, 1}, Point2D::Null, D::North},
        BetweenCase{"AcrossTheSeam", true, {2, 0}, {0, 0}, Point2D::Null, D::North},
        BetweenCase{"AcrossTheSeamByCoordinates", true, {-1, 0}, {0, 0}, {0, 0}, D::West},
        // Only the second cell is on the grid: the border is its west side.
        BetweenCase{"FromJustOffTheGrid", false, {-1, 0}, {0, 0}, {0, 0}, D::West},
        BetweenCase{"FromNullToTheGrid", false, Point2D::Null, {0, 0}, Point2D::Null, D::North},
        BetweenCase{
            "FarApartAtTheEndsOfTheRange", false, {INT_MAX, 0}, {INT_MIN, 0}, Point2D::Null, D::North}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Maze2DBetweenCells, TouchingCellsBothOffAGridThatDoesNotWrapAreAnIndexError) {
    Maze maze(3, 3);
    // These cells are one step apart, so there is a border to set, but neither side of it belongs
    // to a cell on the grid. Pairs that do not touch never get as far as this error.
    EXPECT_THROW(maze.SetBorderBetweenCells(5, 0, 6, 0, 1), utility::IndexOutOfRangeException);
}

TEST(Maze2D, FillCoversCellsAndEveryBorderAndFillBordersOnlyBorders) {
    Maze maze(2, 3);
    // The first value goes to the cells and the second to the borders.
    maze.Fill(4, 8);
    EXPECT_TRUE(maze.ForAllCells([](int cell) { return cell == 4; }));
    for (const auto& cell : maze.MazeCells())
        EXPECT_EQ(cell.CountBorders([](int border) { return border == 8; }), 4);
    maze.FillBorders(1);
    EXPECT_EQ(maze.GetItem(1, 2), 4);
    // In a 2 by 3 maze, cell (1, 2) is the last corner. Its east and south sides lie in the extra
    // column and row of borders, which a fill sized by the cells would miss.
    EXPECT_EQ(maze.GetBorder(1, 2, D::East), 1);
    EXPECT_EQ(maze.GetBorder(1, 2, D::South), 1);
    maze.Fill(6);  // the grid's own fill: cells only
    EXPECT_EQ(maze.GetItem(0, 0), 6);
    EXPECT_EQ(maze.GetBorder(0, 0, D::North), 1);
}

TEST(Maze2D, AMissingPredicateIsAnArgumentNullErrorNamingIt) {
    Maze maze(2, 2);
    const std::function<bool(const int&)> empty;
    try {
        (void)maze.CountBorders(0, 0, empty);
        ADD_FAILURE() << "a missing predicate was taken";
    } catch (const utility::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "predicate");
    }
    const auto cells = maze.MazeCells();
    // The snapshots make their own check, separate from the maze's, and must name the parameter in
    // the same way.
    try {
        (void)cells.front().CountBorders(nullptr);
        ADD_FAILURE() << "a missing predicate was taken";
    } catch (const utility::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "predicate");
    }
}

TEST(Maze2DCursor, StartsAtTheOriginAndMayBePutAnywhere) {
    Maze maze(2, 2);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(0, 0));
    // The cursor's position is stored as given. Whether it lies on the grid only matters once it
    // moves.
    maze.SetPathCursor(7, -3);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(7, -3));
    maze.SetPathCursor(Point2D::Null);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D::Null);
    EXPECT_EQ(NumberEveryBorder(maze), 12);  // and no border was touched
}

TEST(Maze2DCursor, AStepCarvesTheBorderBehindItAndLeavesTheRest) {
    Maze maze(3, 3);
    maze.FillBorders(1);
    maze.MovePathCursor(D::East, 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(1, 0));
    EXPECT_EQ(maze.GetBorder(0, 0, D::East), 0);
    int passages = 0;
    // The sum runs over cells, so an inner border counts twice and an outer one once. A result of
    // 2 therefore also rules out a second opened border.
    for (const auto& cell : maze.MazeCells())
        passages += cell.CountBorders([](int border) { return border == 0; });
    EXPECT_EQ(passages, 2);  // the one border, seen from both of its cells
}

TEST(Maze2DCursor, StepsItCannotTakeDoNothing) {
    Maze maze(3, 3);
    maze.FillBorders(1);
    // With neither wrapping nor an outside value, a step off the grid is dropped: the cursor stays
    // and the outer border keeps its value.
    maze.MovePathCursor(D::North, 0);  // off the grid
    maze.MovePathCursor(D::West, 0);
    maze.MovePathCursor(D::SouthEast, 0);  // diagonals never move it
    maze.MovePathCursor(static_cast<D>(9), 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(0, 0));
    maze.SetWrapping(true);
    // On a wrapping grid a diagonal step would have a cell to land on, so this shows that the
    // direction itself is refused.
    maze.MovePathCursor(D::SouthEast, 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(0, 0));
    for (const auto& cell : maze.MazeCells())
        EXPECT_EQ(cell.CountBorders([](int border) { return border == 1; }), 4);
}

TEST(Maze2DCursor, WithWrappingAStepAcrossTheSeamWrapsTheCursorAndSetsNoBorder) {
    Maze maze(3, 3);
    maze.FillBorders(1);
    maze.SetWrapping(true);
    // From (0, 0) the step west leads to column -1, which wraps to 2. Columns 0 and 2 are not one
    // step apart, so the border on the seam stays as it was, just as when it is set between those
    // two cells directly.
    maze.MovePathCursor(D::West, 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(2, 0));
    maze.MovePathCursor(D::North, 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(2, 2));
    for (const auto& cell : maze.MazeCells())
        EXPECT_EQ(cell.CountBorders([](int border) { return border == 1; }), 4);
    // The step from (2, 2) to (1, 2) stays inside the grid, so it carves as usual even though
    // wrapping is still on.
    maze.MovePathCursor(D::West, 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(1, 2));
    EXPECT_EQ(maze.GetBorder(1, 2, D::East), 0);
}

TEST(Maze2DCursor, WithAnOutsideValueAStepOffTheGridLeavesTheCursorAtNull) {
    Maze maze(3, 3);
    maze.FillBorders(1);
    maze.SetOutsideValue(0);
    // An outside value changes what leaving the grid means: the step is taken and the cursor ends
    // at Null, where without one it would have stayed at (0, 0).
    maze.MovePathCursor(D::North, 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D::Null);
    // From Null every step stays off the grid; the steps wrap at the end of the range.
    for (const D direction : EdgeDirections) {
        maze.MovePathCursor(direction, 0);
        EXPECT_EQ(maze.PathCursorPosition(), Point2D::Null);
    }
    for (const auto& cell : maze.MazeCells())
        EXPECT_EQ(cell.CountBorders([](int border) { return border == 1; }), 4);
    // Put back onto the grid it carves again.
    maze.SetPathCursor(-1, 1);
    // The cursor starts one column left of the grid, so this step enters through the west side of
    // (0, 1). That border belongs to a cell on the grid and is opened.
    maze.MovePathCursor(D::East, 0);
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(0, 1));
    EXPECT_EQ(maze.GetBorder(0, 1, D::West), 0);
}

TEST(Maze2DCursor, FromNullOnAWrappingMazeTheCursorWrapsOntoTheGrid) {
    Maze maze(3, 3);
    maze.SetWrapping(true);
    maze.SetPathCursor(Point2D::Null);
    maze.MovePathCursor(D::North, 5);
    // The step north takes INT_MIN down by one, which wraps round to INT_MAX. Both INT_MIN and
    // INT_MAX are 1 modulo 3, hence the centre cell.
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(1, 1));  // (INT_MIN, INT_MAX) wrapped
    // A wrapping 3 by 3 maze has 3 * 3 + 3 * 3 = 18 entries, and all of them must still hold 0,
    // not the 5 that was passed.
    EXPECT_EQ(NumberEveryBorder(maze), 18);               // no border was set on the way
}

// A snake through a 3 by 3 maze of walls: every border it crossed is open, every other one stands.
TEST(Maze2DCursor, CarvesAMazeAlongItsPath) {
    Maze2D<char, bool> maze(3, 3);
    maze.FillBorders(true);
    const std::vector<D> path = {D::East, D::East, D::South, D::West, D::West, D::South, D::East, D::East};
    Points visited = {maze.PathCursorPosition()};
    for (const D step : path) {
        maze.MovePathCursor(step, false);
        visited.push_back(maze.PathCursorPosition());
    }
    EXPECT_EQ(visited, (Points{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    // Ordering each pair makes a passage one key whichever way it was walked. The step west from
    // (2, 1) to (1, 1), cells 5 and 4, is stored as (4, 5).
    std::set<std::pair<int, int>> crossed;  // cell indexes, smaller first
    for (std::size_t i = 1; i < visited.size(); ++i) {
        const int a = visited[i - 1].Y() * 3 + visited[i - 1].X();
        const int b = visited[i].Y() * 3 + visited[i].X();
        crossed.insert({std::min(a, b), std::max(a, b)});
    }
    for (const auto& cell : maze.MazeCells()) {
        const Point2D here = cell.Coordinates();
        for (const D direction : EdgeDirections) {
            // A snapshot and the maze itself must agree on every side, including the outer ones.
            EXPECT_EQ(cell.GetBorder(direction), maze.GetBorder(here, direction));
            const Point2D across = maze.GetNeighborCoords(here, direction);
            bool open = false;  // the outer borders all stand
            if (across != Point2D::Null) {
                const int a = here.Y() * 3 + here.X();
                const int b = across.Y() * 3 + across.X();
                open = crossed.count({std::min(a, b), std::max(a, b)}) == 1;
            }
            // A border holds true for a wall, so it must be the opposite of whether the path
            // crossed it.
            EXPECT_EQ(cell.GetBorder(direction), !open) << here << " " << static_cast<int>(direction);
        }
    }
    EXPECT_EQ(maze.CountBorders(1, 1, [](bool wall) { return wall; }), 2);  // the north and south walls
}

TEST(Maze2D, MazeCellsAreSnapshotsRowByRow) {
    Maze maze(2, 2);
    maze.SetItem(1, 0, 3);
    maze.SetBorder(1, 0, D::South, 9);
    std::vector<Maze::Maze2DItem> cells = maze.MazeCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1].Coordinates(), Point2D(1, 0));
    EXPECT_EQ(cells[1].Item(), 3);
    EXPECT_EQ(cells[1].GetBorder(D::South), 9);
    // Cells are listed row by row, so index 3 is (1, 1), whose north side is the same entry as the
    // south side of (1, 0).
    EXPECT_EQ(cells[3].GetBorder(D::North), 9);
    EXPECT_THROW(cells[0].GetBorder(D::NorthEast), utility::ArgumentException);
    // A snapshot is independent in both directions: changing its item or coordinates leaves the
    // maze alone, and a later change to the maze does not reach it.
    cells[1].SetItem(5);
    cells[1].SetCoordinates(Point2D(4, 4));
    EXPECT_EQ(maze.GetItem(1, 0), 3);
    maze.SetBorder(1, 0, D::South, 1);
    EXPECT_EQ(cells[1].GetBorder(D::South), 9);
}

TEST(Maze2D, KeepsTheGridUnderneath) {
    Maze maze(3, 2);
    maze.SetItem(2, 1, 7);
    EXPECT_EQ(maze.Area(), 6);
    EXPECT_EQ(maze.GetNeighbor(2, 0, D::South), 7);
    EXPECT_EQ(maze.FindAllCoordinates([](int cell) { return cell == 7; }), (Points{{2, 1}}));
    int walked = 0;
    for (const int cell : maze) walked += cell;
    // Walking the maze visits the cells only, so the borders add nothing to the sum and the single
    // 7 is all there is.
    EXPECT_EQ(walked, 7);
    Maze copy = maze;
    // A copy owns its borders, so writing one must not show through in the original.
    copy.SetBorder(0, 0, D::North, 3);
    EXPECT_EQ(maze.GetBorder(0, 0, D::North), 0);
    EXPECT_EQ(copy.GetItem(2, 1), 7);
}

TEST(Maze2D, AnEmptyMazeWithWrappingOnHasNoBorderToReach) {
    Maze maze(0, 2);
    maze.SetWrapping(true);
    // With a width of 0 there is no column to wrap onto, so the cell is reported as off the grid
    // although wrapping is on.
    EXPECT_THROW(maze.GetBorder(0, 0, D::West), utility::IndexOutOfRangeException);
    maze.MovePathCursor(D::East, 1);
    // The step has no cell to reach, so the cursor keeps its starting position even though that
    // position is not on this grid.
    EXPECT_EQ(maze.PathCursorPosition(), Point2D(0, 0));
    EXPECT_TRUE(maze.MazeCells().empty());
    // Filling the borders of a maze without cells must pass without an error.
    maze.FillBorders(3);
    // One more border column than cells would not fit the 32-bit sizes.
    EXPECT_THROW(Maze(INT_MAX, 0), utility::ArgumentException);
}

}  // namespace
}  // namespace grids
