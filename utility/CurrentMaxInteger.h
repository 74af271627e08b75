#pragma once

namespace utility {

// A counter with its bounds, such as 3 of 10; the lower bound starts at 0.
struct CurrentMaxInteger {
    int current = 0;
    int min = 0;
    int max = 0;

    constexpr CurrentMaxInteger(int currentValue, int maxValue) : current(currentValue), max(maxValue) {}

    constexpr bool operator==(const CurrentMaxInteger&) const = default;
};

}  // namespace utility
