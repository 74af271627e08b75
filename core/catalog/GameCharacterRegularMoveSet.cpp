/*
 * Clones the stored list and passes each clone to TagAndLinkMove without neighbours, which clears
 * the links that came along from the stored move.
 */
#include "core/catalog/GameCharacterRegularMoveSet.h"

#include "core/catalog/MoveTag.h"

namespace core {

std::vector<fightengine::MovePtr> GameCharacterRegularMoveSet::Moves() const {
    std::vector<fightengine::MovePtr> copies = moveSequence.Clones();
    for (const fightengine::MovePtr& copy : copies) TagAndLinkMove(nullptr, copy, nullptr);
    return copies;
}

}  // namespace core
