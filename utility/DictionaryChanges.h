#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace utility {

enum class DictionaryChangeType : std::int32_t { Change = 0, Deletion = 1, Insertion = 2 };

// What one change of an observed dictionary did: its kind, the pairs that came in and those that
// went out. Like ListChanges, the record keeps its own copies and hands out read-only views.
template <class TKey, class TValue>
class DictionaryChanges {
public:
    using Pair = std::pair<TKey, TValue>;

    DictionaryChanges(DictionaryChangeType type, std::vector<Pair> addedItems, std::vector<Pair> removedItems)
        : changeType(type), addedItemList(std::move(addedItems)), removedItemList(std::move(removedItems)) {}

    DictionaryChangeType ChangeType() const { return changeType; }
    std::span<const Pair> AddedItems() const { return addedItemList; }
    std::span<const Pair> RemovedItems() const { return removedItemList; }

private:
    DictionaryChangeType changeType;
    std::vector<Pair> addedItemList;
    std::vector<Pair> removedItemList;
};

}  // namespace utility
