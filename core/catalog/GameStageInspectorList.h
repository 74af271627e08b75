#pragma once

#include "core/catalog/GameStage.h"
#include "utility/InspectorList.h"

namespace core {

// The catalogue's stages as the editor stores them.
class GameStageInspectorList : public utility::InspectorList<GameStage> {
public:
    GameStageInspectorList() = default;
};

}  // namespace core
