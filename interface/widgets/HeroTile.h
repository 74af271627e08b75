#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Transform.h"

namespace core {
class GameCharacter;
}

namespace interface {

// What every hero tile shares: the hero's portrait, a row of level stars, and a background,
// lines and border whose colours say whether the tile is toggled; a toggled tile pulses while it
// is active. A tile may be unresponsive (a picture), and it may stand for a hero of the catalogue
// or for nobody. What a press raises is the derived tile's.
class HeroTile : public engine::Component {
public:
    static constexpr std::size_t UntoggledState = 0;
    static constexpr std::size_t ToggledState = 1;
    // The pulse: scale 1.02 + 0.04 sin(8 t), t the seconds since the scene was loaded, so every
    // tile moves in step.
    static constexpr float PulseCentre = 1.02f;
    static constexpr float PulseAmplitude = 0.04f;
    static constexpr float PulseSpeed = 8.0f;

    // Editor data of the template.
    engine::Ref<engine::Image> characterImage;
    std::optional<engine::Sprite> obtainedStar;
    std::optional<engine::Sprite> unobtainedStar;
    engine::Ref<engine::Transform> starHolder;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> linesImage;
    engine::Ref<engine::Image> borderImage;
    // Index 0 untoggled, 1 toggled; the border colours serve the lines and the border.
    std::array<engine::Color, 2> backgroundColors{};
    std::array<engine::Color, 2> borderColors{};

    std::optional<engine::Sprite> CharacterSprite() const;

    bool IsResponsive() const { return isResponsive; }
    void SetResponsive(bool value) { isResponsive = value; }
    bool IsToggled() const { return isToggled; }
    // Colours the tile at once, also when the value does not change; the pulse follows in the
    // next frame.
    virtual void SetToggled(bool value);

    // The hero the tile stands for, an entry of the catalogue (which outlives every tile); none
    // for a tile that stands for nobody.
    core::GameCharacter* LinkedCharacter() const { return linkedCharacter; }
    void SetLinkedCharacter(core::GameCharacter* character) { linkedCharacter = character; }

    engine::RectTransform* Rect() const;
    const std::vector<engine::Ref<engine::Image>>& StarImages() const { return starImages; }

protected:
    // Whether a press raises the tile's event: only a responsive tile that stands for a hero.
    bool IsPressable() const { return isResponsive && linkedCharacter; }

    // Gathers the star images under the star holder.
    void Awake() override;
    // The pulse runs while the tile is active; a tile shown again pulses again.
    void OnEnable() override;
    // Called in every frame of the pulse after the scale, with the pulse's phase (8 t).
    virtual void OnPulse(float phase);

private:
    engine::Routine PlayPulse();

    bool isResponsive = true;
    bool isToggled = false;
    std::vector<engine::Ref<engine::Image>> starImages;
    core::GameCharacter* linkedCharacter = nullptr;
};

}  // namespace interface
