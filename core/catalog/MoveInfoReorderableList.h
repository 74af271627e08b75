#pragma once

#include "platform/fightengine/MoveInfo.h"
#include "utility/InspectorList.h"

namespace core {

// The editor-ordered list of fight-engine moves inside a move-set asset. An entry may be empty
// (the editor's "none"); the getters pass empty entries through and the launcher drops them.
class MoveInfoReorderableList : public utility::InspectorList<fightengine::MovePtr> {
public:
    MoveInfoReorderableList() = default;
    explicit MoveInfoReorderableList(const std::vector<fightengine::MovePtr>& moves)
        : utility::InspectorList<fightengine::MovePtr>(moves) {}

    // Fresh copies of the entries, in order; an empty entry stays empty. The list is left as it was.
    std::vector<fightengine::MovePtr> Clones() const;

    // {"values": [move, ...]}; references between the moves resolve within the list.
    static MoveInfoReorderableList FromJson(const engine::Json& list);
};

}  // namespace core
