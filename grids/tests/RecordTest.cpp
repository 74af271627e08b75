/*
 * Checks that an alignment and a grouping hold their own points, so that later changes to the
 * caller's vector do not reach them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "grids/Grid2DAlignment.h"
#include "grids/Grid2DGrouping.h"

namespace grids {
namespace {

TEST(Grid2DAlignment, KeepsItsOwnCopyOfThePointsInTheirOrder) {
    std::vector<Point2D> points = {{2, 0}, {1, 1}, {0, 2}};
    const Grid2DAlignment run(Grid2DAlignmentType::DiagonalInverse, points);
    // One point is overwritten and one appended, so a shared vector would show up both in the
    // contents and in a length of 4.
    points[0] = Point2D(9, 9);
    points.push_back(Point2D(5, 5));

    EXPECT_EQ(run.Type(), Grid2DAlignmentType::DiagonalInverse);
    EXPECT_EQ(run.Length(), 3);
    EXPECT_EQ(std::vector<Point2D>(run.PointList().begin(), run.PointList().end()),
              (std::vector<Point2D>{{2, 0}, {1, 1}, {0, 2}}));
    // Iterating the run itself must give the same sequence as its PointList.
    EXPECT_EQ(std::vector<Point2D>(run.begin(), run.end()), (std::vector<Point2D>{{2, 0}, {1, 1}, {0, 2}}));
    EXPECT_TRUE(run.Contains(Point2D(1, 1)));
    EXPECT_FALSE(run.Contains(Point2D(9, 9)));
    EXPECT_FALSE(run.Contains(Point2D::Null));
}

TEST(Grid2DGrouping, KeepsItsOwnCopyOfThePoints) {
    std::vector<Point2D> points = {{0, 0}, {1, 0}};
    const Grid2DGrouping group(Grid2DNeighborhood::Chessboard, points);
    // With the source emptied, the two points below can only come from the group's copy.
    points.clear();

    EXPECT_EQ(group.NeighborhoodType(), Grid2DNeighborhood::Chessboard);
    EXPECT_EQ(group.PointCount(), 2);
    EXPECT_EQ(std::vector<Point2D>(group.begin(), group.end()), (std::vector<Point2D>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(group.Contains(Point2D(1, 0)));
    EXPECT_FALSE(group.Contains(Point2D(0, 1)));
}

}  // namespace
}  // namespace grids
