/*
 * Pins down the visiting order, the early stop and the error handling of the predicate queries on
 * Grid2D. Queries that answer yes or no walk down one column after another, while the one that
 * lists coordinates walks along the rows, so code may depend on either order. Cells that hold
 * their own coordinates let a predicate judge or record a position from the value alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grids/Grid2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using Points = std::vector<Point2D>;

// Each cell holds its own point, so a predicate can note the order it is called in.
Grid2D<Point2D> SelfPoints(int width, int height) {
    Grid2D<Point2D> grid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) grid.SetItem(x, y, Point2D(x, y));
    return grid;
}

TEST(Grid2DQueries, ExistsCellVisitsColumnByColumnUpToTheFirstMatch) {
    const Grid2D<Point2D> grid = SelfPoints(2, 3);
    Points visited;
    EXPECT_TRUE(grid.ExistsCell([&visited](Point2D cell) {
        visited.push_back(cell);
        return cell == Point2D(1, 0);
    }));
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments. (1, 1) and (1, 2) are absent because the walk ends at the match.
    EXPECT_EQ(visited, (Points{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
    EXPECT_FALSE(grid.ExistsCell([](Point2D cell) { return cell.X() > 1; }));
}

TEST(Grid2DQueries, ForAllCellsVisitsColumnByColumnUpToTheFirstFailure) {
    const Grid2D<Point2D> grid = SelfPoints(2, 3);
    Points visited;
    EXPECT_FALSE(grid.ForAllCells([&visited](Point2D cell) {
        visited.push_back(cell);
        return cell.Y() < 2;
    }));
    EXPECT_EQ(visited, (Points{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(grid.ForAllCells([](Point2D cell) { return cell.X() < 2; }));
}

TEST(Grid2DQueries, FindAllCoordinatesListsMatchesRowByRow) {
    const Grid2D<Point2D> grid = SelfPoints(3, 2);
    EXPECT_EQ(grid.FindAllCoordinates([](Point2D cell) { return cell.X() != 1; }),
              (Points{{0, 0}, {2, 0}, {0, 1}, {2, 1}}));
    EXPECT_TRUE(grid.FindAllCoordinates([](Point2D) { return false; }).empty());
}

TEST(Grid2DQueries, QueriesReadRawCellsWhateverTheWrappingAndOutsideValue) {
    Grid2D<int> grid(2, 2);
    grid.SetOutsideValue(9);
    grid.SetWrapping(true);
    // The four cells still hold their initial 0. A 9 could only come from a read outside the grid.
    EXPECT_FALSE(grid.ExistsCell([](int cell) { return cell == 9; }));
    EXPECT_TRUE(grid.ForAllCells([](int cell) { return cell == 0; }));
}

TEST(Grid2DQueries, AMissingPredicateIsAnArgumentNullErrorNamingIt) {
    const Grid2D<int> grid(2, 2);
    const std::function<bool(const int&)> empty;
    auto paramOf = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const utility::ArgumentNullException& error) {
            return error.ParamName();
        }
        return "taken";
    };
    EXPECT_EQ(paramOf([&] { (void)grid.ExistsCell(nullptr); }), "predicate");
    EXPECT_EQ(paramOf([&] { (void)grid.ForAllCells(empty); }), "predicate");
    EXPECT_EQ(paramOf([&] { (void)grid.FindAllCoordinates(nullptr); }), "cellPredicate");
    const Grid2D<int> empty2D(0, 0);
    // With no cells the predicate would never be called, so the check has to come before the walk.
    EXPECT_EQ(paramOf([&] { (void)empty2D.FindAllCoordinates(empty); }), "cellPredicate");
}

}  // namespace
}  // namespace grids
