#pragma once

#include "platform/engine/ui/Sprite.h"

namespace ui {

struct TextureExtensions {
    // A sprite over the whole texture. Its pivot is given in pixels, (width / 2, height / 2); in
    // an image, the only place the game shows such a sprite, the pivot has no effect.
    static engine::Sprite CreateDefaultSprite(const engine::Texture2D& texture2D) {
        const auto width = static_cast<float>(texture2D.width);
        const auto height = static_cast<float>(texture2D.height);
        return engine::Sprite::Create(texture2D, engine::Rect(0, 0, width, height),
                                      {width * 0.5f, height * 0.5f});
    }
    static float GetAspectRatio(const engine::Texture2D& texture2D) {
        return static_cast<float>(texture2D.width) / static_cast<float>(texture2D.height);
    }

    TextureExtensions() = delete;
};

}  // namespace ui
