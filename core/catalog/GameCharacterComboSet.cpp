/*
 * Builds a linked chain by cloning the stored sequence first and then linking neighbouring clones
 * to one another.
 */
#include "core/catalog/GameCharacterComboSet.h"

#include "core/catalog/MoveTag.h"

namespace core {

std::vector<fightengine::MovePtr> GameCharacterComboSet::ComboMoves() const {
    std::vector<fightengine::MovePtr> copies = moveSequence.Clones();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Neighbours are taken from the copies, so the links made here do not point at stored
        // moves. For [A, none, C], A's first window leads nowhere and C needs no previous move: an
        // empty entry splits the chain.
        const fightengine::MovePtr& previous = i > 0 ? copies[i - 1] : nullptr;
        const fightengine::MovePtr& next = i + 1 < copies.size() ? copies[i + 1] : nullptr;
        copies[i] = TagAndCombineMove(previous, copies[i], next);
    }
    return copies;
}

fightengine::MovePtr GameCharacterComboSet::TagAndCombineMove(const fightengine::MovePtr& previous,
                                                              const fightengine::MovePtr& current,
                                                              const fightengine::MovePtr& next) {
    return TagAndLinkMove(previous, current, next);
}

}  // namespace core
