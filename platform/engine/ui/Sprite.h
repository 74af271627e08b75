#pragma once

#include <string>
#include <utility>

#include "platform/engine/ui/Rect.h"

namespace engine {

// A texture as the user interface knows it: a name and a size in pixels (no pixels headless).
struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    friend bool operator==(const Texture2D&, const Texture2D&) = default;
};

// A picture cut from a texture: the named handle an image shows. A value type; an image without
// a sprite holds none (std::optional).
struct Sprite {
    std::string name;
    std::string texture;  // the texture's name
    Rect rect;
    Vector2 pivot;

    static Sprite Create(const Texture2D& texture, Rect rect, Vector2 pivot) {
        return {texture.name, texture.name, rect, pivot};
    }
    // A sprite known by its name only (content refers to pictures by name).
    static Sprite Named(std::string name) {
        Sprite sprite;
        sprite.texture = name;
        sprite.name = std::move(name);
        return sprite;
    }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
