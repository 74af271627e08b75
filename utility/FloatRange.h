#pragma once

namespace utility {

// A pair of float bounds, compared by value.
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    constexpr bool operator==(const FloatRange&) const = default;
};

}  // namespace utility
