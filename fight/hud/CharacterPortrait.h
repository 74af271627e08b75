#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"

namespace core {
class GameCharacter;
}

namespace fight {

// A hero's portrait with a small health bar under it; a crossed-out portrait (a hero who is down)
// is shown without colour, with the cross over it and without its bar. Used by the battle display
// and the survival end dialog.
class CharacterPortrait : public engine::Component {
public:
    static constexpr const char* SaturationProperty = "_Saturation";

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::RectTransform> healthBarFill;
    engine::Ref<engine::Image> crossOutImage;
    bool healthBarVisible = true;
    bool crossedOut = false;

    const std::optional<engine::Sprite>& CharacterSprite() const;
    // No sprite leaves the picture fully transparent.
    void SetCharacterSprite(std::optional<engine::Sprite> value);
    bool CrossedOut() const { return crossedOut; }
    void SetCrossedOut(bool value);
    bool HealthBarActive() const { return healthBarVisible; }
    void SetHealthBarActive(bool value);
    float HealthRatio() const;
    // Kept within 0..1; NaN gives 0.
    void SetHealthRatio(float value);
    // The hero shown, kept for the caller; the portrait itself does not read it.
    core::GameCharacter* LinkedCharacter() const { return linkedCharacter; }
    void SetLinkedCharacter(core::GameCharacter* value) { linkedCharacter = value; }

    void Redraw();

protected:
    void Awake() override;

private:
    core::GameCharacter* linkedCharacter = nullptr;
};

}  // namespace fight
