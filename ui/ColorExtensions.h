#pragma once

#include "platform/engine/ui/Color.h"

namespace ui {

struct ColorExtensions {
    // The same red, green and blue with the given alpha.
    static engine::Color WithAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    ColorExtensions() = delete;
};

}  // namespace ui
