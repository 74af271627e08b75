#pragma once

#include <cstdint>

namespace grids {

// The eight steps of a grid, laid out row by row over a 3 by 3 block without its centre, north
// row first. North is one row up (y - 1), West one column left (x - 1). Any 32-bit value converts
// to the type; the operations refuse those outside 0 to 7.
enum class Grid2DDirection : std::int32_t {
    NorthWest = 0,
    North = 1,
    NorthEast = 2,
    West = 3,
    East = 4,
    SouthWest = 5,
    South = 6,
    SouthEast = 7,
};

// Turns of a direction, seen with north up. Each refuses a value outside 0 to 7 with an
// ArgumentException on "direction".
class Grid2DDirectionExtensions {
public:
    Grid2DDirectionExtensions() = delete;

    static bool IsDefined(Grid2DDirection direction);
    static Grid2DDirection Opposite(Grid2DDirection direction);
    static Grid2DDirection CCW45(Grid2DDirection direction);
    static Grid2DDirection CW45(Grid2DDirection direction);
    static Grid2DDirection CCW90(Grid2DDirection direction);
    static Grid2DDirection CW90(Grid2DDirection direction);
};

// Which cells count as neighbours: the four across an edge, or those and the four across a corner.
enum class Grid2DNeighborhood : std::int32_t {
    Manhattan = 0,
    Chessboard = 1,
};

namespace detail {
[[noreturn]] void ThrowUndefinedDirection();
// North, West, East or South: the directions of a cell's edges.
bool IsEdgeDirection(Grid2DDirection direction);
[[noreturn]] void ThrowNotAnEdgeDirection();
}  // namespace detail

}  // namespace grids
