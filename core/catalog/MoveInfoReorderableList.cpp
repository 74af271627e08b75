/*
 * Clones a move list entry by entry and builds one from JSON.
 */
#include "core/catalog/MoveInfoReorderableList.h"

namespace core {

std::vector<fightengine::MovePtr> MoveInfoReorderableList::Clones() const {
    std::vector<fightengine::MovePtr> copies;
    copies.reserve(size());
    for (const fightengine::MovePtr& move : *this) copies.push_back(move ? move->Clone() : nullptr);
    return copies;
}

MoveInfoReorderableList MoveInfoReorderableList::FromJson(const engine::Json& list) {
    const engine::Json* values = engine::detail::FindField(list, "values");
    // A list without "values" counts as empty, not as an error.
    if (values == nullptr) return {};
    // The whole array goes over in one call, because a move may refer to another one in the same
    // list.
    return MoveInfoReorderableList(fightengine::MoveListFromJson(*values));
}

}  // namespace core
