#pragma once

#include <ranges>
#include <vector>

namespace utility {

class IEnumerableExtensions {
public:
    IEnumerableExtensions() = delete;

    // A new array of the sequence's items in enumeration order.
    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> ToArray(Range&& enumerableSet) {
        std::vector<std::ranges::range_value_t<Range>> result;
        if constexpr (std::ranges::sized_range<Range>) result.reserve(std::ranges::size(enumerableSet));
        for (auto&& item : enumerableSet) result.push_back(item);
        return result;
    }

    // The same as a growable list (the game's arrays and lists are both vectors here).
    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> ToList(Range&& enumerableSet) {
        return ToArray(std::forward<Range>(enumerableSet));
    }
};

}  // namespace utility
