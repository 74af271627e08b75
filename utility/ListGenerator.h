#pragma once

#include <vector>

#include "utility/Exceptions.h"

namespace utility {

// Lists of repeated items and of number ranges.
class ListGenerator {
public:
    ListGenerator() = delete;

    // count copies of item; a negative count throws ArgumentOutOfRangeException.
    template <class T>
    static std::vector<T> Repeat(const T& item, int count) {
        if (count < 0) throw ArgumentOutOfRangeException("count", "Count cannot be less than zero.");
        return std::vector<T>(static_cast<std::size_t>(count), item);
    }

    // start, start + step, ... while below end (end excluded); empty when start >= end. Ranges
    // reaching the ends of the int range do not overflow. A step of 0 or less throws
    // ArgumentOutOfRangeException.
    static std::vector<int> IntegerRange(int start, int end, int step);
    // The same with floats, each value the previous one plus step, so rounding accumulates. A
    // step that is not positive throws ArgumentOutOfRangeException; one too small to move the
    // running value somewhere in the range (so that the list would never end) throws
    // ArgumentException.
    static std::vector<float> FloatRange(float start, float end, float step);
};

}  // namespace utility
