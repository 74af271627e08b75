#include "core/catalog/MoveInfoReorderableList.h"

namespace core {

MoveInfoReorderableList MoveInfoReorderableList::FromJson(const engine::Json& list) {
    const engine::Json* values = engine::detail::FindField(list, "values");
    if (values == nullptr) return {};
    return MoveInfoReorderableList(fightengine::MoveListFromJson(*values));
}

}  // namespace core
