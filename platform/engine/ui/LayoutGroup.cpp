/*
 * Selects the children a layout arranges, as non-owning pointers in sibling order.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

std::vector<GameObject*> LayoutGroup::ArrangedChildren() const {
    std::vector<GameObject*> arranged;
    // Tests the child's own flag, so an inactive parent does not empty the list.
    for (const auto& child : gameObject().children())
        if (child->activeSelf() && !child->IsBeingDestroyed()) arranged.push_back(child.get());
    return arranged;
}

}  // namespace engine
