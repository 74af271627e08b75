#pragma once

#include <iosfwd>

namespace grids {

// A position in the plane a hex grid is projected onto, in single precision.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    friend constexpr bool operator==(Vector2, Vector2) = default;
};

std::ostream& operator<<(std::ostream& stream, Vector2 vector);

}  // namespace grids
