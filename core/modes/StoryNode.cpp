/*
 * Finds a node's chapter by searching upward from its object each call.
 */
#include "core/modes/StoryNode.h"

#include "core/modes/StoryChapter.h"
#include "platform/engine/GameObject.h"

namespace core {

StoryChapter* StoryNode::Chapter() const {
    return gameObject().GetComponentInParent<StoryChapter>();
}

}  // namespace core
