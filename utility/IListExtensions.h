#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "utility/CollectionErrors.h"
#include "utility/NullCheck.h"
#include "utility/Random.h"

namespace utility {

namespace detail {

// Anything indexable with a size: std::vector, std::array, InspectorList.
template <class List>
concept IndexedList = requires(List& list, std::size_t i) {
    { list.size() } -> std::convertible_to<std::size_t>;
    list[i];
};

template <class List>
using ListValue = std::remove_cvref_t<decltype(std::declval<List&>()[std::size_t{0}])>;

// The walk over a list fails, as the game's enumerators do, when the list changed under it.
template <class List>
void ThrowIfResized(const List& list, std::size_t expected) {
    if (list.size() != expected) ThrowCollectionModified();
}

}  // namespace detail

// Lookups, filters and random picks over indexed lists. Every random draw comes from the shared
// generator (Random::Shared()). Lookups that find nothing give the item type's default value
// (nullptr for pointers); FindPointer gives the found element itself, or nullptr.
class IListExtensions {
public:
    IListExtensions() = delete;

    // Appends unless the item is null (a null pointer or an empty optional); plain values are
    // always appended.
    template <class List, class T>
    static void AddIfNotNull(List& list, T&& item) {
        if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) return;
        }
        if constexpr (requires { item.has_value(); }) {
            if (!item.has_value()) return;
        }
        if constexpr (requires { list.Add(std::forward<T>(item)); })
            list.Add(std::forward<T>(item));
        else
            list.push_back(std::forward<T>(item));
    }

    template <class List, class Function>
    requires detail::IndexedList<const List>
    static auto ConvertItems(const List& list, Function&& conversionFunction) {
        using Target =
            std::remove_cvref_t<std::invoke_result_t<Function&, const detail::ListValue<const List>&>>;
        std::vector<Target> result;
        const std::size_t count = list.size();
        if (count != 0) ThrowIfNullFunction(conversionFunction);
        result.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            result.push_back(conversionFunction(list[i]));
            detail::ThrowIfResized(list, count);
        }
        return result;
    }

    // True at the first accepted item; later items are not tested.
    template <class List, class Predicate>
    requires detail::IndexedList<const List>
    static bool Exists(const List& list, Predicate&& predicate) {
        return IndexOfFirst(list, predicate) != NotFound;
    }

    template <class List, class Predicate>
    requires detail::IndexedList<const List>
    static detail::ListValue<const List> Find(const List& list, Predicate&& predicate) {
        const std::size_t index = IndexOfFirst(list, predicate);
        return index == NotFound ? detail::ListValue<const List>{} : list[index];
    }

    template <class List, class Predicate>
    requires detail::IndexedList<List>
    static auto* FindPointer(List& list, Predicate&& predicate) {
        const std::size_t index = IndexOfFirst(list, predicate);
        return index == NotFound ? nullptr : &list[index];
    }

    // A new list of the accepted items, in order (a filter, not a mapping).
    template <class List, class Predicate>
    requires detail::IndexedList<const List>
    static std::vector<detail::ListValue<const List>> Select(const List& list, Predicate&& predicate) {
        std::vector<detail::ListValue<const List>> result;
        const std::size_t count = list.size();
        if (count != 0) ThrowIfNullFunction(predicate);
        for (std::size_t i = 0; i < count; ++i) {
            const bool accepted = predicate(list[i]);
            detail::ThrowIfResized(list, count);
            if (accepted) result.push_back(list[i]);
        }
        return result;
    }

    // The item at one draw below the count; the default value, without a draw, for an empty list.
    template <class List>
    requires detail::IndexedList<const List>
    static detail::ListValue<const List> RandomItem(const List& list) {
        const std::size_t count = list.size();
        if (count == 0) return {};
        return list[static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(count)))];
    }

    // Every item is tested once, in order; then one draw picks among the accepted ones. The
    // default value when the list is empty or nothing is accepted (no draw then).
    template <class List, class Predicate>
    requires detail::IndexedList<const List>
    static detail::ListValue<const List> RandomItem(const List& list, Predicate&& predicate) {
        const std::vector<detail::ListValue<const List>> accepted = Select(list, predicate);
        if (accepted.empty()) return {};
        return accepted[static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(accepted.size())))];
    }

    template <class List>
    requires detail::IndexedList<const List>
    static bool IndexIsValid(const List& list, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size();
    }

    // One Fisher-Yates pass: n draws, fixing positions from the end (the last draw is below 1).
    template <class List>
    requires detail::IndexedList<List>
    static void Shuffle(List& list) {
        for (std::size_t k = list.size(); k > 0;) {
            const auto j = static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(k)));
            --k;
            using std::swap;
            swap(list[j], list[k]);
        }
    }

    // min(iterations, count) passes; nothing for a negative count.
    template <class List>
    requires detail::IndexedList<List>
    static void Shuffle(List& list, int iterations) {
        if (iterations < 0) return;
        const std::size_t passes = std::min(static_cast<std::size_t>(iterations), list.size());
        for (std::size_t pass = 0; pass < passes; ++pass) Shuffle(list);
    }

private:
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    template <class List, class Predicate>
    static std::size_t IndexOfFirst(const List& list, Predicate& predicate) {
        const std::size_t count = list.size();
        if (count != 0) ThrowIfNullFunction(predicate);
        for (std::size_t i = 0; i < count; ++i) {
            const bool accepted = predicate(list[i]);
            detail::ThrowIfResized(list, count);
            if (accepted) return i;
        }
        return NotFound;
    }
};

}  // namespace utility
