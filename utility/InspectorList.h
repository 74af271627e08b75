#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "utility/CollectionErrors.h"
#include "utility/EqualityComparer.h"
#include "utility/Exceptions.h"

namespace utility {

template <class T = void>
class InspectorList;

// The common base of every inspector list: a type tag with nothing in it.
template <>
class InspectorList<void> {
public:
    InspectorList() = default;
};

// The list type of editor-made data assets. Its entries are its one stored field, `values`: the
// stored form is the JSON object {"values": [...]} (see the serializer below). Reads and edits go
// through the indexed-list operations, which check their indexes like the game's growable array.
// Walking the list while it is changed (added to, inserted into, removed from, cleared) fails at
// the walk's next step with InvalidOperationException; replacing an entry in place does not.
template <class T>
class InspectorList : public InspectorList<void> {
    template <bool Const>
    class BasicIterator;

public:
    using value_type = T;
    using iterator = BasicIterator<false>;
    using const_iterator = BasicIterator<true>;

    InspectorList() = default;
    // A copy of the sequence, in its order; later changes to the sequence do not reach the list.
    template <std::ranges::input_range Range>
    requires std::convertible_to<std::ranges::range_reference_t<Range>, T> &&
        (!std::is_base_of_v<InspectorList<void>, std::remove_cvref_t<Range>>)explicit InspectorList(
            const Range& initialValues)
        : values(std::ranges::begin(initialValues), std::ranges::end(initialValues)) {}
    InspectorList(std::initializer_list<T> initialValues) : values(initialValues) {}

    const T& operator[](int index) const { return values[CheckedIndex(index)]; }
    T& operator[](int index) { return values[CheckedIndex(index)]; }

    // The first index whose entry equals the item (the type's default equality), or -1.
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (EqualityComparer<T>::Equals(values[i], item)) return static_cast<int>(i);
        return -1;
    }
    // Inserts before index; index == Count() appends.
    void Insert(int index, T item) {
        if (index < 0 || static_cast<std::size_t>(index) > values.size())
            throw ArgumentOutOfRangeException("index", "Index must be within the bounds of the List.");
        values.insert(values.begin() + index, std::move(item));
        ++version;
    }
    void RemoveAt(int index) {
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
        ++version;
    }
    int Count() const { return static_cast<int>(values.size()); }
    std::size_t size() const { return values.size(); }
    bool IsReadOnly() const { return false; }
    void Add(T item) {
        values.push_back(std::move(item));
        ++version;
    }
    void Clear() {
        values.clear();
        ++version;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Copies every entry, in order, into array from arrayIndex on. A negative index is an
    // ArgumentOutOfRangeException, too little room an ArgumentException; nothing is copied then.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex", "Non-negative number required.");
        if (array.size() < static_cast<std::size_t>(arrayIndex) + values.size())
            throw ArgumentException(
                "Destination array was not long enough. Check the destination index, length, and the array's "
                "lower "
                "bounds.",
                "destinationArray");
        std::copy(values.begin(), values.end(), array.begin() + arrayIndex);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, values.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, values.size()); }

private:
    template <bool Const>
    class BasicIterator {
        using List = std::conditional_t<Const, const InspectorList, InspectorList>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        BasicIterator() = default;

        reference operator*() const {
            CheckVersion();
            return list->values[index];
        }
        pointer operator->() const { return &**this; }
        BasicIterator& operator++() {
            CheckVersion();
            ++index;
            return *this;
        }
        BasicIterator operator++(int) {
            BasicIterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const BasicIterator& other) const { return index == other.index; }

    private:
        friend class InspectorList;
        BasicIterator(List* over, std::size_t at) : list(over), index(at), version(over->version) {}

        void CheckVersion() const {
            if (list->version != version) ThrowCollectionModified();
        }

        List* list = nullptr;
        std::size_t index = 0;
        std::uint64_t version = 0;
    };

    std::size_t CheckedIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= values.size()) ThrowIndexOutOfRange();
        return static_cast<std::size_t>(index);
    }

    std::vector<T> values;
    std::uint64_t version = 0;
};

// The lists of fixed element types that utility can name. The lists of colours, vectors and engine
// object references sit beside the engine's types (platform/engine/ui/InspectorLists.h).
class IntList : public InspectorList<std::int32_t> {
public:
    IntList() = default;
};

class FloatList : public InspectorList<float> {
public:
    FloatList() = default;
};

class StringList : public InspectorList<std::string> {
public:
    StringList() = default;
};

}  // namespace utility

// Every inspector list, derived ones included, is stored as {"values": [...]}; a missing field
// reads as an empty list. Without this the list would be taken for a plain JSON array.
template <class List>
struct nlohmann::adl_serializer<List,
                                std::enable_if_t<std::is_base_of_v<utility::InspectorList<void>, List> &&
                                                 !std::is_same_v<List, utility::InspectorList<void>>>> {
    template <class Json>
    static void to_json(Json& json, const List& list) {
        Json entries = Json::array();
        for (const auto& entry : list) entries.push_back(entry);
        json = Json::object();
        json["values"] = std::move(entries);
    }

    template <class Json>
    static void from_json(const Json& json, List& list) {
        list.Clear();
        if (json.is_object() && !json.contains("values")) return;
        for (const auto& entry : json.at("values")) list.Add(entry.template get<typename List::value_type>());
    }
};
