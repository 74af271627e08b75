/*
 * Rewrites a move's tag and links in place and returns the same pointer, so callers pass a clone
 * when the stored move must not change.
 */
#include "core/catalog/MoveTag.h"

#include <string>

namespace core {

fightengine::MovePtr TagAndLinkMove(const fightengine::MovePtr& previous, const fightengine::MovePtr& current,
                                    const fightengine::MovePtr& next) {
    if (!current) return nullptr;
    current->description = std::string(MoveDescriptionTag);
    // A move without link windows cannot name next, but its previousMoves are still set below.
    // Windows after the first keep their links.
    if (!current->frameLinks.empty()) {
        fightengine::MoveLinkList& following = current->frameLinks.front().linkableMoves;
        following.clear();
        if (next) following.push_back(next);
    }
    current->previousMoves.clear();
    if (previous) current->previousMoves.push_back(previous);
    return current;
}

}  // namespace core
