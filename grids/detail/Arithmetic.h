#pragma once

#include <cstdint>

// Coordinate arithmetic of the grids. Coordinates step the way the grids' 32-bit integers do on
// every platform the game ships on: one past the largest value is the smallest, so a step from
// Point2D::Null (the smallest value on both axes) is defined and lands far off every grid.
namespace grids::detail {

constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrappingNegate(std::int32_t a) {
    return WrappingSubtract(0, a);
}

// Half of v rounded down (an arithmetic shift).
constexpr std::int32_t FloorHalf(std::int32_t v) {
    return v >> 1;
}

// (v + (v AND 1)) / 2, which is exact since the sum is even, without the sum that overflows at
// the largest value.
constexpr std::int32_t CeilHalf(std::int32_t v) {
    return (v >> 1) + (v & 1);
}

// The remainder of value by size, moved into 0 .. size - 1. A size of 0 leaves the value as it
// is: an empty grid has nothing to wrap onto, so no point lands on it.
constexpr std::int32_t PositiveModulo(std::int32_t value, std::int32_t size) {
    if (size <= 0) return value;
    if (value >= 0 && value < size) return value;  // the common case, without a division
    const std::int32_t remainder = value % size;
    return remainder < 0 ? remainder + size : remainder;
}

}  // namespace grids::detail
