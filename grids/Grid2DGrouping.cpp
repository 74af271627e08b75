/*
 * Takes over a list of points and answers membership queries on it.
 */
#include "grids/Grid2DGrouping.h"

#include <algorithm>
#include <utility>

namespace grids {

Grid2DGrouping::Grid2DGrouping(Grid2DNeighborhood neighborhood, std::vector<Point2D> points)
    : neighborhoodType(neighborhood), pointList(std::move(points)) {}

bool Grid2DGrouping::Contains(Point2D point) const {
    // Linear scan in list order; an empty group gives false.
    return std::find(pointList.begin(), pointList.end(), point) != pointList.end();
}

}  // namespace grids
