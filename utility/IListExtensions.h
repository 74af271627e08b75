#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "utility/CollectionErrors.h"
#include "utility/EqualityComparer.h"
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

// Removal and insertion for the list kinds the helpers take: InspectorList's own members, else
// the standard containers'.
template <class List>
void ListRemoveAt(List& list, std::size_t index) {
    if constexpr (requires { list.RemoveAt(0); })
        list.RemoveAt(static_cast<int>(index));
    else
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class List, class T>
void ListInsert(List& list, std::size_t index, T&& item) {
    if constexpr (requires { list.Insert(0, std::forward<T>(item)); })
        list.Insert(static_cast<int>(index), std::forward<T>(item));
    else
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::forward<T>(item));
}

template <class List, class T>
void ListAdd(List& list, T&& item) {
    if constexpr (requires { list.Add(std::forward<T>(item)); })
        list.Add(std::forward<T>(item));
    else
        list.push_back(std::forward<T>(item));
}

// The item at index, moved out of the list, which loses it.
template <class List>
ListValue<List> ListTake(List& list, std::size_t index) {
    ListValue<List> item = std::move(list[index]);
    ListRemoveAt(list, index);
    return item;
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

    // Appends unless an equal item (the item type's equality) is already there.
    template <class List, class T>
    requires detail::IndexedList<List>
    static void AddUnique(List& list, T&& item) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (EqualityComparer<detail::ListValue<List>>::Equals(list[i], item)) return;
        detail::ListAdd(list, std::forward<T>(item));
    }

    template <class List, class Predicate>
    requires detail::IndexedList<const List>
    static int CountByPredicate(const List& list, Predicate&& predicate) {
        int accepted = 0;
        const std::size_t count = list.size();
        if (count != 0) ThrowIfNullFunction(predicate);
        for (std::size_t i = 0; i < count; ++i) {
            if (predicate(list[i])) ++accepted;
            detail::ThrowIfResized(list, count);
        }
        return accepted;
    }

    // True when every item is accepted (so for an empty list); stops at the first rejected one.
    template <class List, class Predicate>
    requires detail::IndexedList<const List>
    static bool TrueForAll(const List& list, Predicate&& predicate) {
        if (list.size() != 0) ThrowIfNullFunction(predicate);
        auto rejects = [&](const auto& item) { return !predicate(item); };
        return IndexOfFirst(list, rejects) >= list.size();
    }

    // Whether two items at different positions are equal (the item type's equality; two nulls
    // are equal).
    template <class List>
    requires detail::IndexedList<const List>
    static bool ContainsDuplicates(const List& list) {
        using Value = detail::ListValue<const List>;
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                if (EqualityComparer<Value>::Equals(list[i], list[j])) return true;
        return false;
    }

    // The item at the index clamped to the list; an empty list has none and throws
    // ArgumentOutOfRangeException.
    template <class List>
    requires detail::IndexedList<const List>
    static detail::ListValue<const List> GetItemClamped(const List& list, int index) {
        if (list.size() == 0) ThrowIndexOutOfRange();
        const auto last = static_cast<std::int64_t>(list.size()) - 1;
        return list[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))];
    }

    // The item at the index modulo the count, counting back from the end for a negative index
    // (-1 is the last item); an empty list throws ArgumentOutOfRangeException.
    template <class List>
    requires detail::IndexedList<const List>
    static detail::ListValue<const List> GetItemCyclic(const List& list, int index) {
        if (list.size() == 0) ThrowIndexOutOfRange();
        const auto count = static_cast<std::int64_t>(list.size());
        std::int64_t remainder = index % count;
        if (remainder < 0) remainder += count;
        return list[static_cast<std::size_t>(remainder)];
    }

    // The item at count / 2, the upper middle of an even count; the default value when empty.
    template <class List>
    requires detail::IndexedList<const List>
    static detail::ListValue<const List> MiddleItem(const List& list) {
        if (list.size() == 0) return {};
        return list[list.size() / 2];
    }

    // Removes and returns the first, last or a random item; the default value when empty.
    template <class List>
    requires detail::IndexedList<List>
    static detail::ListValue<List> PullFirst(List& list) {
        if (list.size() == 0) return {};
        return detail::ListTake(list, 0);
    }

    template <class List>
    requires detail::IndexedList<List>
    static detail::ListValue<List> PullLast(List& list) {
        if (list.size() == 0) return {};
        return detail::ListTake(list, list.size() - 1);
    }

    template <class List>
    requires detail::IndexedList<List>
    static detail::ListValue<List> PullRandomItem(List& list) {
        if (list.size() == 0) return {};
        return detail::ListTake(list, static_cast<std::size_t>(RandomIndex(list)));
    }

    // One draw below the count; 0, without a draw, for an empty list.
    template <class List>
    requires detail::IndexedList<const List>
    static int RandomIndex(const List& list) { return Random::Shared().Next(static_cast<int>(list.size())); }

    // subsetSize distinct items. All of them, in order, when the size reaches the count; none for
    // a size of 0 or less. Below half the count, indexes are drawn until each is new and the
    // items come in the order drawn; otherwise the count - subsetSize indexes drawn the same way
    // are left out and the rest come in list order.
    template <class List>
    requires detail::IndexedList<const List>
    static std::vector<detail::ListValue<const List>> RandomSubset(const List& list, int subsetSize) {
        std::vector<detail::ListValue<const List>> subset;
        const std::size_t count = list.size();
        if (subsetSize <= 0) return subset;
        const auto size = static_cast<std::size_t>(subsetSize);
        if (size >= count) {
            subset.reserve(count);
            for (std::size_t i = 0; i < count; ++i) subset.push_back(list[i]);
            return subset;
        }
        std::vector<bool> drawn(count, false);
        const auto drawNew = [&] {
            while (true) {
                const auto index = static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(count)));
                if (!drawn[index]) {
                    drawn[index] = true;
                    return index;
                }
            }
        };
        subset.reserve(size);
        if (size < count / 2) {
            for (std::size_t k = 0; k < size; ++k) subset.push_back(list[drawNew()]);
            return subset;
        }
        for (std::size_t k = 0; k < count - size; ++k) drawNew();
        for (std::size_t i = 0; i < count; ++i)
            if (!drawn[i]) subset.push_back(list[i]);
        return subset;
    }

    // RandomSubset of the accepted items, in list order.
    template <class List, class Predicate>
    requires detail::IndexedList<const List>
    static std::vector<detail::ListValue<const List>> RandomSubset(const List& list, int subsetSize,
                                                                   Predicate&& predicate) {
        if (list.size() == 0) return {};
        return RandomSubset(Select(list, predicate), subsetSize);
    }

    // Removes every accepted item; the predicate sees each item once, from the last to the first.
    template <class List, class Predicate>
    requires detail::IndexedList<List>
    static void RemoveAllByPredicate(List& list, Predicate&& predicate) {
        if (list.size() != 0) ThrowIfNullFunction(predicate);
        for (std::size_t i = list.size(); i-- > 0;)
            if (predicate(list[i])) detail::ListRemoveAt(list, i);
    }

    // Removes the first accepted item, searching from the start.
    template <class List, class Predicate>
    requires detail::IndexedList<List>
    static void RemoveFirstByPredicate(List& list, Predicate&& predicate) {
        const std::size_t index = IndexOfFirst(list, predicate);
        if (index < list.size()) detail::ListRemoveAt(list, index);
    }

    // Removes the last accepted item, searching from the end.
    template <class List, class Predicate>
    requires detail::IndexedList<List>
    static void RemoveLastByPredicate(List& list, Predicate&& predicate) {
        if (list.size() != 0) ThrowIfNullFunction(predicate);
        for (std::size_t i = list.size(); i-- > 0;) {
            if (predicate(list[i])) {
                detail::ListRemoveAt(list, i);
                return;
            }
        }
    }

    template <class List>
    requires detail::IndexedList<List>
    static void RemoveFirst(List& list) {
        if (list.size() != 0) detail::ListRemoveAt(list, 0);
    }

    template <class List>
    requires detail::IndexedList<List>
    static void RemoveLast(List& list) {
        if (list.size() != 0) detail::ListRemoveAt(list, list.size() - 1);
    }

    // The first item moves to the end, resp. the last to the front; nothing for an empty list.
    template <class List>
    requires detail::IndexedList<List>
    static void RotateToLeft(List& list) {
        if (list.size() != 0) detail::ListAdd(list, detail::ListTake(list, 0));
    }

    template <class List>
    requires detail::IndexedList<List>
    static void RotateToRight(List& list) {
        if (list.size() != 0) detail::ListInsert(list, 0, detail::ListTake(list, list.size() - 1));
    }

    // When both indexes are valid, the item at fromIndex is removed and inserted at toIndex of the
    // shortened list; otherwise nothing changes.
    template <class List>
    requires detail::IndexedList<List>
    static void Move(List& list, int fromIndex, int toIndex) {
        if (!IndexIsValid(list, fromIndex) || !IndexIsValid(list, toIndex)) return;
        detail::ListInsert(list, static_cast<std::size_t>(toIndex),
                           detail::ListTake(list, static_cast<std::size_t>(fromIndex)));
    }

    // Exchanges two items; an invalid index throws ArgumentOutOfRangeException.
    template <class List>
    requires detail::IndexedList<List>
    static void Swap(List& list, int firstIndex, int secondIndex) {
        if (!IndexIsValid(list, firstIndex)) ThrowIndexOutOfRange("firstIndex");
        if (!IndexIsValid(list, secondIndex)) ThrowIndexOutOfRange("secondIndex");
        using std::swap;
        swap(list[static_cast<std::size_t>(firstIndex)], list[static_cast<std::size_t>(secondIndex)]);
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
