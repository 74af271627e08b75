#pragma once

#include <utility>
#include <vector>

namespace utility {

class ArrayUtil {
public:
    ArrayUtil() = delete;

    // The array becomes one element longer, with item last.
    template <class T, class Item>
    static void Append(std::vector<T>& array, Item&& item) {
        array.push_back(std::forward<Item>(item));
    }
};

}  // namespace utility
