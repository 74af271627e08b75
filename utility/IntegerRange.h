#pragma once

namespace utility {

// A pair of int bounds, compared by value.
struct IntegerRange {
    int min = 0;
    int max = 0;

    constexpr IntegerRange() = default;
    constexpr IntegerRange(int minValue, int maxValue) : min(minValue), max(maxValue) {}

    constexpr bool operator==(const IntegerRange&) const = default;
};

}  // namespace utility
