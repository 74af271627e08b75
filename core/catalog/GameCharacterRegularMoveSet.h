#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalog/MoveInfoReorderableList.h"
#include "platform/engine/resources/Asset.h"

namespace core {

// A hero's stand-alone attacks.
class GameCharacterRegularMoveSet : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "GameCharacterRegularMoveSet";

    MoveInfoReorderableList moveSequence;

    // Fresh tagged copies, one per entry in order: each needs no previous move and its first link
    // window leads nowhere, so none of them chains into another. The asset is left as it was.
    std::vector<fightengine::MovePtr> Moves() const;

    static std::shared_ptr<GameCharacterRegularMoveSet> Decode(const engine::Json& data,
                                                               engine::AssetReader& reader);
};

}  // namespace core
