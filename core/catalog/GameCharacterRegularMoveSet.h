#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalog/MoveSequenceAsset.h"

namespace core {

// A hero's stand-alone attacks.
class GameCharacterRegularMoveSet : public MoveSequenceAsset<GameCharacterRegularMoveSet> {
public:
    static constexpr std::string_view AssetTypeName = "GameCharacterRegularMoveSet";

    // Fresh tagged copies, one per entry in order: each needs no previous move and its first link
    // window leads nowhere, so none of them chains into another. The asset is left as it was.
    std::vector<fightengine::MovePtr> Moves() const;
};

}  // namespace core
