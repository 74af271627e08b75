#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector.h"

namespace ui {

// A grey: one value for red, green and blue, and an alpha.
struct GrayColor {
    float v = 0;
    float a = 1;

    constexpr GrayColor() = default;
    constexpr explicit GrayColor(float value) : v(value) {}
    constexpr GrayColor(float value, float alpha) : v(value), a(alpha) {}

    constexpr engine::Color ToColor() const { return {v, v, v, a}; }
    constexpr operator engine::Color() const { return ToColor(); }
    constexpr explicit operator engine::Vector4() const { return {v, v, v, a}; }
    // The engine's HTML colour texts of (v, v, v, a).
    std::string ToHtmlStringRGB() const;
    std::string ToHtmlStringRGBA() const;
    // "Gray({v:F3}, {a:F3})".
    std::string ToString() const;

    constexpr GrayColor WithValue(float value) const { return {value, a}; }
    constexpr GrayColor WithAlpha(float alpha) const { return {v, alpha}; }

    // Both fields exactly equal.
    bool Equals(const GrayColor& other) const { return v == other.v && a == other.a; }
    friend constexpr bool operator==(const GrayColor& x, const GrayColor& y) {
        return x.v == y.v && x.a == y.a;
    }
    // The engine's hash of the vector (v, v, v, a).
    std::int32_t GetHashCode() const { return static_cast<engine::Vector4>(*this).GetHashCode(); }
};

}  // namespace ui
