/*
 * Prints a vector as (x, y) in the stream's current number format.
 */
#include "grids/Vector2.h"

#include <ostream>

namespace grids {

std::ostream& operator<<(std::ostream& stream, Vector2 vector) {
    return stream << '(' << vector.x << ", " << vector.y << ')';
}

}  // namespace grids
