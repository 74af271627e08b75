#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "utility/Tuple.h"

namespace engine {
class GameObject;
}

// What the two catalogues share: finding their loader, their entries and settling their
// (key, request) pairs.
namespace core {

class DynamicAssetManager;

// The asset loader on the object itself, else on an ancestor, else anywhere active under the
// same root: the hub keeps its managers side by side on one object or on its children.
DynamicAssetManager* FindAssetManagerNear(engine::GameObject& object);

// The first entry of a catalogue list (heroes, stages) with the identifier, or nullptr.
template <class List>
auto FindByIdentifier(List& entries, std::int32_t identifier) -> decltype(&*entries.begin()) {
    for (auto& entry : entries)
        if (entry.Identifier() == identifier) return &entry;
    return nullptr;
}

// The identifiers of a catalogue list, in catalogue order.
template <class List>
std::vector<std::int32_t> IdentifiersOf(const List& entries) {
    std::vector<std::int32_t> identifiers;
    identifiers.reserve(entries.size());
    for (const auto& entry : entries) identifiers.push_back(entry.Identifier());
    return identifiers;
}

// The key of the first pair with this request identifier, after every pair with it is removed;
// nullopt (and nothing removed) when no pair has it.
std::optional<std::int32_t> TakePendingRequest(std::vector<utility::Tuple<std::int32_t, std::int32_t>>& pairs,
                                               std::int32_t requestIdentifier);

}  // namespace core
