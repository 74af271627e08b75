#pragma once

#include <cstdint>

namespace grids {

// How a hex grid's rectangle of offset cells lies in the hexagon lattice. Flat-top layouts shift
// every odd column by half a cell, vertex-top layouts every odd row; the odd layouts shift those
// half a cell further along the other axis, the even layouts half a cell back. Any 32-bit value
// converts to the type; a hex grid refuses those that name no layout when it converts or projects.
enum class HexGridType : std::int32_t {
    FlatTopOddOffset = 0,
    FlatTopEvenOffset = 1,
    VertexTopOddOffset = 2,
    VertexTopEvenOffset = 3,
};

// Whether a plane axis runs the usual way; every value but Negative counts as Positive.
enum class AxisDirection : std::int32_t {
    Positive = 0,
    Negative = 1,
};

}  // namespace grids
