#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/ui/Color.h"

namespace ui {

struct ColorExtensions {
    // The same red, green and blue with the given alpha.
    static engine::Color WithAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    // The engine's hue, saturation and value, each 0 to 1.
    static float GetHue(engine::Color c);
    static float GetSaturation(engine::Color c);
    static float GetValue(engine::Color c);

    // Red, green and blue moved 25 % (or the factor, clamped to 0..1) of the way to 1; alpha kept.
    static engine::Color Lighter(engine::Color c) { return Lighter(c, 0.25f); }
    static engine::Color Lighter(engine::Color c, float factor);
    // Red, green and blue times 0.75 (or the factor, clamped to 0..1); alpha kept.
    static engine::Color Darker(engine::Color c) { return Darker(c, 0.75f); }
    static engine::Color Darker(engine::Color c, float factor);
    static engine::Color Inverse(engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
    // Every channel, alpha included, within 0.02 of the other's.
    static bool EqualsApproximately(engine::Color c, engine::Color other);

    static float Brightness(engine::Color c) { return (c.r + c.g + c.b) * 0.33333334f; }
    static float BrightnessPerceptual(engine::Color c) {
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    }

    // Through HSV with one component replaced (or offset, or scaled, without clamping) and back;
    // the result is opaque.
    static engine::Color WithHue(engine::Color c, float hue);
    static engine::Color WithSaturation(engine::Color c, float saturation);
    static engine::Color OffsetSaturation(engine::Color c, float offset);
    static engine::Color ScaleSaturation(engine::Color c, float factor);

    // Red, green and blue scaled to the brightness asked for (set to it for a colour darker than
    // 0.001, which has no hue to keep); alpha kept.
    static engine::Color WithBrightness(engine::Color c, float brightness);
    static engine::Color WithBrightnessPerceptual(engine::Color c, float value);

    static engine::Color Opaque(engine::Color c) { return {c.r, c.g, c.b, 1}; }

    // Eight upper-case hexadecimal digits, red, green, blue and alpha in 8-bit channels.
    static std::string ToHexCode(engine::Color c);
    // "RRGGBB" or "RRGGBBAA" after every "0x" and "#" is removed; fewer than six characters give
    // the fallback (white) unchanged, and a pair that does not read takes the fallback's channel.
    static engine::Color ToColorFromHex(std::string_view s) {
        return ToColorFromHex(s, engine::Color::white());
    }
    static engine::Color ToColorFromHex(std::string_view s, engine::Color fallback);
    // s as one hexadecimal byte (white space around it allowed, no sign or prefix), else defaultValue.
    static std::uint8_t TryParseByte(std::string_view s, std::uint8_t defaultValue);

    ColorExtensions() = delete;
};

}  // namespace ui
