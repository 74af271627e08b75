#pragma once

#include <cstdint>
#include <string>

namespace grids {

// The line of a run of equal cells.
enum class Grid2DAlignmentType : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    DiagonalDirect = 2,   // down and to the right
    DiagonalInverse = 3,  // down and to the left
};

// The member's description ("Diagonal direct"); a value that names no member gives its number.
std::string GetDescription(Grid2DAlignmentType type);

}  // namespace grids
