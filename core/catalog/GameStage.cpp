/*
 * Reads a stage's catalogue entry from JSON; the definition itself stays unset, and just the path
 * to load it from is kept.
 */
#include "core/catalog/GameStage.h"

#include "core/catalog/CatalogJson.h"

namespace core {

GameStage GameStage::FromJson(const engine::Json& object) {
    if (!object.is_object())
        throw engine::JsonDecodeError("A stage should be an object, not " + object.dump());
    GameStage stage;
    // Without these fields a stage gets identifier 0 and an empty name instead of an error.
    stage.identifier = engine::ReadField(object, "identifier", std::int32_t{0});
    stage.name = engine::ReadField(object, "name", std::string());
    stage.preview = catalogjson::ReadSprite(object, "preview");
    stage.definitionPath = StageResourcePath::FromJson(engine::ReadObject(object, "definitionPath"));
    return stage;
}

}  // namespace core
