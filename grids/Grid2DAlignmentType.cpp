/*
 * Maps an alignment type to display text.
 */
#include "grids/Grid2DAlignmentType.h"

namespace grids {

std::string GetDescription(Grid2DAlignmentType type) {
    switch (type) {
        case Grid2DAlignmentType::Horizontal:
            return "Horizontal";
        case Grid2DAlignmentType::Vertical:
            return "Vertical";
        case Grid2DAlignmentType::DiagonalDirect:
            return "Diagonal direct";
        case Grid2DAlignmentType::DiagonalInverse:
            return "Diagonal inverse";
    }
    // Reached only by a value cast from a number outside the four members, as every case returns;
    // 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace grids
