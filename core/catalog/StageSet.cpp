/*
 * Decodes the stage list from JSON, adding one stage per entry read, and can drop the loaded
 * definitions while the entries themselves stay.
 */
#include "core/catalog/StageSet.h"

#include "core/catalog/CatalogJson.h"

namespace core {

void StageSet::Clean() {
    for (GameStage& stage : gameStages) stage.SetStageDefinition(nullptr);
}

std::shared_ptr<StageSet> StageSet::Decode(const engine::Json& data, engine::AssetReader&) {
    auto set = std::make_shared<StageSet>();
    catalogjson::ReadEntries(data, "gameStages", "stage", false, [&](const engine::Json& entry) {
        set->gameStages.Add(GameStage::FromJson(entry));
    });
    return set;
}

}  // namespace core
