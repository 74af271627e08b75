#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "utility/CollectionErrors.h"
#include "utility/EqualityComparer.h"
#include "utility/Event.h"
#include "utility/Exceptions.h"
#include "utility/ListChanges.h"

namespace utility {

// A growable list that raises OnListChange once per change, synchronously and after the entries
// have changed, with a record of what came in and what went out (see each operation). Reads raise
// nothing. A refused operation (an index out of range) throws before any change and any record;
// an exception from a handler reaches the caller after the change, and later handlers are skipped.
//
// Entries are replaced only through SetItem, so every change is seen: the list hands out const
// access only. Walking it while it is added to, inserted into, removed from or cleared fails at the
// walk's next step with InvalidOperationException; SetItem does not disturb a walk.
template <class T>
class ObservedList {
    std::vector<T> currentList;
    std::uint64_t version = 0;

public:
    using value_type = T;
    using Changes = ListChanges<T>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;

        const_iterator() = default;
        const T& operator*() const {
            CheckVersion();
            return list->currentList[index];
        }
        const T* operator->() const { return &**this; }
        const_iterator& operator++() {
            CheckVersion();
            ++index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index == other.index; }

    private:
        friend class ObservedList;
        const_iterator(const ObservedList* owner, std::size_t at)
            : list(owner), index(at), version(owner->version) {}
        void CheckVersion() const {
            if (list->version != version) ThrowCollectionModified();
        }

        const ObservedList* list = nullptr;
        std::size_t index = 0;
        std::uint64_t version = 0;
    };
    using iterator = const_iterator;

    ObservedList() = default;
    // Empty, with room for capacity entries; a negative capacity throws ArgumentOutOfRangeException.
    explicit ObservedList(int capacity) {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "Non-negative number required.");
        currentList.reserve(static_cast<std::size_t>(capacity));
    }
    // A copy of the sequence, in order; no record is raised.
    template <std::ranges::input_range Range>
    requires std::convertible_to<std::ranges::range_reference_t<Range>, T> &&
        (!std::is_same_v<std::remove_cvref_t<Range>, ObservedList>)explicit ObservedList(
            const Range& collection)
        : currentList(std::ranges::begin(collection), std::ranges::end(collection)) {}
    ObservedList(std::initializer_list<T> collection) : currentList(collection) {}
    // The handlers stay with the list they subscribed to.
    ObservedList(const ObservedList&) = delete;
    ObservedList& operator=(const ObservedList&) = delete;

    const T& operator[](int index) const { return currentList[CheckedIndex(index)]; }
    const T& Item(int index) const { return currentList[CheckedIndex(index)]; }
    // Replaces the entry: Change, [value], [old entry], unless the old entry equals the value (by
    // the item type's equality), which records nothing.
    void SetItem(int index, T value) {
        T& entry = currentList[CheckedIndex(index)];
        if (EqualityComparer<T>::Equals(entry, value)) return;
        T old = std::exchange(entry, value);
        if (!OnListChange.Empty()) Raise(ListChangeType::Change, {std::move(value)}, {std::move(old)});
    }

    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < currentList.size(); ++i)
            if (EqualityComparer<T>::Equals(currentList[i], item)) return static_cast<int>(i);
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int Count() const { return static_cast<int>(currentList.size()); }
    std::size_t size() const { return currentList.size(); }
    bool IsReadOnly() const { return false; }

    // Appends: Insertion, [item], [].
    void Add(T item) {
        currentList.push_back(item);
        ++version;
        if (!OnListChange.Empty()) Raise(ListChangeType::Insertion, {std::move(item)}, {});
    }
    // Inserts before index (Count() appends): Insertion, [item], []; the index is not recorded.
    void Insert(int index, T item) {
        if (index < 0 || static_cast<std::size_t>(index) > currentList.size())
            throw ArgumentOutOfRangeException("index", "Index must be within the bounds of the List.");
        currentList.insert(currentList.begin() + index, item);
        ++version;
        if (!OnListChange.Empty()) Raise(ListChangeType::Insertion, {std::move(item)}, {});
    }
    // Appends every item in order: one Insertion with all of them, also for an empty sequence.
    template <std::ranges::input_range Range>
    requires std::convertible_to<std::ranges::range_reference_t<Range>, T>
    void AddRange(const Range& collection) {
        std::vector<T> added(std::ranges::begin(collection), std::ranges::end(collection));
        currentList.insert(currentList.end(), added.begin(), added.end());
        ++version;
        if (!OnListChange.Empty()) Raise(ListChangeType::Insertion, std::move(added), {});
    }
    void AddRange(std::initializer_list<T> collection) { AddRange(std::span<const T>(collection)); }

    // Removes the first equal entry: Deletion, [], [item] (the argument) when one was removed.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        currentList.erase(currentList.begin() + index);
        ++version;
        if (!OnListChange.Empty()) Raise(ListChangeType::Deletion, {}, {item});
        return true;
    }
    // Deletion, [], [the removed entry].
    void RemoveAt(int index) {
        const auto at = currentList.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index));
        T removed = std::move(*at);
        currentList.erase(at);
        ++version;
        if (!OnListChange.Empty()) Raise(ListChangeType::Deletion, {}, {std::move(removed)});
    }
    // Deletion, [], [every former entry in order]; raised also when the list was empty.
    void Clear() {
        ++version;
        if (OnListChange.Empty()) {
            currentList.clear();  // keeps the room
            return;
        }
        Raise(ListChangeType::Deletion, {}, std::exchange(currentList, {}));
    }

    // Copies every entry, in order, into array from arrayIndex on. A negative index is an
    // ArgumentOutOfRangeException, too little room an ArgumentException; nothing is copied then.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex", "Non-negative number required.");
        if (array.size() < static_cast<std::size_t>(arrayIndex) + currentList.size())
            throw ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the array's "
                "lower bounds.",
                "destinationArray");
        std::copy(currentList.begin(), currentList.end(), array.begin() + arrayIndex);
    }
    std::vector<T> ToArray() const { return currentList; }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, currentList.size()); }

    Event<const Changes&> OnListChange;

private:
    std::size_t CheckedIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= currentList.size()) ThrowIndexOutOfRange();
        return static_cast<std::size_t>(index);
    }
    // Called only when someone listens, so an unobserved change makes no record.
    void Raise(ListChangeType type, std::vector<T> added, std::vector<T> removed) {
        OnListChange(Changes(type, std::move(added), std::move(removed)));
    }
};

}  // namespace utility
