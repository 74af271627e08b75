#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "utility/EqualityComparer.h"

namespace utility {

// Copy-and-modify operations on arrays: the argument is never changed, each returns a new array.
class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    template <class T>
    static std::vector<T> AppendAndReturn(const std::vector<T>& array, T item) {
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.insert(result.end(), array.begin(), array.end());
        result.push_back(std::move(item));
        return result;
    }

    // As AppendAndReturn unless an element already equals the item; then an unchanged copy.
    template <class T>
    static std::vector<T> AppendUniqueAndReturn(const std::vector<T>& array, T item) {
        for (const T& element : array)
            if (EqualityComparer<T>::Equals(element, item)) return array;
        return AppendAndReturn(array, std::move(item));
    }

    // The elements the predicate rejects, in their order; the predicate sees every element once,
    // from the last to the first.
    template <class T, class Predicate>
    static std::vector<T> RemoveAllByPredicateAndReturn(const std::vector<T>& array,
                                                        Predicate&& removalPredicate) {
        std::vector<bool> removed(array.size());
        std::size_t kept = array.size();
        for (std::size_t i = array.size(); i-- > 0;) {
            removed[i] = static_cast<bool>(removalPredicate(array[i]));
            if (removed[i]) --kept;
        }
        std::vector<T> result;
        result.reserve(kept);
        for (std::size_t i = 0; i < array.size(); ++i)
            if (!removed[i]) result.push_back(array[i]);
        return result;
    }
};

}  // namespace utility
