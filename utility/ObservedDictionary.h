#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "utility/CollectionErrors.h"
#include "utility/DictionaryChanges.h"
#include "utility/EqualityComparer.h"
#include "utility/Event.h"
#include "utility/Exceptions.h"
#include "utility/Format.h"
#include "utility/TypeTraits.h"

namespace utility {

namespace detail {

// A key's text for an error message, when it has one.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_arithmetic_v<K> || std::is_convertible_v<const K&, std::string_view> ||
                  HasToString<K>)
        return Format("{0}", key);
    else
        return {};
}

}  // namespace detail

// A hash map that raises OnDictionaryChange once per change, synchronously and after the entries
// have changed, with a record of the pairs that came in and went out (see each operation). Reads
// raise nothing; a refused operation throws before any change and any record.
//
// Its pairs are walked in the order of the game's platform dictionary, which players of a saved
// walk see: insertion order, except that a new key takes the slot freed last (freed slots are
// reused last first), and Clear starts again from the first slot. Keys hash and compare with the
// item type's equality (EqualityComparer). Walking it while a key is added or the dictionary is
// cleared fails at the walk's next step with InvalidOperationException; removing keys and
// replacing values do not disturb a walk.
template <class TKey, class TValue>
class ObservedDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    using value_type = Pair;
    using Changes = DictionaryChanges<TKey, TValue>;

private:
    struct KeyHash {
        std::size_t operator()(const TKey& key) const {
            return static_cast<std::uint32_t>(EqualityComparer<TKey>::GetHashCode(key));
        }
    };
    struct KeyEqual {
        bool operator()(const TKey& a, const TKey& b) const { return EqualityComparer<TKey>::Equals(a, b); }
    };

    std::vector<std::optional<Pair>> slots;  // empty where a key was removed
    std::vector<std::size_t> freeSlots;      // the slot freed last at the back
    std::unordered_map<TKey, std::size_t, KeyHash, KeyEqual> slotOfKey;
    std::uint64_t version = 0;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        using reference = const Pair&;
        using pointer = const Pair*;

        const_iterator() = default;
        const Pair& operator*() const {
            CheckVersion();
            return *dictionary->slots[index];
        }
        const Pair* operator->() const { return &**this; }
        const_iterator& operator++() {
            CheckVersion();
            ++index;
            SkipFree();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index == other.index; }

    private:
        friend class ObservedDictionary;
        const_iterator(const ObservedDictionary* owner, std::size_t at)
            : dictionary(owner), index(at), version(owner->version) {
            SkipFree();
        }
        void SkipFree() {
            while (index < dictionary->slots.size() && !dictionary->slots[index]) ++index;
        }
        void CheckVersion() const {
            if (dictionary->version != version) ThrowCollectionModified();
        }

        const ObservedDictionary* dictionary = nullptr;
        std::size_t index = 0;
        std::uint64_t version = 0;
    };
    using iterator = const_iterator;

    ObservedDictionary() = default;
    // The handlers stay with the dictionary they subscribed to.
    ObservedDictionary(const ObservedDictionary&) = delete;
    ObservedDictionary& operator=(const ObservedDictionary&) = delete;

    // The key's value; an absent key throws KeyNotFoundException.
    const TValue& operator[](const TKey& key) const { return Item(key); }
    const TValue& Item(const TKey& key) const {
        CheckKey(key);
        if (const Pair* found = Find(key)) return found->second;
        const std::string text = detail::KeyText(key);
        if (text.empty()) throw KeyNotFoundException();
        throw KeyNotFoundException("The given key '" + text + "' was not present in the dictionary.");
    }
    // A present key gets the value: Change, [(key, value)], [(key, old value)], unless the old
    // value equals the new one (no record). An absent key is added: Insertion, [(key, value)], [].
    void SetItem(const TKey& key, TValue value) {
        CheckKey(key);
        if (Pair* found = Find(key)) {
            if (EqualityComparer<TValue>::Equals(found->second, value)) return;
            TValue old = std::exchange(found->second, value);
            if (!OnDictionaryChange.Empty())
                Raise(DictionaryChangeType::Change, {Pair(key, std::move(value))},
                      {Pair(key, std::move(old))});
            return;
        }
        Insert(key, value);
        if (!OnDictionaryChange.Empty())
            Raise(DictionaryChangeType::Insertion, {Pair(key, std::move(value))}, {});
    }

    bool ContainsKey(const TKey& key) const {
        CheckKey(key);
        return Find(key) != nullptr;
    }
    // The key is present with a value equal to the pair's.
    bool Contains(const Pair& pair) const {
        const Pair* found = Find(pair.first);
        return found && EqualityComparer<TValue>::Equals(found->second, pair.second);
    }
    // True with the value, or false with the value type's default.
    bool TryGetValue(const TKey& key, TValue& value) const {
        CheckKey(key);
        const Pair* found = Find(key);
        value = found ? found->second : TValue{};
        return found != nullptr;
    }
    int Count() const { return static_cast<int>(slotOfKey.size()); }
    std::size_t size() const { return slotOfKey.size(); }
    bool IsReadOnly() const { return false; }
    // New lists, in the walking order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(size());
        for (const Pair& pair : *this) keys.push_back(pair.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(size());
        for (const Pair& pair : *this) values.push_back(pair.second);
        return values;
    }

    // Insertion, [(key, value)], []; a key already present throws ArgumentException.
    void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (Find(key)) {
            const std::string text = detail::KeyText(key);
            throw ArgumentException("An item with the same key has already been added." +
                                    (text.empty() ? std::string() : " Key: " + text));
        }
        Insert(key, value);
        if (!OnDictionaryChange.Empty())
            Raise(DictionaryChangeType::Insertion, {Pair(key, std::move(value))}, {});
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    // An absent key: false and no record. Else Deletion, [], [(key, stored value)].
    bool Remove(const TKey& key) {
        CheckKey(key);
        const auto found = slotOfKey.find(key);
        if (found == slotOfKey.end()) return false;
        Pair removed = std::move(*slots[found->second]);
        Free(found);
        if (!OnDictionaryChange.Empty()) Raise(DictionaryChangeType::Deletion, {}, {std::move(removed)});
        return true;
    }
    // Removes the key only when its value equals the pair's: Deletion, [], [the pair passed in].
    bool Remove(const Pair& pair) {
        CheckKey(pair.first);
        const auto found = slotOfKey.find(pair.first);
        if (found == slotOfKey.end() ||
            !EqualityComparer<TValue>::Equals(slots[found->second]->second, pair.second))
            return false;
        Free(found);
        if (!OnDictionaryChange.Empty()) Raise(DictionaryChangeType::Deletion, {}, {pair});
        return true;
    }
    // Deletion, [], [every former pair in the walking order]; raised also when empty.
    void Clear() {
        std::vector<Pair> removed;
        if (!OnDictionaryChange.Empty()) {
            removed.reserve(size());
            for (std::optional<Pair>& slot : slots)
                if (slot) removed.push_back(std::move(*slot));
        }
        slots.clear();
        freeSlots.clear();
        slotOfKey.clear();
        ++version;
        if (!OnDictionaryChange.Empty()) Raise(DictionaryChangeType::Deletion, {}, std::move(removed));
    }

    // Copies every pair, in the walking order, into array from arrayIndex on. A negative index is
    // an ArgumentOutOfRangeException, too little room an ArgumentException; nothing is copied then.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size())
            throw ArgumentOutOfRangeException("index", "Non-negative number required.");
        if (array.size() - static_cast<std::size_t>(arrayIndex) < size())
            throw ArgumentException(
                "Destination array is not long enough to copy all the items in the collection. Check array "
                "index and length.");
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const Pair& pair : *this) array[at++] = pair;
    }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, slots.size()); }

    Event<const Changes&> OnDictionaryChange;

private:
    const Pair* Find(const TKey& key) const {
        const auto found = slotOfKey.find(key);
        return found == slotOfKey.end() ? nullptr : &*slots[found->second];
    }
    Pair* Find(const TKey& key) {
        const auto found = slotOfKey.find(key);
        return found == slotOfKey.end() ? nullptr : &*slots[found->second];
    }
    // A missing key (an empty optional, a null pointer) throws ArgumentNullException.
    static void CheckKey(const TKey& key) {
        if constexpr (detail::IsStdOptional<TKey>::value || std::is_pointer_v<TKey>) {
            if (!key) throw ArgumentNullException("key");
        }
    }
    void Insert(const TKey& key, const TValue& value) {
        std::size_t slot = slots.size();
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
            slots[slot].emplace(key, value);
        } else {
            slots.emplace_back(std::in_place, key, value);
        }
        slotOfKey.emplace(key, slot);
        ++version;
    }
    void Free(typename decltype(slotOfKey)::iterator found) {
        slots[found->second].reset();
        freeSlots.push_back(found->second);
        slotOfKey.erase(found);
    }
    void Raise(DictionaryChangeType type, std::vector<Pair> added, std::vector<Pair> removed) {
        OnDictionaryChange(Changes(type, std::move(added), std::move(removed)));
    }
};

}  // namespace utility
