#pragma once

#include <vector>

#include "platform/fightengine/MoveInfo.h"

namespace core {

// A move with the move before it and those that may follow. Kept for the editor data's sake; the
// game chains its combos through GameCharacterComboSet instead.
class CombinableMoveInfo {
public:
    fightengine::MovePtr moveInfo;
    fightengine::MovePtr previousMove;
    std::vector<fightengine::MovePtr> nextMoves;
};

}  // namespace core
