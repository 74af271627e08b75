#pragma once

#include <memory>
#include <string_view>

#include "core/catalog/GameStageInspectorList.h"
#include "platform/engine/resources/Asset.h"

namespace core {

// The editor-made list of stages, in catalogue order.
class StageSet : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "StageSet";

    GameStageInspectorList gameStages;

    GameStageInspectorList& Stages() { return gameStages; }
    const GameStageInspectorList& Stages() const { return gameStages; }
    int Count() const { return gameStages.Count(); }
    // Forgets every loaded definition, so none survives from an earlier use of the asset.
    void Clean();

    static std::shared_ptr<StageSet> Decode(const engine::Json& data, engine::AssetReader& reader);
};

}  // namespace core
