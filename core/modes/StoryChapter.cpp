/*
 * Searches a chapter's node references in their stored order, passing over empty ones; a cast
 * picks out the combat nodes, and the lookup by identifier stops at the first match.
 */
#include "core/modes/StoryChapter.h"

#include "core/modes/StoryCombatNode.h"

namespace core {

std::vector<StoryCombatNode*> StoryChapter::StoryCombatNodes() const {
    std::vector<StoryCombatNode*> combats;
    for (const engine::Ref<StoryNode>& node : storyNodes)
        if (auto* combat = dynamic_cast<StoryCombatNode*>(node.Get())) combats.push_back(combat);
    return combats;
}

StoryNode* StoryChapter::GetNode(std::int32_t nodeIdentifier) const {
    for (const engine::Ref<StoryNode>& node : storyNodes)
        if (StoryNode* found = node.Get(); found && found->Identifier() == nodeIdentifier) return found;
    return nullptr;
}

}  // namespace core
