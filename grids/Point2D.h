#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>

namespace grids {

// A cell of a rectangular grid: x the column (growing east), y the row (growing south).
class Point2D {
public:
    constexpr Point2D() = default;
    constexpr Point2D(std::int32_t xCoordinate, std::int32_t yCoordinate) : x(xCoordinate), y(yCoordinate) {}
    // Unpacks a packed word: x from the low 16 bits and y from the high 16 bits, each read as a
    // signed 16-bit number.
    explicit constexpr Point2D(std::uint32_t dw)
        : x(static_cast<std::int16_t>(LOWORD(dw))), y(static_cast<std::int16_t>(HIWORD(dw))) {}

    // No point: both coordinates at the smallest 32-bit value, off every grid.
    static const Point2D Null;
    static const Point2D Zero;

    constexpr std::int32_t X() const { return x; }
    constexpr std::int32_t Y() const { return y; }
    constexpr void SetX(std::int32_t value) { x = value; }
    constexpr void SetY(std::int32_t value) { y = value; }

    constexpr bool IsZero() const { return x == 0 && y == 0; }

    constexpr bool Equals(const Point2D& other) const { return x == other.x && y == other.y; }
    // Anything but a point is never equal to one.
    template <class Other>
    constexpr bool Equals(const Other&) const {
        return false;
    }
    friend constexpr bool operator==(const Point2D& a, const Point2D& b) { return a.Equals(b); }
    constexpr std::int32_t GetHashCode() const { return x ^ y; }

    // "[X: 3, Y: -1]".
    std::string ToString() const;

private:
    static constexpr std::uint16_t LOWORD(std::uint32_t n) { return static_cast<std::uint16_t>(n & 0xFFFFu); }
    static constexpr std::uint16_t HIWORD(std::uint32_t n) { return static_cast<std::uint16_t>(n >> 16); }

    std::int32_t x = 0;
    std::int32_t y = 0;
};

inline constexpr Point2D Point2D::Null{std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::min()};
inline constexpr Point2D Point2D::Zero{0, 0};

std::ostream& operator<<(std::ostream& stream, const Point2D& point);

}  // namespace grids

template <>
struct std::hash<grids::Point2D> {
    std::size_t operator()(const grids::Point2D& point) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(point.GetHashCode()));
    }
};
