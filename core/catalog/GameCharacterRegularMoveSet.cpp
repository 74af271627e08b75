#include "core/catalog/GameCharacterRegularMoveSet.h"

#include <string>

#include "core/catalog/MoveTag.h"

namespace core {

std::vector<fightengine::MovePtr> GameCharacterRegularMoveSet::Moves() const {
    std::vector<fightengine::MovePtr> copies;
    copies.reserve(moveSequence.size());
    for (const fightengine::MovePtr& move : moveSequence) copies.push_back(move ? move->Clone() : nullptr);
    for (const fightengine::MovePtr& copy : copies) {
        if (!copy) continue;
        copy->description = std::string(MoveDescriptionTag);
        copy->previousMoves.clear();
        if (!copy->frameLinks.empty()) copy->frameLinks.front().linkableMoves.clear();
    }
    return copies;
}

std::shared_ptr<GameCharacterRegularMoveSet> GameCharacterRegularMoveSet::Decode(const engine::Json& data,
                                                                                 engine::AssetReader&) {
    auto set = std::make_shared<GameCharacterRegularMoveSet>();
    set->moveSequence = MoveInfoReorderableList::FromJson(engine::ReadObject(data, "moveSequence"));
    return set;
}

}  // namespace core
