#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Gradient.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "utility/Event.h"

namespace interface {

// The health of one story team member under its slot: a fill whose width and colours follow the
// member's health ratio, and a label that says whether it is full, can be healed or needs a
// revive. A press raises the one event of the class with the member's hero.
class TeamCharacterHealthBar : public engine::Component {
public:
    // Above this the member counts as at full health, below the other as dead (the team's rules).
    static constexpr float FullAbove = 0.9999f;
    static constexpr float EmptyBelow = 0.0001f;

    // Editor data of the template. An empty bar keeps a sliver of the fill: the fill's right
    // anchor at ratio 0.
    float minimumFillX = 0.0696f;
    engine::Gradient fillColorOverRange;
    engine::Gradient overlayColorOverRange;
    // Localisation keys of the label in the three states.
    std::string fullText;
    std::string curableText;
    std::string emptyText;
    engine::Ref<engine::Image> overlay;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> text;

    // Raised by every bar's press with the hero the bar refers to. It belongs to the current
    // engine and outlives every bar; a listener ignores presses while its screen is not shown.
    static utility::Event<std::int32_t>& OnPress();

    float FillRatio() const { return fillRatio; }
    // Clamps to 0..1 (nothing that is not a number counts as health) and redraws the fill, the
    // colours and the label, in that order.
    void SetFillRatio(float value);
    std::int32_t ReferencedCharacterIdentifier() const { return referencedCharacterIdentifier; }
    void SetReferencedCharacterIdentifier(std::int32_t value) { referencedCharacterIdentifier = value; }

    // Bound in the template to the bar's press; raises OnPress whatever the slots' state.
    void PressAction();

protected:
    void Awake() override;

private:
    void UpdateFill();
    void UpdateColors();
    void UpdateLabel();

    float fillRatio = 1.0f;
    std::int32_t referencedCharacterIdentifier = 0;
};

}  // namespace interface
