#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <type_traits>

#include "utility/Exceptions.h"

namespace utility {

namespace detail {

template <class Range, class Value>
concept RangeOf = std::ranges::input_range<Range> && std::same_as<std::ranges::range_value_t<Range>, Value>;

// Means and deviations walk their sequence twice.
template <class Range>
concept StatisticsRange = std::ranges::forward_range<Range> &&(RangeOf<Range, int> || RangeOf<Range, float>);

template <class Range>
concept SummableRange =
    RangeOf<Range, int> || RangeOf<Range, std::int64_t> || RangeOf<Range, float> || RangeOf<Range, double>;

}  // namespace detail

// Sums, means and deviations of sequences of numbers, in the width of their items.
class StatisticsExtensions {
public:
    StatisticsExtensions() = delete;

    // Integers wrap as the game's unchecked arithmetic does; floats and doubles add in their own
    // precision, in sequence order.
    template <detail::SummableRange Range>
    static std::ranges::range_value_t<Range> Sum(Range&& valueList) {
        using Value = std::ranges::range_value_t<Range>;
        if constexpr (std::is_integral_v<Value>) {
            using Unsigned = std::make_unsigned_t<Value>;
            Unsigned sum = 0;
            for (Value value : valueList) sum += static_cast<Unsigned>(value);
            return static_cast<Value>(sum);
        } else {
            Value sum = 0;
            for (Value value : valueList) sum += value;
            return sum;
        }
    }
    // A missing sequence throws ArgumentNullException.
    template <detail::SummableRange Range>
    static std::ranges::range_value_t<Range> Sum(const Range* valueList) {
        if (valueList == nullptr) throw ArgumentNullException("valueList");
        return Sum(*valueList);
    }

    // The sum in the items' width, as a float, over the count; NaN for an empty sequence.
    template <detail::StatisticsRange Range>
    static float Mean(Range&& values) {
        float count = 0;
        for ([[maybe_unused]] auto&& value : values) count += 1;
        return static_cast<float>(Sum(values)) / count;
    }

    // The population deviation: the mean, then the square root of the single-precision sum of
    // squared differences over the count (two walks); NaN for an empty sequence.
    template <detail::StatisticsRange Range>
    static float StandardDeviation(Range&& values) {
        const float mean = Mean(values);
        float squares = 0;
        float count = 0;
        for (auto value : values) {
            const float difference = static_cast<float>(value) - mean;
            squares += difference * difference;
            count += 1;
        }
        return std::sqrt(squares / count);
    }
};

}  // namespace utility
