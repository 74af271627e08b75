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
#include "utility/Event.h"

namespace core {
class GameCharacter;
}

namespace interface {

// One slot of a team panel: the member's portrait, a row of level stars, a selection arrow that
// swings beside it, and a background, lines and border coloured by the toggled (selected) state;
// a toggled slot pulses. A press raises the one event of the class with the slot, which the
// chapter map hears.
class TeamCharacterDisplay : public engine::Component {
public:
    static constexpr std::size_t UntoggledState = 0;
    static constexpr std::size_t ToggledState = 1;
    // The pulse: scale 1.02 + 0.04 sin(8 t); the arrow swings over 0 to 16 layout units at the
    // same pace. t is the seconds since the scene was loaded, so every slot moves in step.
    static constexpr float PulseCentre = 1.02f;
    static constexpr float PulseAmplitude = 0.04f;
    static constexpr float PulseSpeed = 8.0f;
    static constexpr float ArrowSwing = 16.0f;

    // Editor data of the template.
    engine::Ref<engine::Image> characterImage;
    std::optional<engine::Sprite> obtainedStar;
    std::optional<engine::Sprite> unobtainedStar;
    engine::Ref<engine::Transform> starHolder;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> linesImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::RectTransform> arrowRect;
    // Index 0 untoggled, 1 toggled; the border colours serve the lines and the border.
    std::array<engine::Color, 2> backgroundColors{};
    std::array<engine::Color, 2> borderColors{};

    // Raised by a responsive slot's press with the slot. It belongs to the current engine and
    // outlives every slot; a listener ignores presses while its screen is not shown.
    static utility::Event<TeamCharacterDisplay&>& OnPress();

    // The portrait, drawn white: opaque with a picture, fully transparent without one.
    std::optional<engine::Sprite> CharacterSprite() const;
    void SetCharacterSprite(std::optional<engine::Sprite> sprite);

    bool IsResponsive() const { return isResponsive; }
    void SetResponsive(bool value) { isResponsive = value; }
    bool IsToggled() const { return isToggled; }
    // Shows the arrow and colours the slot at once; the pulse follows in the next frame.
    void SetToggled(bool value);

    // The member's hero, an entry of the catalogue (which outlives every slot); none for a slot
    // that stands for nobody (a team of fewer than three, a hero the catalogue lacks).
    core::GameCharacter* LinkedCharacter() const { return linkedCharacter; }
    void SetLinkedCharacter(core::GameCharacter* character) { linkedCharacter = character; }

    engine::RectTransform* Rect() const;
    const std::vector<engine::Ref<engine::Image>>& StarImages() const { return starImages; }

    // The first `count` stars show the obtained star, the others the unobtained one.
    void SetObtainedStarCount(int count);
    // Bound in the template to the slot's press: a responsive slot with a hero raises OnPress. A
    // slot with no hero stands for no member, so it raises nothing for a listener to look up.
    void CallEvent();

protected:
    void Awake() override;
    // The pulse runs while the slot is active; a slot shown again pulses again.
    void OnEnable() override;

private:
    engine::Routine PlayPulse();

    bool isResponsive = true;
    bool isToggled = false;
    std::vector<engine::Ref<engine::Image>> starImages;
    core::GameCharacter* linkedCharacter = nullptr;
};

}  // namespace interface
