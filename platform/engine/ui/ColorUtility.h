#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/ui/Color.h"

namespace engine {

// A colour in 8-bit channels, as colour texts and pixel data hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    // Each channel clamped to 0..1, times 255, rounded to the nearest (halves to even).
    static Color32 FromColor(Color color);
    // Each channel divided by 255.
    Color ToColor() const;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// The engine's colour conversions.
struct ColorUtility {
    // Hue, saturation and value, each 0 to 1 (hue 0 for greys, saturation 0 for black).
    static void RGBToHSV(Color color, float& hue, float& saturation, float& value);
    // An opaque colour; values outside 0..1 are not clamped.
    static Color HSVToRGB(float hue, float saturation, float value);
    // "RRGGBB" and "RRGGBBAA" in upper-case hexadecimal, from the 8-bit channels.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);

    ColorUtility() = delete;
};

}  // namespace engine
