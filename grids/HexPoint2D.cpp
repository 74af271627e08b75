/*
 * Writes a hex point as text, for strings and streams alike.
 */
#include "grids/HexPoint2D.h"

#include <ostream>

namespace grids {

std::string HexPoint2D::ToString() const {
    // Z() is computed here: (2, -5) prints Z: 3.
    return "{X: " + std::to_string(x) + ", Y: " + std::to_string(y) + ", Z: " + std::to_string(Z()) + "}";
}

std::ostream& operator<<(std::ostream& stream, const HexPoint2D& point) {
    return stream << point.ToString();
}

}  // namespace grids
