#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "grids/Grid2D.h"
#include "grids/Grid2DDirection.h"
#include "grids/Point2D.h"
#include "grids/detail/Array2D.h"
#include "grids/detail/Predicate.h"
#include "utility/Exceptions.h"

namespace grids {

// A rectangular grid of TCell with a border value of TBorder (a wall, a passage) on every cell
// edge, and a path cursor that carves passages as it moves. A border between two neighbouring
// cells is stored once and seen from both; the grid's outer edges have borders of their own,
// except with wrapping on, where the east edge of the last column is the west edge of the first
// and the south edge of the last row the north edge of the first. The border operations take
// only the four edge directions (others are an ArgumentException) and, without wrapping, only
// cells on the grid (others are an IndexOutOfRangeException), whatever the outside value.
template <class TCell, class TBorder>
class Maze2D : public Grid2D<TCell> {
    using Base = Grid2D<TCell>;

public:
    // One cell and its four borders as they were when the snapshot was taken.
    class Maze2DItem {
    public:
        Maze2DItem(int x, int y, TCell value, TBorder northBorder, TBorder westBorder, TBorder eastBorder,
                   TBorder southBorder)
            : coordinates(x, y),
              item(std::move(value)),
              north(std::move(northBorder)),
              west(std::move(westBorder)),
              east(std::move(eastBorder)),
              south(std::move(southBorder)) {}

        Point2D Coordinates() const { return coordinates; }
        void SetCoordinates(Point2D value) { coordinates = value; }
        const TCell& Item() const { return item; }
        void SetItem(TCell value) { item = std::move(value); }

        const TBorder& GetBorder(Grid2DDirection direction) const {
            switch (direction) {
                case Grid2DDirection::North:
                    return north;
                case Grid2DDirection::West:
                    return west;
                case Grid2DDirection::East:
                    return east;
                case Grid2DDirection::South:
                    return south;
                default:
                    detail::ThrowNotAnEdgeDirection();
            }
        }
        template <detail::PredicateOn<TBorder> Predicate>
        int CountBorders(Predicate&& predicate) const {
            detail::RequirePredicate(predicate, "predicate");
            int count = 0;
            for (const TBorder* border : {&north, &west, &east, &south})
                if (detail::Test(predicate, *border)) ++count;
            return count;
        }

    private:
        Point2D coordinates;
        TCell item;
        TBorder north;
        TBorder west;
        TBorder east;
        TBorder south;
    };

    // Every cell and every border at its type's default value, the cursor at (0, 0).
    Maze2D(int mazeWidth, int mazeHeight)
        : Base(mazeWidth, mazeHeight),
          horizontalBorderData(MakeBorders(static_cast<std::int64_t>(this->width) + 1, this->height)),
          verticalBorderData(MakeBorders(this->width, static_cast<std::int64_t>(this->height) + 1)) {}

    // --- Borders -------------------------------------------------------------------------------

    const TBorder& GetBorder(int x, int y, Grid2DDirection direction) const {
        return BorderOf(*this, x, y, direction);
    }
    const TBorder& GetBorder(Point2D p, Grid2DDirection direction) const {
        return GetBorder(p.X(), p.Y(), direction);
    }
    void SetBorder(int x, int y, Grid2DDirection direction, TBorder border) {
        BorderOf(*this, x, y, direction) = std::move(border);
    }
    void SetBorder(Point2D p, Grid2DDirection direction, TBorder border) {
        SetBorder(p.X(), p.Y(), direction, std::move(border));
    }
    // North, West, East, South, in that order.
    void SetAllBorders(int x, int y, const TBorder& border) {
        for (const Grid2DDirection direction : Directions) SetBorder(x, y, direction, border);
    }
    void SetAllBorders(Point2D p, const TBorder& border) { SetAllBorders(p.X(), p.Y(), border); }

    // Sets the border between two cells that share an edge by their coordinates (one column or
    // one row apart). Cells that do not, including cells that meet only across the wrapping
    // seam, change nothing. Seen from the first cell, or from the second when only that one is
    // on the grid; two touching cells both off a grid that does not wrap are an index error.
    void SetBorderBetweenCells(int x1, int y1, int x2, int y2, TBorder border) {
        const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
        const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
        Grid2DDirection direction;
        if (dy == 0 && dx == 1) {
            direction = Grid2DDirection::East;
        } else if (dy == 0 && dx == -1) {
            direction = Grid2DDirection::West;
        } else if (dx == 0 && dy == 1) {
            direction = Grid2DDirection::South;
        } else if (dx == 0 && dy == -1) {
            direction = Grid2DDirection::North;
        } else {
            return;
        }
        if (!this->WrapsAround() && !this->PointInRange(x1, y1) && this->PointInRange(x2, y2)) {
            SetBorder(x2, y2, Grid2DDirectionExtensions::Opposite(direction), std::move(border));
        } else {
            SetBorder(x1, y1, direction, std::move(border));
        }
    }
    void SetBorderBetweenCells(Point2D first, Point2D second, TBorder border) {
        SetBorderBetweenCells(first.X(), first.Y(), second.X(), second.Y(), std::move(border));
    }

    // How many of the cell's four borders pass the predicate.
    template <detail::PredicateOn<TBorder> Predicate>
    int CountBorders(int x, int y, Predicate&& predicate) const {
        detail::RequirePredicate(predicate, "predicate");
        int count = 0;
        for (const Grid2DDirection direction : Directions)
            if (detail::Test(predicate, GetBorder(x, y, direction))) ++count;
        return count;
    }
    template <detail::PredicateOn<TBorder> Predicate>
    int CountBorders(Point2D p, Predicate&& predicate) const {
        return CountBorders(p.X(), p.Y(), std::forward<Predicate>(predicate));
    }

    using Base::Fill;
    // Every cell, and every border with the outer ones.
    void Fill(const TCell& cell, const TBorder& border) {
        Base::Fill(cell);
        FillBorders(border);
    }
    // Every border with the outer ones; the cells stay.
    void FillBorders(const TBorder& wall) {
        horizontalBorderData.Fill(wall);
        verticalBorderData.Fill(wall);
    }

    // --- The path cursor -----------------------------------------------------------------------

    Point2D PathCursorPosition() const { return pathCursorPosition; }
    // Puts the cursor anywhere, without any check, and leaves the borders alone.
    void SetPathCursor(int x, int y) { pathCursorPosition = Point2D(x, y); }
    void SetPathCursor(Point2D p) { pathCursorPosition = p; }

    // Carves one step: when the direction is one the cursor's cell can take (an edge direction
    // of its GetNeighborDirList), sets the border between the cursor's cell and the neighbour
    // to borderValue and moves the cursor there. With wrapping, a step across the seam moves
    // the cursor but sets no border; off a grid that does not wrap, which only an outside value
    // allows, it sets none and leaves the cursor at Point2D::Null. Anything else does nothing.
    void MovePathCursor(Grid2DDirection direction, TBorder borderValue) {
        if (!detail::IsEdgeDirection(direction)) return;
        const Point2D target = this->GetNeighborCoords(pathCursorPosition, direction);
        const bool canTake = this->WrapsAround() || this->outsideValueActive || target != Point2D::Null;
        if (!canTake) return;
        SetBorderBetweenCells(pathCursorPosition, target, std::move(borderValue));
        pathCursorPosition = target;
    }

    // --- Snapshots -----------------------------------------------------------------------------

    // Every cell with its four borders, row by row (y outer, x inner).
    std::vector<Maze2DItem> MazeCells() const {
        std::vector<Maze2DItem> cells;
        cells.reserve(static_cast<std::size_t>(this->Area()));
        for (int y = 0; y < this->height; ++y)
            for (int x = 0; x < this->width; ++x)
                cells.emplace_back(x, y, this->gridData(x, y), GetBorder(x, y, Grid2DDirection::North),
                                   GetBorder(x, y, Grid2DDirection::West),
                                   GetBorder(x, y, Grid2DDirection::East),
                                   GetBorder(x, y, Grid2DDirection::South));
        return cells;
    }

private:
    static constexpr std::array<Grid2DDirection, 4> Directions = {
        Grid2DDirection::North, Grid2DDirection::West, Grid2DDirection::East, Grid2DDirection::South};

    static detail::Array2D<TBorder> MakeBorders(std::int64_t columns, std::int64_t rows) {
        if (columns > std::numeric_limits<std::int32_t>::max() ||
            rows > std::numeric_limits<std::int32_t>::max())
            throw utility::ArgumentException("A grid holds at most 2147483647 cells.");
        detail::CheckCellCount(columns, rows);
        return detail::Array2D<TBorder>(static_cast<int>(columns), static_cast<int>(rows));
    }

    // The stored border on one side of a cell: north and south borders live in the vertical
    // array (one row more than the grid), west and east ones in the horizontal array (one
    // column more).
    template <class Self>
    static auto& BorderOf(Self& self, int x, int y, Grid2DDirection direction) {
        if (!detail::IsEdgeDirection(direction)) detail::ThrowNotAnEdgeDirection();
        const bool wraps = self.WrapsAround();
        if (wraps) {
            x = self.ModWidth(x);
            y = self.ModHeight(y);
        } else if (!self.PointInRange(x, y)) {
            throw utility::IndexOutOfRangeException();
        }
        switch (direction) {
            case Grid2DDirection::North:
                return self.verticalBorderData(x, y);
            case Grid2DDirection::West:
                return self.horizontalBorderData(x, y);
            case Grid2DDirection::East:
                return self.horizontalBorderData(wraps ? self.ModWidth(x + 1) : x + 1, y);
            default:
                return self.verticalBorderData(x, wraps ? self.ModHeight(y + 1) : y + 1);
        }
    }

    detail::Array2D<TBorder> horizontalBorderData;
    detail::Array2D<TBorder> verticalBorderData;
    Point2D pathCursorPosition;
};

}  // namespace grids
