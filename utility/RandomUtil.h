#pragma once

#include <cstddef>
#include <iterator>

#include "utility/Exceptions.h"
#include "utility/Random.h"

namespace utility {

// Random picks for the game's rules, all drawn from the shared generator (Random::Shared()).
class RandomUtil {
public:
    RandomUtil() = delete;

    // One element, uniformly. An empty array is a caller error: IndexOutOfRangeException.
    template <class Array>
    static auto NextInRange(const Array& valueList) {
        const std::size_t count = std::size(valueList);
        const auto index = static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(count)));
        if (index >= count) throw IndexOutOfRangeException();
        return valueList[index];
    }

    // One double draw narrowed to float, true when strictly below the probability: never for 0
    // or less, always above 1.
    static bool Chance(float probability);
};

}  // namespace utility
