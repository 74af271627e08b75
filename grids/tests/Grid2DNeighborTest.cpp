/*
 * Checks the neighbor queries of Grid2D: value lists, point lists, direction lists and counts, for
 * the four and the eight neighbors. Tables run the lists on the same nine letters in three modes:
 * plain, with an outside value and with wrapping. What separates the queries is the outside value:
 * it appears in value lists, makes a direction usable and is counted, but it has no place in a
 * point list and is not offered to the predicate that filters one. The last test checks that a
 * missing predicate is refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grids/Grid2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using D = Grid2DDirection;
using N = Grid2DNeighborhood;
using Points = std::vector<Point2D>;

//     x: 0 1 2
// y = 0: a b c
// y = 1: d e f
// y = 2: g h i
Grid2D<char> Letters() {
    Grid2D<char> grid(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) grid.SetItem(x, y, static_cast<char>('a' + y * 3 + x));
    return grid;
}

enum class Mode { Plain, Outside, Wrapping };

// At most one setting is turned on, so a difference from the plain result can be traced to it.
Grid2D<char> LettersIn(Mode mode) {
    Grid2D<char> grid = Letters();
    if (mode == Mode::Outside) grid.SetOutsideValue('*');
    if (mode == Mode::Wrapping) grid.SetWrapping(true);
    return grid;
}

// One query in both forms. values and points differ in length when an outside value is used: at
// the northwest corner the four neighbors read "**bd", but only b and d have points.
struct NeighborCase {
    const char* name;
    Mode mode;
    N neighborhood;
    Point2D point;
    // The eight neighbors of (0, 0) with an outside value read "****d*be": three from column -1,
    // then (0, -1) and (0, 1), then (1, -1), (1, 0) and (1, 1).
    std::string values;  // the value list, one letter a value
    Points points;
};

class Grid2DNeighborLists : public ::testing::TestWithParam<NeighborCase> {};

TEST_P(Grid2DNeighborLists, ListValuesAndPointsInTheirOrder) {
    const NeighborCase& c = GetParam();
    const Grid2D<char> grid = LettersIn(c.mode);
    const std::vector<char> values = grid.GetNeighborList(c.point.X(), c.point.Y(), c.neighborhood);
    EXPECT_EQ(std::string(values.begin(), values.end()), c.values);
    EXPECT_EQ(grid.GetNeighborCoordList(c.point, c.neighborhood), c.points);
    EXPECT_EQ(grid.GetNeighborCoordList(c.point.X(), c.point.Y(), c.neighborhood), c.points);
    // The short overloads leave the neighborhood out and must mean the four, so they are compared
    // only in the cases that ask for the four.
    if (c.neighborhood == N::Manhattan) {
        EXPECT_EQ(grid.GetNeighborList(c.point.X(), c.point.Y()), values);
        EXPECT_EQ(grid.GetNeighborCoordList(c.point), c.points);
        EXPECT_EQ(grid.GetNeighborCoordList(c.point.X(), c.point.Y()), c.points);
    }
}

// The four come north, west, east, south. At (0, 0) with wrapping these are (0, -1), (-1, 0), (1,
// 0) and (0, 1), that is g, c, b, d. (-1, -1) then wraps to the same cell as (2, 2) and gives the
// same lists. At (-1, 1) without wrapping only the step east reaches the grid.
INSTANTIATE_TEST_SUITE_P(
    FourNeighbors, Grid2DNeighborLists,
    ::testing::Values(
        NeighborCase{
            "CentrePlain", Mode::Plain, N::Manhattan, {1, 1}, "bdfh", {{1, 0}, {0, 1}, {2, 1}, {1, 2}}},
        NeighborCase{"NorthWestCornerPlain", Mode::Plain, N::Manhattan, {0, 0}, "bd", {{1, 0}, {0, 1}}},
        NeighborCase{"SouthEastCornerPlain", Mode::Plain, N::Manhattan, {2, 2}, "fh", {{2, 1}, {1, 2}}},
        NeighborCase{"NorthEastCornerPlain", Mode::Plain, N::Manhattan, {2, 0}, "bf", {{1, 0}, {2, 1}}},
        NeighborCase{"NorthWestCornerOutside", Mode::Outside, N::Manhattan, {0, 0}, "**bd", {{1, 0}, {0, 1}}},
        NeighborCase{"SouthEastCornerOutside", Mode::Outside, N::Manhattan, {2, 2}, "fh**", {{2, 1}, {1, 2}}},
        NeighborCase{"NorthWestCornerWrapping",
                     Mode::Wrapping,
                     N::Manhattan,
                     {0, 0},
                     "gcbd",
                     {{0, 2}, {2, 0}, {1, 0}, {0, 1}}},
        NeighborCase{"SouthEastCornerWrapping",
                     Mode::Wrapping,
                     N::Manhattan,
                     {2, 2},
                     "fhgc",
                     {{2, 1}, {1, 2}, {0, 2}, {2, 0}}},
        NeighborCase{"OffTheGridWrapping",
                     Mode::Wrapping,
                     N::Manhattan,
                     {-1, -1},
                     "fhgc",
                     {{2, 1}, {1, 2}, {0, 2}, {2, 0}}},
        NeighborCase{"JustWestOfTheGridOutside", Mode::Outside, N::Manhattan, {-1, 1}, "**d*", {{0, 1}}},
        NeighborCase{"JustWestOfTheGridPlain", Mode::Plain, N::Manhattan, {-1, 1}, "d", {{0, 1}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Without wrapping the eight come column by column; with it, row by row.
INSTANTIATE_TEST_SUITE_P(
    EightNeighbors, Grid2DNeighborLists,
    ::testing::Values(
        NeighborCase{"CentrePlain",
                     Mode::Plain,
                     N::Chessboard,
                     {1, 1},
                     "adgbhcfi",
                     {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        NeighborCase{"CentreWrapping",
                     Mode::Wrapping,
                     N::Chessboard,
                     {1, 1},
                     "abcdfghi",
                     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        NeighborCase{
            "NorthWestCornerPlain", Mode::Plain, N::Chessboard, {0, 0}, "dbe", {{0, 1}, {1, 0}, {1, 1}}},
        NeighborCase{"NorthWestCornerOutside",
                     Mode::Outside,
                     N::Chessboard,
                     {0, 0},
                     "****d*be",
                     {{0, 1}, {1, 0}, {1, 1}}},
        NeighborCase{"NorthWestCornerWrapping",
                     Mode::Wrapping,
                     N::Chessboard,
                     {0, 0},
                     "ighcbfde",
                     {{2, 2}, {0, 2}, {1, 2}, {2, 0}, {1, 0}, {2, 1}, {0, 1}, {1, 1}}},
        NeighborCase{"SouthEastCornerWrapping",
                     Mode::Wrapping,
                     N::Chessboard,
                     {2, 2},
                     "efdhgbca",
                     {{1, 1}, {2, 1}, {0, 1}, {1, 2}, {0, 2}, {1, 0}, {2, 0}, {0, 0}}},
        NeighborCase{
            "SouthEastCornerPlain", Mode::Plain, N::Chessboard, {2, 2}, "ehf", {{1, 1}, {1, 2}, {2, 1}}},
        // A neighbourhood value other than Chessboard means the four.
        NeighborCase{"UndefinedNeighborhoodMeansFour",
                     Mode::Plain,
                     static_cast<N>(5),
                     {0, 0},
                     "bd",
                     {{1, 0}, {0, 1}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Grid2DNeighborLists, TheVectorFormsReplaceWhatTheVectorHeld) {
    const Grid2D<char> grid = Letters();
    // Five values go in and two come out, so the old ones must be dropped and not added to.
    std::vector<char> values = {'x', 'y', 'z', 'w', 'v'};
    grid.GetNeighborList(0, 0, N::Manhattan, values);
    EXPECT_EQ(values, (std::vector<char>{'b', 'd'}));
    Points points(9, Point2D::Null);
    grid.GetNeighborCoordList(2, 2, N::Chessboard, points);
    EXPECT_EQ(points, (Points{{1, 1}, {1, 2}, {2, 1}}));
}

TEST(Grid2DNeighborLists, ReadsOfAPointOffAPlainGridListOnlyItsNeighborsOnTheGrid) {
    const Grid2D<char> grid = Letters();
    EXPECT_TRUE(grid.GetNeighborList(5, 5).empty());
    // Steps from Null that roll over the 32-bit range end at INT_MAX, which is still off the grid.
    EXPECT_TRUE(grid.GetNeighborList(Point2D::Null, N::Chessboard).empty());
    EXPECT_TRUE(grid.GetNeighborCoordList(Point2D::Null).empty());
}

// One direction query; expected keeps the order north, west, east, south, with the unusable ones
// left out.
struct DirectionCase {
    const char* name;
    Mode mode;
    Point2D point;
    std::vector<D> expected;
};

class Grid2DNeighborDirections : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Grid2DNeighborDirections, ListTheEdgeDirectionsThatCanBeTaken) {
    const DirectionCase& c = GetParam();
    const Grid2D<char> grid = LettersIn(c.mode);
    EXPECT_EQ(grid.GetNeighborDirList(c.point), c.expected);
    EXPECT_EQ(grid.GetNeighborDirList(c.point.X(), c.point.Y()), c.expected);
}

// An outside value opens the four directions even from Null, where a plain grid gives none. At the
// northwest corner it opens north and west too, although the point list of that corner holds just
// two points.
INSTANTIATE_TEST_SUITE_P(
    Cases, Grid2DNeighborDirections,
    ::testing::Values(
        DirectionCase{"CentrePlain", Mode::Plain, {1, 1}, {D::North, D::West, D::East, D::South}},
        DirectionCase{"NorthWestCornerPlain", Mode::Plain, {0, 0}, {D::East, D::South}},
        DirectionCase{"SouthEastCornerPlain", Mode::Plain, {2, 2}, {D::North, D::West}},
        DirectionCase{
            "NorthWestCornerOutside", Mode::Outside, {0, 0}, {D::North, D::West, D::East, D::South}},
        DirectionCase{
            "NorthWestCornerWrapping", Mode::Wrapping, {0, 0}, {D::North, D::West, D::East, D::South}},
        DirectionCase{"NullPlain", Mode::Plain, Point2D::Null, {}},
        DirectionCase{"NullOutside", Mode::Outside, Point2D::Null, {D::North, D::West, D::East, D::South}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// True for d to i and for 'z', but not for a, b, c or '*', which sorts before the letters.
bool AfterC(char cell) {
    return cell > 'c';
}

TEST(Grid2DNeighborLists, ThePredicateFormKeepsTheFourNeighborsWhoseCellsPass) {
    EXPECT_EQ(LettersIn(Mode::Plain).GetNeighborCoordList(1, 1, AfterC), (Points{{0, 1}, {2, 1}, {1, 2}}));
    // The outside value is no cell: it is never offered to the predicate.
    int calls = 0;
    // The predicate would accept '*', so an outside value offered to it would raise the count; the
    // two calls are for b and d.
    EXPECT_EQ(LettersIn(Mode::Outside)
                  .GetNeighborCoordList(Point2D(0, 0),
                                        [&calls](char cell) {
                                            ++calls;
                                            return cell == '*' || cell > 'c';
                                        }),
              (Points{{0, 1}}));
    EXPECT_EQ(calls, 2);
    // Wrapped, the four are g, c, b, d; g and d pass, which gives (0, 2) and (0, 1).
    EXPECT_EQ(LettersIn(Mode::Wrapping).GetNeighborCoordList(0, 0, std::function<bool(const char&)>(AfterC)),
              (Points{{0, 2}, {0, 1}}));
}

TEST(Grid2DNeighborCounts, CountTheValueListOfTheNeighborhoodOutsideValuesIncluded) {
    const Grid2D<char> plain = LettersIn(Mode::Plain);
    EXPECT_EQ(plain.CountNeighbors(0, 0, AfterC), 1);
    // Of a, d, g, b, h, c, f, i, five come after c.
    EXPECT_EQ(plain.CountNeighbors(Point2D(1, 1), AfterC, N::Chessboard), 5);
    Grid2D<char> outside = Letters();
    outside.SetOutsideValue('z');
    // Unlike the filtered point list, counting includes the outside value: z, z, b, d gives 3, and
    // among the eight there are five z along with d and e, so 7.
    EXPECT_EQ(outside.CountNeighbors(0, 0, AfterC), 3);
    EXPECT_EQ(outside.CountNeighbors(0, 0, AfterC, N::Chessboard), 7);
    const Grid2D<char> wrapping = LettersIn(Mode::Wrapping);
    EXPECT_EQ(wrapping.CountNeighbors(Point2D(0, 0), AfterC), 2);
    EXPECT_EQ(wrapping.CountNeighbors(
                  0, 0, [](char) { return true; }, N::Chessboard),
              8);
}

TEST(Grid2DNeighborCounts, AMissingPredicateIsAnArgumentNullErrorNamingIt) {
    const Grid2D<char> grid = Letters();
    // The calls below pass three forms of a missing predicate: a null function pointer, an empty
    // std::function and nullptr itself.
    bool (*noFunction)(char) = nullptr;
    const std::function<bool(const char&)> emptyFunction;
    // Only this one exception type is caught; another one leaves the test as a failure, and a call
    // that throws nothing reaches ADD_FAILURE.
    auto expectRefused = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "a missing predicate was taken";
        } catch (const utility::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "predicate");
        }
    };
    expectRefused([&] { (void)grid.CountNeighbors(1, 1, nullptr); });
    expectRefused([&] { (void)grid.CountNeighbors(Point2D(1, 1), noFunction, N::Chessboard); });
    expectRefused([&] { (void)grid.CountNeighbors(1, 1, emptyFunction); });
    expectRefused([&] { (void)grid.GetNeighborCoordList(1, 1, nullptr); });
    expectRefused([&] { (void)grid.GetNeighborCoordList(Point2D(1, 1), emptyFunction); });
    // Refused before any work, even where the point itself would fail.
    expectRefused([&] { (void)grid.CountNeighbors(Point2D::Null, noFunction); });
}

}  // namespace
}  // namespace grids
