/*
 * Finds the asset loader in the object hierarchy, and resolves an answered request to the key that
 * asked for it.
 */
#include "core/catalog/CatalogLookup.h"

#include <algorithm>

#include "core/catalog/DynamicAssetManager.h"
#include "platform/engine/GameObject.h"

namespace core {

DynamicAssetManager* FindAssetManagerNear(engine::GameObject& object) {
    if (auto* found = object.GetComponentInParent<DynamicAssetManager>()) return found;
    return object.root()->GetComponentInChildren<DynamicAssetManager>();
}

std::optional<std::int32_t> TakePendingRequest(std::vector<utility::Tuple<std::int32_t, std::int32_t>>& pairs,
                                               std::int32_t requestIdentifier) {
    const auto first = std::find_if(pairs.begin(), pairs.end(),
                                    [&](const auto& pair) { return pair.Item2() == requestIdentifier; });
    if (first == pairs.end()) return std::nullopt;
    // Copied before erase_if, which moves the elements and invalidates the iterator. With the
    // pairs (4, 9) and (6, 9), request 9 returns 4 and removes both.
    const std::int32_t key = first->Item1();
    std::erase_if(pairs, [&](const auto& pair) { return pair.Item2() == requestIdentifier; });
    return key;
}

}  // namespace core
