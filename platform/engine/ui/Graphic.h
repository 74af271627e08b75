#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"

namespace engine {

// Base of the elements that would be drawn: a tint colour, an optional material of the element's
// own, and whether pointer rays stop at it.
class Graphic : public Component {
public:
    Color color() const { return colorValue; }
    void SetColor(Color value) { colorValue = value; }
    bool raycastTarget() const { return raycastTargetValue; }
    void SetRaycastTarget(bool value) { raycastTargetValue = value; }

    // None means the default material.
    const std::optional<Material>& material() const { return materialValue; }
    Material* mutableMaterial() { return materialValue ? &*materialValue : nullptr; }
    void SetMaterial(std::optional<Material> value) { materialValue = std::move(value); }

private:
    Color colorValue = Color::white();
    bool raycastTargetValue = true;
    std::optional<Material> materialValue;
};

}  // namespace engine
