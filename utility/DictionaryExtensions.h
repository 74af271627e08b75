#pragma once

#include <utility>

namespace utility {

// Insertion helpers for any map with try_emplace and insert_or_assign (std::map,
// std::unordered_map and their kin).
class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    // Sets the value of an existing key, otherwise adds the pair.
    template <class Map, class Key, class Value>
    static void AddOrUpdate(Map& dict, Key&& key, Value&& value) {
        dict.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
    }

    // False, changing nothing, when the key is there; otherwise adds the pair and returns true.
    template <class Map, class Key, class Value>
    static bool AddUnique(Map& dict, Key&& key, Value&& value) {
        return dict.try_emplace(std::forward<Key>(key), std::forward<Value>(value)).second;
    }
};

}  // namespace utility
