#pragma once

#include "core/catalog/GameCharacter.h"
#include "utility/InspectorList.h"

namespace core {

// The catalogue's heroes as the editor stores them.
class GameCharacterInspectorList : public utility::InspectorList<GameCharacter> {
public:
    GameCharacterInspectorList() = default;
};

}  // namespace core
