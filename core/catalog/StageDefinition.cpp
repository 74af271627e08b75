/*
 * Builds a stage definition from JSON, using a fresh object's own values as fallbacks, and refuses
 * boundaries that leave no width between them.
 */
#include "core/catalog/StageDefinition.h"

#include <string>

#include "core/catalog/CatalogJson.h"

namespace core {

std::shared_ptr<StageDefinition> StageDefinition::Decode(const engine::Json& data, engine::AssetReader&) {
    auto definition = std::make_shared<StageDefinition>();
    definition->stageTemplate = engine::ObjectTemplate::Read(data, "stageTemplate");
    definition->screenshot = catalogjson::ReadTexture(data, "screenshot");
    definition->music = engine::AudioClip::Read(data, "music");
    definition->leftBoundary = engine::ReadField(data, "leftBoundary", definition->leftBoundary);
    definition->rightBoundary = engine::ReadField(data, "rightBoundary", definition->rightBoundary);
    definition->groundFriction = engine::ReadField(data, "groundFriction", definition->groundFriction);
    // Runs after both reads, so a given value is also tested against a default: leftBoundary 40
    // without a rightBoundary fails, as 40 is not less than 38. The negated less-than rejects
    // equal boundaries and NaN too.
    if (!(definition->leftBoundary < definition->rightBoundary))
        throw engine::JsonDecodeError("Field 'leftBoundary' should be left of 'rightBoundary'");
    definition->skybox = catalogjson::ReadMaterial(data, "skybox");
    definition->ambientLightColor =
        catalogjson::ReadColor(data, "ambientLightColor", definition->ambientLightColor);
    return definition;
}

}  // namespace core
