/*
 * Activates the direct children whose index is below the count; zero or less hides them all.
 */
#include "interface/widgets/ChildEnabler.h"

#include "platform/engine/GameObject.h"

namespace interface {

void ChildEnabler::SetEnabledChildCount(int count) {
    int index = 0;
    for (const auto& child : gameObject().children()) {
        child->SetActive(index < count);
        ++index;
    }
}

}  // namespace interface
