#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Sprite.h"

namespace core {

// A stage's heavy half, loaded on demand: the scene the fight engine builds, its music, the width
// of the fighting area, and the sky and light of the fight scene.
class StageDefinition : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "StageDefinition";

    engine::ObjectTemplate stageTemplate;
    engine::Texture2D screenshot;
    engine::AudioClip music;
    float leftBoundary = -38.0f;  // the fight engine's world units
    float rightBoundary = 38.0f;
    float groundFriction = 100.0f;
    engine::Material skybox;
    engine::Color ambientLightColor;  // all channels 0

    // Missing fields keep the values of a new definition.
    static std::shared_ptr<StageDefinition> Decode(const engine::Json& data, engine::AssetReader& reader);
};

}  // namespace core
