#pragma once

#include <span>
#include <vector>

#include "grids/Grid2DAlignmentType.h"
#include "grids/Point2D.h"

namespace grids {

// A run of equal cells found by Grid2D::FindAlignments: its line and its points, first to last.
// Immutable; it keeps a copy of the points it is given.
class Grid2DAlignment {
public:
    using const_iterator = std::vector<Point2D>::const_iterator;

    Grid2DAlignment(Grid2DAlignmentType type, std::vector<Point2D> pointList);

    Grid2DAlignmentType Type() const { return type; }
    int Length() const { return static_cast<int>(pointList.size()); }
    std::span<const Point2D> PointList() const { return pointList; }
    bool Contains(Point2D point) const;

    const_iterator begin() const { return pointList.begin(); }
    const_iterator end() const { return pointList.end(); }

private:
    Grid2DAlignmentType type;
    std::vector<Point2D> pointList;
};

}  // namespace grids
