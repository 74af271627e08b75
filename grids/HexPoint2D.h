#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "grids/detail/Arithmetic.h"

namespace grids {

// A hex cell in axial coordinates. The third cube coordinate, Z, is derived so that the three
// sum to zero.
class HexPoint2D {
public:
    constexpr HexPoint2D() = default;
    constexpr HexPoint2D(std::int32_t xCoordinate, std::int32_t yCoordinate)
        : x(xCoordinate), y(yCoordinate) {}

    static const HexPoint2D Zero;

    constexpr std::int32_t X() const { return x; }
    constexpr std::int32_t Y() const { return y; }
    constexpr void SetX(std::int32_t value) { x = value; }
    constexpr void SetY(std::int32_t value) { y = value; }
    // -x - y, wrapping like the other coordinate arithmetic at the ends of the 32-bit range.
    constexpr std::int32_t Z() const { return detail::WrappingSubtract(detail::WrappingNegate(x), y); }

    constexpr bool IsZero() const { return x == 0 && y == 0; }

    constexpr bool Equals(const HexPoint2D& other) const { return x == other.x && y == other.y; }
    // Anything but a hex point is never equal to one.
    template <class Other>
    constexpr bool Equals(const Other&) const {
        return false;
    }
    friend constexpr bool operator==(const HexPoint2D& a, const HexPoint2D& b) { return a.Equals(b); }
    constexpr std::int32_t GetHashCode() const { return x ^ y; }

    // "{X: 1, Y: 2, Z: -3}".
    std::string ToString() const;

private:
    std::int32_t x = 0;
    std::int32_t y = 0;
};

inline constexpr HexPoint2D HexPoint2D::Zero{0, 0};

std::ostream& operator<<(std::ostream& stream, const HexPoint2D& point);

}  // namespace grids

template <>
struct std::hash<grids::HexPoint2D> {
    std::size_t operator()(const grids::HexPoint2D& point) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(point.GetHashCode()));
    }
};
