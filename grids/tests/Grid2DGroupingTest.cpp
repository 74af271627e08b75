/*
 * Checks how Grid2D gathers matching cells into groups and which groups are large enough to be
 * returned. Each test searches the same drawn walls, and PointsOf reduces a result to plain points
 * while checking the neighborhood stored in each group. Groups are expected in the order of their
 * first cells, row by row, and the points inside a group follow the same order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grids/Grid2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using N = Grid2DNeighborhood;
using Points = std::vector<Point2D>;

Grid2D<char> Drawn(const std::vector<std::string>& rows) {
    Grid2D<char> grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) grid.SetItem(x, y, rows[y][x]);
    return grid;
}

bool Wall(char cell) {
    return cell == '#';
}

std::vector<Points> PointsOf(const std::vector<Grid2DGrouping>& groups, N expectedNeighborhood) {
    std::vector<Points> result;
    for (const Grid2DGrouping& group : groups) {
        EXPECT_EQ(group.NeighborhoodType(), expectedNeighborhood);
        result.emplace_back(group.begin(), group.end());
    }
    return result;
}

//     x: 0123
// y = 0: ##.#
// y = 1: .#.#
// y = 2: #..#
Grid2D<char> Walls() {
    return Drawn({"##.#", ".#.#", "#..#"});
}

TEST(Grid2DGroupings, EdgeNeighborsJoinGroupsListedByTheirFirstCell) {
    // The minimum is inclusive: groups of three pass 2 and 3 and fail 4. The lone cell (0, 2) is
    // dropped here.
    EXPECT_EQ(PointsOf(Walls().FindGroupings(Wall, 2), N::Manhattan),
              (std::vector<Points>{{{0, 0}, {1, 0}, {1, 1}}, {{3, 0}, {3, 1}, {3, 2}}}));
    EXPECT_EQ(PointsOf(Walls().FindGroupings(Wall, 3, N::Manhattan), N::Manhattan).size(), 2u);
    EXPECT_TRUE(Walls().FindGroupings(Wall, 4).empty());
}

TEST(Grid2DGroupings, CornerNeighborsJoinTooInTheEightNeighborhood) {
    // (0, 2) touches (1, 1) at a corner, which makes a group of four; the three cells of column 3
    // now fall short.
    EXPECT_EQ(PointsOf(Walls().FindGroupings(Wall, 4, N::Chessboard), N::Chessboard),
              (std::vector<Points>{{{0, 0}, {1, 0}, {1, 1}, {0, 2}}}));
}

TEST(Grid2DGroupings, WrappingJoinsAcrossTheSeam) {
    Grid2D<char> grid = Walls();
    grid.SetWrapping(true);
    // Columns 0 and 3 are neighbors across the seam, so the seven wall cells form one group,
    // listed row by row whatever way they are joined.
    EXPECT_EQ(PointsOf(grid.FindGroupings(Wall, 2), N::Manhattan),
              (std::vector<Points>{{{0, 0}, {1, 0}, {3, 0}, {1, 1}, {3, 1}, {0, 2}, {3, 2}}}));
    // The outside value is no cell, so it joins nothing.
    grid.SetWrapping(false);
    grid.SetOutsideValue('#');
    EXPECT_EQ(grid.FindGroupings(Wall, 2).size(), 2u);
}

TEST(Grid2DGroupings, ThePredicateSeesEachCellOnce) {
    int calls = 0;
    (void)Walls().FindGroupings(
        [&calls](char cell) {
            ++calls;
            return cell == '.';
        },
        2, N::Chessboard);
    // 4 by 3 cells give 12 calls, whether a cell matches or not and however many neighbors it has.
    EXPECT_EQ(calls, 12);
}

TEST(Grid2DGroupings, TheMinimumCountIsCheckedFirstThenThePredicate) {
    const Grid2D<char> grid = Walls();
    for (const int minimumCount : {1, 0, -3}) {
        // Both arguments are bad here, and the count has to be the one reported.
        try {
            (void)grid.FindGroupings(nullptr, minimumCount);
            ADD_FAILURE() << minimumCount << " was taken";
        } catch (const utility::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "minimumCount");
            EXPECT_NE(std::string(error.what()).find("Minimum count argument must be greater than one."),
                      std::string::npos)
                << error.what();
        }
    }
    try {
        (void)grid.FindGroupings(std::function<bool(const char&)>(), 2);
        ADD_FAILURE() << "a missing predicate was taken";
    } catch (const utility::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "predicate");
    }
}

}  // namespace
}  // namespace grids
