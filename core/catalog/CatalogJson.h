#pragma once

#include <string_view>

#include "platform/engine/Json.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Sprite.h"

// Reading the catalogue's named pictures, materials and colours from their stored form.
namespace core::catalogjson {

// A name, or null / missing for none (an empty name).
engine::Sprite ReadSprite(const engine::Json& object, std::string_view key);
engine::Texture2D ReadTexture(const engine::Json& object, std::string_view key);
engine::Material ReadMaterial(const engine::Json& object, std::string_view key);
// {"r": .., "g": .., "b": .., "a": ..}, each channel defaulting to the fallback's.
engine::Color ReadColor(const engine::Json& object, std::string_view key, engine::Color fallback);

}  // namespace core::catalogjson
