#include "core/catalog/CatalogJson.h"

#include <string>

namespace core::catalogjson {

engine::Sprite ReadSprite(const engine::Json& object, std::string_view key) {
    std::string name = engine::ReadField(object, key, std::string());
    return name.empty() ? engine::Sprite{} : engine::Sprite::Named(std::move(name));
}

engine::Texture2D ReadTexture(const engine::Json& object, std::string_view key) {
    return engine::Texture2D{engine::ReadField(object, key, std::string())};
}

engine::Material ReadMaterial(const engine::Json& object, std::string_view key) {
    return engine::Material(engine::ReadField(object, key, std::string()));
}

engine::Color ReadColor(const engine::Json& object, std::string_view key, engine::Color fallback) {
    const engine::Json& color = engine::ReadObject(object, key);
    return engine::Color(engine::ReadField(color, "r", fallback.r), engine::ReadField(color, "g", fallback.g),
                         engine::ReadField(color, "b", fallback.b),
                         engine::ReadField(color, "a", fallback.a));
}

}  // namespace core::catalogjson
