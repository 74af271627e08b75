#include "core/catalog/GameCharacterComboSet.h"

#include <string>

#include "core/catalog/MoveTag.h"

namespace core {

std::vector<fightengine::MovePtr> GameCharacterComboSet::ComboMoves() const {
    std::vector<fightengine::MovePtr> copies;
    copies.reserve(moveSequence.size());
    for (const fightengine::MovePtr& move : moveSequence) copies.push_back(move ? move->Clone() : nullptr);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const fightengine::MovePtr& previous = i > 0 ? copies[i - 1] : nullptr;
        const fightengine::MovePtr& next = i + 1 < copies.size() ? copies[i + 1] : nullptr;
        copies[i] = TagAndCombineMove(previous, copies[i], next);
    }
    return copies;
}

fightengine::MovePtr GameCharacterComboSet::TagAndCombineMove(const fightengine::MovePtr& previous,
                                                              const fightengine::MovePtr& current,
                                                              const fightengine::MovePtr& next) {
    if (!current) return nullptr;
    current->description = std::string(MoveDescriptionTag);
    if (!current->frameLinks.empty()) {
        fightengine::MoveLinkList& following = current->frameLinks.front().linkableMoves;
        following.clear();
        if (next) following.push_back(next);
    }
    current->previousMoves.clear();
    if (previous) current->previousMoves.push_back(previous);
    return current;
}

std::shared_ptr<GameCharacterComboSet> GameCharacterComboSet::Decode(const engine::Json& data,
                                                                     engine::AssetReader&) {
    auto set = std::make_shared<GameCharacterComboSet>();
    set->moveSequence = MoveInfoReorderableList::FromJson(engine::ReadObject(data, "moveSequence"));
    return set;
}

}  // namespace core
