#pragma once

#include "grids/HexGridType.h"
#include "grids/HexPoint2D.h"
#include "grids/Point2D.h"
#include "grids/Vector2.h"

// The arithmetic of the four hex layouts, shared by every HexGrid2D. Each function refuses a
// layout value that names none of the four with an InvalidOperationException. Integer arithmetic
// wraps at the ends of the 32-bit range; float arithmetic is single precision, in the order written.
namespace grids::detail {

inline constexpr float Sqrt3 = 1.7320508f;
// The area of a hexagon of side 1: 3 times the square root of 3, over 2.
inline constexpr float AreaFactor = 2.598076f;

bool IsDefined(HexGridType type);
[[noreturn]] void ThrowUndefinedLayout();

HexPoint2D OffsetToAxial(HexGridType type, Point2D offset);
Point2D AxialToOffset(HexGridType type, HexPoint2D axial);

// The centre of offset cell (x, y) for hexagons of side edgeSize, before the axes' directions
// and the projection offset are applied.
Vector2 CellCentre(HexGridType type, float edgeSize, int x, int y);

// The offset cell that holds plane position (u, v), measured like CellCentre. Each axial
// coordinate is rounded on its own, ties to even, so near a corner the answer can be the
// neighbouring cell. Point2D::Null when a coordinate has no 32-bit integer (an edge size of 0,
// NaN or infinite positions).
Point2D CellAt(HexGridType type, float edgeSize, float u, float v);

}  // namespace grids::detail
