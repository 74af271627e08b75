/*
 * Colour arithmetic on engine colours taken and returned by value, with no state kept between
 * calls. The HSV edits share one path: split with ToHsv, change one field, join with FromHsv,
 * which has no alpha to pass on. The two brightness setters share ScaledTo and differ only in how
 * they weigh the channels. Hex text is written from 8-bit channels and read back in pairs of
 * characters through TryParseByte.
 */
#include "ui/ColorExtensions.h"

#include <cmath>

#include "platform/engine/ui/ColorUtility.h"
#include "utility/Format.h"
#include "utility/Utf16.h"

namespace ui {

namespace {

struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

Hsv ToHsv(engine::Color c) {
    Hsv hsv;
    engine::ColorUtility::RGBToHSV(c, hsv.hue, hsv.saturation, hsv.value);
    return hsv;
}

engine::Color FromHsv(const Hsv& hsv) {
    return engine::ColorUtility::HSVToRGB(hsv.hue, hsv.saturation, hsv.value);
}

// One ratio for all three channels keeps their proportions, and with them the hue. Nothing is
// clamped: (1, 0.5, 0) has a plain brightness of 0.5, so asking for 1 gives (2, 1, 0).
engine::Color ScaledTo(engine::Color c, float current, float wanted) {
    if (current < 0.001f) return {wanted, wanted, wanted, c.a};
    const float scale = wanted / current;
    return {c.r * scale, c.g * scale, c.b * scale, c.a};
}

// The white space the number parsers skip: tab to carriage return, and the space.
bool IsParseWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

float ColorExtensions::GetHue(engine::Color c) {
    return ToHsv(c).hue;
}

float ColorExtensions::GetSaturation(engine::Color c) {
    return ToHsv(c).saturation;
}

float ColorExtensions::GetValue(engine::Color c) {
    return ToHsv(c).value;
}

engine::Color ColorExtensions::Lighter(engine::Color c, float factor) {
    const float t = engine::Clamp01(factor);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// The factor is the share that remains, so 1 changes nothing, whereas in Lighter 0 changes
// nothing.
engine::Color ColorExtensions::Darker(engine::Color c, float factor) {
    const float t = engine::Clamp01(factor);
    return {c.r * t, c.g * t, c.b * t, c.a};
}

bool ColorExtensions::EqualsApproximately(engine::Color c, engine::Color other) {
    const auto near = [](float a, float b) { return std::fabs(a - b) < 0.02f; };
    return near(c.r, other.r) && near(c.g, other.g) && near(c.b, other.b) && near(c.a, other.a);
}

engine::Color ColorExtensions::WithHue(engine::Color c, float hue) {
    Hsv hsv = ToHsv(c);
    hsv.hue = hue;
    return FromHsv(hsv);
}

engine::Color ColorExtensions::WithSaturation(engine::Color c, float saturation) {
    Hsv hsv = ToHsv(c);
    hsv.saturation = saturation;
    return FromHsv(hsv);
}

engine::Color ColorExtensions::OffsetSaturation(engine::Color c, float offset) {
    Hsv hsv = ToHsv(c);
    hsv.saturation += offset;
    return FromHsv(hsv);
}

engine::Color ColorExtensions::ScaleSaturation(engine::Color c, float factor) {
    Hsv hsv = ToHsv(c);
    hsv.saturation *= factor;
    return FromHsv(hsv);
}

engine::Color ColorExtensions::WithBrightness(engine::Color c, float brightness) {
    return ScaledTo(c, Brightness(c), brightness);
}

engine::Color ColorExtensions::WithBrightnessPerceptual(engine::Color c, float value) {
    return ScaledTo(c, BrightnessPerceptual(c), value);
}

std::string ColorExtensions::ToHexCode(engine::Color c) {
    const engine::Color32 bytes = engine::Color32::FromColor(c);
    return utility::Format("{0:X2}{1:X2}{2:X2}{3:X2}", bytes.r, bytes.g, bytes.b, bytes.a);
}

engine::Color ColorExtensions::ToColorFromHex(std::string_view s, engine::Color fallback) {
    std::u16string digits;
    // Lengths and pairs are counted in UTF-16 units, so a character such as an accented letter
    // counts once and not once per UTF-8 byte.
    const std::u16string text = utility::Utf16::FromUtf8(s);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'#') continue;
        // Only a lower-case x matches: the two characters of "0X" stay in the digits and shift
        // every pair after them.
        if (text[i] == u'0' && i + 1 < text.size() && text[i + 1] == u'x') {
            ++i;
            continue;
        }
        digits += text[i];
    }
    if (digits.size() < 6) return fallback;
    const engine::Color32 base = engine::Color32::FromColor(fallback);
    const auto pair = [&](std::size_t at, std::uint8_t defaultValue) {
        return TryParseByte(utility::Utf16::ToUtf8(std::u16string_view(digits).substr(at, 2)), defaultValue);
    };
    // Without a full fourth pair the result is opaque, whatever the fallback's alpha; an
    // unreadable fourth pair also gives 255. A lone seventh character and those past the eighth
    // are ignored.
    const std::uint8_t alpha = digits.size() >= 8 ? pair(6, 255) : std::uint8_t{255};
    return engine::Color32(pair(0, base.r), pair(2, base.g), pair(4, base.b), alpha).ToColor();
}

std::uint8_t ColorExtensions::TryParseByte(std::string_view s, std::uint8_t defaultValue) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && IsParseWhiteSpace(s[begin])) ++begin;
    while (end > begin && IsParseWhiteSpace(s[end - 1])) --end;
    if (begin == end) return defaultValue;
    unsigned value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const int digit = HexDigit(s[i]);
        if (digit < 0) return defaultValue;
        value = value * 16 + static_cast<unsigned>(digit);
        // Tested after each digit, so value cannot overflow however long the text is. "1F" gives 1
        // * 16 + 15 = 31, "00FF" still reads as 255, and "100" reaches 256 and gives the default.
        if (value > 255) return defaultValue;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace ui
