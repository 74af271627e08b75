/*
 * Gives points one text form for strings and streams.
 */
#include "grids/Point2D.h"

#include <ostream>

namespace grids {

std::string Point2D::ToString() const {
    return "[X: " + std::to_string(x) + ", Y: " + std::to_string(y) + "]";
}

std::ostream& operator<<(std::ostream& stream, const Point2D& point) {
    // A stream width pads the whole text, not X alone.
    return stream << point.ToString();
}

}  // namespace grids
