#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/ColorUtility.h"
#include "platform/engine/ui/Vector.h"

namespace ui {

// The fully transparent black, as a type of its own.
struct TransparentColor {
    constexpr engine::Color ToColor() const { return engine::Color::clear(); }
    constexpr operator engine::Color() const { return ToColor(); }
    constexpr explicit operator engine::Vector4() const { return engine::Vector4::zero(); }
    std::string ToHtmlStringRGB() const { return engine::ColorUtility::ToHtmlStringRGB(ToColor()); }
    std::string ToHtmlStringRGBA() const { return engine::ColorUtility::ToHtmlStringRGBA(ToColor()); }
    std::string ToString() const { return "Transparent"; }
    // The hash of the zero vector.
    std::int32_t GetHashCode() const { return engine::Vector4::zero().GetHashCode(); }

    friend constexpr bool operator==(TransparentColor, TransparentColor) { return true; }
};

}  // namespace ui
