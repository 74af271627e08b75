#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "utility/CollectionErrors.h"
#include "utility/EqualityComparer.h"
#include "utility/Exceptions.h"
#include "utility/ItemText.h"
#include "utility/NullCheck.h"
#include "utility/Random.h"

namespace utility {

namespace detail {

// A multi-dimensional array with its own index bases, such as boost::multi_array.
template <class Array>
concept MultiDimensionalArray = requires(const Array& array) {
    array.num_dimensions();
    array.num_elements();
    array.shape();
    array.index_bases();
};

// The shape of an array of any rank: a one-dimensional range has rank 1 and base 0.
template <class Array>
struct ArrayShape {
    std::vector<std::int64_t> lowest;
    std::vector<std::int64_t> extent;

    explicit ArrayShape(const Array& array) {
        if constexpr (MultiDimensionalArray<Array>) {
            for (std::size_t d = 0; d < array.num_dimensions(); ++d) {
                lowest.push_back(static_cast<std::int64_t>(array.index_bases()[d]));
                extent.push_back(static_cast<std::int64_t>(array.shape()[d]));
            }
        } else {
            lowest.push_back(0);
            extent.push_back(static_cast<std::int64_t>(std::ranges::size(array)));
        }
    }

    std::size_t Rank() const { return lowest.size(); }
    std::int64_t Highest(std::size_t d) const { return lowest[d] + extent[d] - 1; }
};

// Calls visit(element) for every element in row-major order: the last index varies fastest.
template <class Array, class Visit>
void ForEachElement(const Array& array, Visit&& visit) {
    if constexpr (MultiDimensionalArray<Array>) {
        if (array.num_elements() == 0) return;
        const ArrayShape<Array> shape(array);
        std::vector<std::int64_t> index(shape.lowest);
        for (std::size_t n = 0; n < array.num_elements(); ++n) {
            visit(array(index));
            for (std::size_t d = shape.Rank(); d-- > 0;) {
                if (++index[d] <= shape.Highest(d)) break;
                index[d] = shape.lowest[d];
            }
        }
    } else {
        for (const auto& element : array) visit(element);
    }
}

template <class Array>
std::size_t ElementCount(const Array& array) {
    if constexpr (MultiDimensionalArray<Array>)
        return array.num_elements();
    else
        return std::ranges::size(array);
}

template <class Array>
void ThrowIfShortIndexes(const ArrayShape<Array>& shape, std::span<const int> indexes) {
    if (indexes.size() < shape.Rank()) throw IndexOutOfRangeException();
}

}  // namespace detail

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

    // The first accepted element, or the default value; its index, or -1.
    template <class T, class Predicate>
    static T Find(const std::vector<T>& array, Predicate&& predicate) {
        const int index = FindIndex(array, predicate);
        return index < 0 ? T{} : array[static_cast<std::size_t>(index)];
    }

    template <class T, class Predicate>
    static int FindIndex(const std::vector<T>& array, Predicate&& predicate) {
        if (!array.empty()) ThrowIfNullFunction(predicate);
        for (std::size_t i = 0; i < array.size(); ++i)
            if (predicate(array[i])) return static_cast<int>(i);
        return -1;
    }

    // A copy with item at index 0 .. Length; another index throws ArgumentOutOfRangeException.
    template <class T>
    static std::vector<T> InsertAndReturn(const std::vector<T>& array, int index, T item) {
        if (index < 0 || static_cast<std::size_t>(index) > array.size())
            throw ArgumentOutOfRangeException("index", "Index must be within the bounds of the List.");
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.insert(result.end(), array.begin(), array.begin() + index);
        result.push_back(std::move(item));
        result.insert(result.end(), array.begin() + index, array.end());
        return result;
    }

    // A copy without the first, resp. last, accepted element.
    template <class T, class Predicate>
    static std::vector<T> RemoveFirstByPredicateAndReturn(const std::vector<T>& array,
                                                          Predicate&& removalPredicate) {
        const int index = FindIndex(array, removalPredicate);
        return index < 0 ? array : WithoutElement(array, static_cast<std::size_t>(index));
    }

    template <class T, class Predicate>
    static std::vector<T> RemoveLastByPredicateAndReturn(const std::vector<T>& array,
                                                         Predicate&& removalPredicate) {
        if (!array.empty()) ThrowIfNullFunction(removalPredicate);
        for (std::size_t i = array.size(); i-- > 0;)
            if (removalPredicate(array[i])) return WithoutElement(array, i);
        return array;
    }

    template <class Array>
    static bool IsLengthInRange(const Array& array, int lowerBound, int upperBound) {
        const auto length = static_cast<std::int64_t>(detail::ElementCount(array));
        return lowerBound <= length && length <= upperBound;
    }

    // Every element of an array of any rank in row-major order (the last index varies fastest),
    // each as a T; an element type that does not convert to T does not compile.
    template <class T, class Array>
    static std::vector<T> Flatten(const Array& array) {
        std::vector<T> result;
        result.reserve(detail::ElementCount(array));
        detail::ForEachElement(array,
                               [&](const auto& element) { result.push_back(static_cast<T>(element)); });
        return result;
    }

    // Sets every element of a one-dimensional array; an array of another rank throws
    // ArgumentException.
    template <class Array, class Value>
    static void Fill(Array& array, const Value& o) {
        if constexpr (detail::MultiDimensionalArray<Array>) {
            if constexpr (Array::dimensionality != 1)
                throw ArgumentException("Only one-dimensional arrays can be filled.", "array");
            else
                std::fill(array.begin(), array.end(), o);
        } else {
            std::fill(std::ranges::begin(array), std::ranges::end(array), o);
        }
    }

    // Index tests against each dimension's lowest and highest index: every index within its
    // dimension; at least one at an end of its dimension (the border); every one at an end (a
    // corner). An index list shorter than the rank throws IndexOutOfRangeException.
    template <class Array>
    static bool IndexInRange(const Array& array, std::span<const int> indexes) {
        const detail::ArrayShape<Array> shape(array);
        detail::ThrowIfShortIndexes(shape, indexes);
        for (std::size_t d = 0; d < shape.Rank(); ++d)
            if (indexes[d] < shape.lowest[d] || indexes[d] > shape.Highest(d)) return false;
        return true;
    }
    template <class Array>
    static bool IndexInBorder(const Array& array, std::span<const int> indexes) {
        const detail::ArrayShape<Array> shape(array);
        detail::ThrowIfShortIndexes(shape, indexes);
        for (std::size_t d = 0; d < shape.Rank(); ++d)
            if (indexes[d] == shape.lowest[d] || indexes[d] == shape.Highest(d)) return true;
        return false;
    }
    template <class Array>
    static bool IndexInCorner(const Array& array, std::span<const int> indexes) {
        const detail::ArrayShape<Array> shape(array);
        detail::ThrowIfShortIndexes(shape, indexes);
        for (std::size_t d = 0; d < shape.Rank(); ++d)
            if (indexes[d] != shape.lowest[d] && indexes[d] != shape.Highest(d)) return false;
        return true;
    }
    template <class Array>
    static bool IndexInRange(const Array& array, std::initializer_list<int> indexes) {
        return IndexInRange(array, std::span<const int>(indexes.begin(), indexes.size()));
    }
    template <class Array>
    static bool IndexInBorder(const Array& array, std::initializer_list<int> indexes) {
        return IndexInBorder(array, std::span<const int>(indexes.begin(), indexes.size()));
    }
    template <class Array>
    static bool IndexInCorner(const Array& array, std::initializer_list<int> indexes) {
        return IndexInCorner(array, std::span<const int>(indexes.begin(), indexes.size()));
    }

    // One draw below the number of elements, from the game's one generator; 0 for an empty array.
    template <class Array>
    static int RandomIndex(const Array& array) {
        return Random::Shared().Next(static_cast<int>(detail::ElementCount(array)));
    }

    // The elements' texts (see ItemText) joined by the separator, in row-major order; the empty
    // text for an empty array. The second form puts start before and end after.
    template <class Array>
    static std::string ItemListToString(const Array& array, std::string_view separator) {
        std::string text;
        bool first = true;
        detail::ForEachElement(array, [&](const auto& element) {
            if (!first) text += separator;
            first = false;
            text += ItemText(element);
        });
        return text;
    }
    template <class Array>
    static std::string ItemListToString(const Array& array, std::string_view separator,
                                        std::string_view start, std::string_view end) {
        return std::string(start) + ItemListToString(array, separator) + std::string(end);
    }

private:
    template <class T>
    static std::vector<T> WithoutElement(const std::vector<T>& array, std::size_t index) {
        std::vector<T> result;
        result.reserve(array.size() - 1);
        result.insert(result.end(), array.begin(), array.begin() + static_cast<std::ptrdiff_t>(index));
        result.insert(result.end(), array.begin() + static_cast<std::ptrdiff_t>(index) + 1, array.end());
        return result;
    }
};

}  // namespace utility
