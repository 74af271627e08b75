/*
 * Hands out slots for live objects and takes them back, reusing freed slots before growing the
 * table.
 */
#include "platform/engine/Object.h"

namespace engine {

std::vector<std::uint32_t>& ObjectRegistry::FreeList() {
    static std::vector<std::uint32_t> freeList;
    return freeList;
}

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& slot = slots[id.index];
    // A stale id changes nothing, so the slot's later occupant stays registered.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // An id {5, 1} stops resolving here, as slot 5 moves to generation 2.
    ++slot.generation;
    FreeList().push_back(id.index);
}

}  // namespace engine
