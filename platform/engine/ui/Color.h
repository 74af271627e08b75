#pragma once

#include "platform/engine/ui/Vector.h"

namespace engine {

// Four floats 0 to 1: red, green, blue, alpha.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;

    // Each channel a + (b - a) t, with t clamped to 0..1.
    static Color Lerp(Color from, Color to, float t) {
        t = Clamp01(t);
        return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
                LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
    }
};

}  // namespace engine
