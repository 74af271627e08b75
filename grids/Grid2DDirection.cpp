/*
 * Turns compass directions by table lookup: each turn method passes its argument through
 * CheckedIndex, then reads one entry of a constant table, so an undefined direction throws before
 * any table is touched. The tables rely on the enum's numeric order, and renumbering it means
 * reordering all five.
 */
#include "grids/Grid2DDirection.h"

#include <array>

#include "utility/Exceptions.h"

namespace grids {
namespace {

using Table = std::array<Grid2DDirection, 8>;
using enum Grid2DDirection;

// Indexed by the direction's value; each row of the turn table read down one column.
constexpr Table Opposites = {SouthEast, South, SouthWest, East, West, NorthEast, North, NorthWest};
constexpr Table CounterClockwise45 = {West, NorthWest, North, SouthWest, NorthEast, South, SouthEast, East};
constexpr Table Clockwise45 = {North, NorthEast, East, NorthWest, SouthEast, West, SouthWest, South};
// Each entry equals two steps through the matching 45 table: North goes to NorthWest, then West.
constexpr Table CounterClockwise90 = {SouthWest, West, NorthWest, South, North, SouthEast, East, NorthEast};
constexpr Table Clockwise90 = {NorthEast, East, SouthEast, North, South, NorthWest, West, SouthWest};

std::size_t CheckedIndex(Grid2DDirection direction) {
    if (!Grid2DDirectionExtensions::IsDefined(direction))
        throw utility::ArgumentException("The direction must be one of the eight grid directions.",
                                         "direction");
    // The check must come first: a negative value cast to size_t would become a huge index.
    return static_cast<std::size_t>(direction);
}

}  // namespace

// Grid2D's DirectionTransform ends with this call when no case matches, so it must never return.
void detail::ThrowUndefinedDirection() {
    throw utility::ArgumentException("The direction must be one of the eight grid directions.", "direction");
}

bool detail::IsEdgeDirection(Grid2DDirection direction) {
    return direction == North || direction == West || direction == East || direction == South;
}

void detail::ThrowNotAnEdgeDirection() {
    throw utility::ArgumentException("The direction must be North, West, East or South.", "direction");
}

bool Grid2DDirectionExtensions::IsDefined(Grid2DDirection direction) {
    const auto value = static_cast<std::int32_t>(direction);
    // A cast can give the enum a number that names no member, hence the test on the value.
    return value >= 0 && value <= 7;
}

Grid2DDirection Grid2DDirectionExtensions::Opposite(Grid2DDirection direction) {
    return Opposites[CheckedIndex(direction)];
}

Grid2DDirection Grid2DDirectionExtensions::CCW45(Grid2DDirection direction) {
    return CounterClockwise45[CheckedIndex(direction)];
}

Grid2DDirection Grid2DDirectionExtensions::CW45(Grid2DDirection direction) {
    return Clockwise45[CheckedIndex(direction)];
}

Grid2DDirection Grid2DDirectionExtensions::CCW90(Grid2DDirection direction) {
    return CounterClockwise90[CheckedIndex(direction)];
}

Grid2DDirection Grid2DDirectionExtensions::CW90(Grid2DDirection direction) {
    return Clockwise90[CheckedIndex(direction)];
}

}  // namespace grids
