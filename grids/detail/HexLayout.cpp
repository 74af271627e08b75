/*
 * Converts between offset cells, axial coordinates and plane positions for the four hex layouts.
 * Flat-top layouts shift every other column by half a cell and vertex-top layouts every other row,
 * so each conversion corrects one axis by half of the other. CellCentre goes straight from a cell
 * to the plane, while CellAt goes back through rounded axial coordinates and AxialToOffset. No
 * state is kept between calls.
 */
#include "grids/detail/HexLayout.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "grids/detail/Arithmetic.h"
#include "utility/Exceptions.h"
#include "utility/MathUtil.h"

namespace grids::detail {
namespace {

// Checks the layout first, since the comparisons alone would take an undefined value for a
// vertex-top one.
bool IsFlatTop(HexGridType type) {
    if (!IsDefined(type)) ThrowUndefinedLayout();
    return type == HexGridType::FlatTopOddOffset || type == HexGridType::FlatTopEvenOffset;
}

// The nearest integer, ties to even (2.5 gives 2, -2.5 gives -2), if it is a 32-bit one.
std::optional<std::int32_t> Round(float value) {
    // NaN would pass both range comparisons below and reach the integer cast, which is undefined
    // for it.
    if (!std::isfinite(value)) return std::nullopt;
    const double nearest = utility::MathUtil::RoundHalfToEven(static_cast<double>(value));
    // A double holds both 32-bit limits exactly; as a float the upper one would become 2147483648
    // and let that value through.
    if (nearest < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        nearest > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(nearest);
}

}  // namespace

bool IsDefined(HexGridType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value <= 3;
}

void ThrowUndefinedLayout() {
    throw utility::InvalidOperationException("The grid type is not one of the four hex layouts.");
}

// The axis that sets the shift passes through unchanged, and half of it is taken off the other.
// Offset (3, 2) becomes axial (3, 1) in the flat-top odd layout, where half of 3 rounds down to 1,
// and (3, 0) in the even one, where it rounds up to 2.
HexPoint2D OffsetToAxial(HexGridType type, Point2D offset) {
    const std::int32_t x = offset.X();
    const std::int32_t y = offset.Y();
    switch (type) {
        case HexGridType::FlatTopOddOffset:
            return HexPoint2D(x, WrappingSubtract(y, FloorHalf(x)));
        case HexGridType::FlatTopEvenOffset:
            return HexPoint2D(x, WrappingSubtract(y, CeilHalf(x)));
        case HexGridType::VertexTopOddOffset:
            return HexPoint2D(WrappingSubtract(x, FloorHalf(y)), y);
        case HexGridType::VertexTopEvenOffset:
            return HexPoint2D(WrappingSubtract(x, CeilHalf(y)), y);
    }
    ThrowUndefinedLayout();
}

// Adds back the half that OffsetToAxial took off, so with the same layout a round trip is exact
// even where the sums wrap.
Point2D AxialToOffset(HexGridType type, HexPoint2D axial) {
    const std::int32_t q = axial.X();
    const std::int32_t r = axial.Y();
    switch (type) {
        case HexGridType::FlatTopOddOffset:
            return Point2D(q, WrappingAdd(r, FloorHalf(q)));
        case HexGridType::FlatTopEvenOffset:
            return Point2D(q, WrappingAdd(r, CeilHalf(q)));
        case HexGridType::VertexTopOddOffset:
            return Point2D(WrappingAdd(q, FloorHalf(r)), r);
        case HexGridType::VertexTopEvenOffset:
            return Point2D(WrappingAdd(q, CeilHalf(r)), r);
    }
    ThrowUndefinedLayout();
}

// With side 2 in the flat-top odd layout, cell (1, 0) is centred on (3, 1.732). The even layout
// shifts odd columns the other way, to (3, -1.732).
Vector2 CellCentre(HexGridType type, float edgeSize, int x, int y) {
    const float s = edgeSize;
    // The lowest bit is also 1 for negative odd numbers, where x % 2 would give -1 and turn the
    // shift round.
    const float oddColumn = static_cast<float>(x & 1);
    const float oddRow = static_cast<float>(y & 1);
    switch (type) {
        case HexGridType::FlatTopOddOffset: {
            const float b = static_cast<float>(y) + 0.5f * oddColumn;
            return Vector2(static_cast<float>(x) * (s * 1.5f), s * Sqrt3 * b);
        }
        case HexGridType::FlatTopEvenOffset: {
            const float b = static_cast<float>(y) - 0.5f * oddColumn;
            return Vector2(static_cast<float>(x) * (s * 1.5f), s * Sqrt3 * b);
        }
        case HexGridType::VertexTopOddOffset: {
            const float a = static_cast<float>(x) + 0.5f * oddRow;
            return Vector2(a * (s * Sqrt3), s * 1.5f * static_cast<float>(y));
        }
        case HexGridType::VertexTopEvenOffset: {
            const float a = static_cast<float>(x) - 0.5f * oddRow;
            return Vector2(a * (s * Sqrt3), s * 1.5f * static_cast<float>(y));
        }
    }
    ThrowUndefinedLayout();
}

Point2D CellAt(HexGridType type, float edgeSize, float u, float v) {
    const float s = edgeSize;
    std::optional<std::int32_t> q;
    std::optional<std::int32_t> r;
    // Throws for an undefined layout, so a bad type is refused before a bad position can answer
    // Null.
    if (IsFlatTop(type)) {
        q = Round(u * 0.6666667f / s);
        r = Round((u * -0.33333334f + v * 0.57735026f) / s);
    } else {
        q = Round((v * -0.33333334f + u * 0.57735026f) / s);
        r = Round(v * 0.6666667f / s);
    }
    if (!q || !r) return Point2D::Null;
    return AxialToOffset(type, HexPoint2D(*q, *r));
}

}  // namespace grids::detail
