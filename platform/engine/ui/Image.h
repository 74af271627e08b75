/*
 * Adds a sprite, a drawing type and fill settings to the tinted graphic. The settings are
 * independent of one another: changing the type leaves the fill method and amount as they were, so
 * they are still there when the type returns to Filled.
 */
#pragma once

#include <optional>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

namespace engine {

// A picture: a sprite (or none), a tint and, for filled images, the share shown.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    // Refers to the stored sprite, so a later SetSprite changes what a held reference shows.
    const std::optional<Sprite>& sprite() const { return spriteValue; }
    void SetSprite(std::optional<Sprite> value) { spriteValue = std::move(value); }
    Type type() const { return typeValue; }
    void SetType(Type value) { typeValue = value; }
    FillMethod fillMethod() const { return fillMethodValue; }
    void SetFillMethod(FillMethod value) { fillMethodValue = value; }
    float fillAmount() const { return fillAmountValue; }
    // Clamped to 0..1: 1.3 is stored as 1 and -0.2 as 0.
    void SetFillAmount(float value) { fillAmountValue = value < 0 ? 0.0f : (value > 1 ? 1.0f : value); }
    bool preserveAspect() const { return preserveAspectValue; }
    void SetPreserveAspect(bool value) { preserveAspectValue = value; }

private:
    std::optional<Sprite> spriteValue;
    Type typeValue = Type::Simple;
    FillMethod fillMethodValue = FillMethod::Radial360;
    float fillAmountValue = 1;
    bool preserveAspectValue = false;
};

}  // namespace engine
