#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace utility {

enum class ListChangeType : std::int32_t { Change = 0, Deletion = 1, Insertion = 2 };

// What one change of an observed list did: its kind, the entries that came in and those that went
// out, in order. The record keeps its own copies, so later edits of the lists it was made from (or
// of the observed list) never reach it, and it hands out read-only views.
template <class T>
class ListChanges {
public:
    ListChanges(ListChangeType type, std::vector<T> addedItems, std::vector<T> removedItems)
        : changeType(type), addedItemList(std::move(addedItems)), removedItemList(std::move(removedItems)) {}

    ListChangeType ChangeType() const { return changeType; }
    std::span<const T> AddedItems() const { return addedItemList; }
    std::span<const T> RemovedItems() const { return removedItemList; }

private:
    ListChangeType changeType;
    std::vector<T> addedItemList;
    std::vector<T> removedItemList;
};

}  // namespace utility
