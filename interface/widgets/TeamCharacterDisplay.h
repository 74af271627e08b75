#pragma once

#include <optional>

#include "interface/widgets/HeroTile.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "utility/Event.h"

namespace interface {

// One slot of a team panel: the member's portrait, a row of level stars, a selection arrow that
// swings beside it, and a background, lines and border coloured by the toggled (selected) state;
// a toggled slot pulses. A press raises the one event of the class with the slot, which the
// chapter map hears. The slot's hero (LinkedCharacter) is none for a slot that stands for nobody
// (a team of fewer than three, a hero the catalogue lacks).
class TeamCharacterDisplay : public HeroTile {
public:
    // The arrow swings over 0 to 16 layout units at the pace of the pulse.
    static constexpr float ArrowSwing = 16.0f;

    // Editor data of the template, besides HeroTile's.
    engine::Ref<engine::RectTransform> arrowRect;

    // Raised by a responsive slot's press with the slot. It belongs to the current engine and
    // outlives every slot; a listener ignores presses while its screen is not shown.
    static utility::Event<TeamCharacterDisplay&>& OnPress();

    // The portrait, drawn white: opaque with a picture, fully transparent without one.
    void SetCharacterSprite(std::optional<engine::Sprite> sprite);

    // Shows the arrow and colours the slot at once; the pulse follows in the next frame.
    void SetToggled(bool value) override;

    // The first `count` stars show the obtained star, the others the unobtained one.
    void SetObtainedStarCount(int count);
    // Bound in the template to the slot's press: a responsive slot with a hero raises OnPress. A
    // slot with no hero stands for no member, so it raises nothing for a listener to look up.
    void CallEvent();

protected:
    // A new slot shows its state from the start: no arrow beside a slot that is not selected.
    void Awake() override;
    // The arrow swings also while it is hidden, so it shows in step with the others.
    void OnPulse(float phase) override;
};

}  // namespace interface
