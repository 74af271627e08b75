#pragma once

#include <memory>

#include "core/catalog/MoveInfoReorderableList.h"
#include "platform/engine/Json.h"
#include "platform/engine/resources/Asset.h"

namespace core {

// What a hero's regular moves and its combo chains share: an asset holding one editor-ordered
// list of moves, stored as {"moveSequence": {"values": [...]}}.
template <class Derived>
class MoveSequenceAsset : public engine::Asset {
public:
    MoveInfoReorderableList moveSequence;

    static std::shared_ptr<Derived> Decode(const engine::Json& data, engine::AssetReader&) {
        auto set = std::make_shared<Derived>();
        set->moveSequence = MoveInfoReorderableList::FromJson(engine::ReadObject(data, "moveSequence"));
        return set;
    }
};

}  // namespace core
