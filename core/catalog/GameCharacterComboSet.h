#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalog/MoveSequenceAsset.h"

namespace core {

// A hero's punching or kicking chain.
class GameCharacterComboSet : public MoveSequenceAsset<GameCharacterComboSet> {
public:
    static constexpr std::string_view AssetTypeName = "GameCharacterComboSet";

    // Fresh tagged copies chained in order: the first starts freely, each later one only right
    // after the one before it, and each leads only to the next through its first link window.
    std::vector<fightengine::MovePtr> ComboMoves() const;

    // Tags current and links it between previous and next (none at either end); none stays none.
    static fightengine::MovePtr TagAndCombineMove(const fightengine::MovePtr& previous,
                                                  const fightengine::MovePtr& current,
                                                  const fightengine::MovePtr& next);
};

}  // namespace core
