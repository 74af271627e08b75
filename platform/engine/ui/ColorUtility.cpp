/*
 * Converts colours between float channels, bytes, hue-saturation-value and hex text. The hex
 * strings go through Color32 and so share its clamping and rounding. Hue is a fraction of a full
 * turn, with red at 0.
 */
#include "platform/engine/ui/ColorUtility.h"

#include <algorithm>
#include <cmath>

#include "utility/Format.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping comes first because casting an out-of-range float to a byte is undefined. With the
    // default rounding mode, 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(std::nearbyint(Clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color32::FromColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void ColorUtility::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    value = max;
    saturation = max > 0 ? delta / max : 0.0f;
    // A grey has no hue; leaving here also avoids dividing by zero below.
    if (delta <= 0) {
        hue = 0;
        return;
    }
    float sector;  // 0 to 6, red at 0, green at 2, blue at 4
    if (color.r == max)
        sector = (color.g - color.b) / delta;
    else if (color.g == max)
        sector = 2.0f + (color.b - color.r) / delta;
    else
        sector = 4.0f + (color.r - color.g) / delta;
    hue = sector / 6.0f;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives sector -0.5 and hue -0.083,
    // wrapped to about 0.917.
    if (hue < 0) hue += 1.0f;
}

Color ColorUtility::HSVToRGB(float hue, float saturation, float value) {
    if (saturation == 0) return {value, value, value, 1};
    // Wraps any hue into one turn, so 1.25 and -0.75 both act as 0.25.
    const float scaled = (hue - std::floor(hue)) * 6.0f;
    const float sector = std::floor(scaled);
    const float fraction = scaled - sector;
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * fraction);
    const float t = value * (1.0f - saturation * (1.0f - fraction));
    // Hue 0.25 at full saturation and value gives sector 1 and fraction 0.5, so (0.5, 1, 0). The
    // remainder covers a tiny negative hue that rounds up to a full turn, giving sector 6.
    switch (static_cast<int>(sector) % 6) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    const Color32 bytes = Color32::FromColor(color);
    // Alpha is dropped: (1, 0.5, 0) gives "FF8000" whatever its alpha.
    return utility::Format("{0:X2}{1:X2}{2:X2}", bytes.r, bytes.g, bytes.b);
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 bytes = Color32::FromColor(color);
    return utility::Format("{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace engine
