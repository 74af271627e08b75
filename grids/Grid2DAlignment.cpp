/*
 * Takes over the given point vector by move and tests membership with a linear scan, so an empty
 * list contains nothing.
 */
#include "grids/Grid2DAlignment.h"

#include <algorithm>
#include <utility>

namespace grids {

Grid2DAlignment::Grid2DAlignment(Grid2DAlignmentType alignmentType, std::vector<Point2D> points)
    : type(alignmentType), pointList(std::move(points)) {}

bool Grid2DAlignment::Contains(Point2D point) const {
    return std::find(pointList.begin(), pointList.end(), point) != pointList.end();
}

}  // namespace grids
