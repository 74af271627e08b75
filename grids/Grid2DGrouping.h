#pragma once

#include <span>
#include <vector>

#include "grids/Grid2DDirection.h"
#include "grids/Point2D.h"

namespace grids {

// A group of touching cells found by Grid2D::FindGroupings: the neighbourhood that joined them
// and their points. Immutable; it keeps a copy of the points it is given.
class Grid2DGrouping {
public:
    using const_iterator = std::vector<Point2D>::const_iterator;

    Grid2DGrouping(Grid2DNeighborhood neighborhoodType, std::vector<Point2D> pointList);

    Grid2DNeighborhood NeighborhoodType() const { return neighborhoodType; }
    int PointCount() const { return static_cast<int>(pointList.size()); }
    std::span<const Point2D> PointList() const { return pointList; }
    bool Contains(Point2D point) const;

    const_iterator begin() const { return pointList.begin(); }
    const_iterator end() const { return pointList.end(); }

private:
    Grid2DNeighborhood neighborhoodType;
    std::vector<Point2D> pointList;
};

}  // namespace grids
