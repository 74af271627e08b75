#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "utility/Event.h"

namespace interface {

// The button on a combat node of the chapter map: the opponent's portrait, an arrow and the
// second colours while it is the combat chosen, a cross once it is won. A press raises the one
// event of the class with the node's identifier, which the chapter map hears.
class StoryCombatButton : public engine::Component {
public:
    static constexpr std::size_t NotSelectedState = 0;
    static constexpr std::size_t SelectedState = 1;

    // Editor data of the template.
    engine::Ref<engine::Image> portraitImage;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> borderImage;
    engine::Ref<engine::GameObject> crossOutImage;
    engine::Ref<engine::GameObject> arrowImage;
    // Index 0 not selected, 1 selected.
    std::array<engine::Color, 2> backgroundColors{};
    std::array<engine::Color, 2> borderColors{};
    engine::Ref<engine::Button> buttonReference;

    // Raised by every combat button's press with its node, whatever screen it is on. It belongs
    // to the current engine and outlives every button.
    static utility::Event<std::int32_t>& OnPress();

    std::int32_t Identifier() const { return identifier; }
    void SetIdentifier(std::int32_t value) { identifier = value; }
    std::optional<engine::Sprite> Portrait() const;
    void SetPortrait(std::optional<engine::Sprite> value);
    bool Selected() const { return selected; }
    // Shows the arrow and the selected colours exactly when `value` is true.
    void SetSelected(bool value);
    bool CrossedOut() const { return crossedOut; }
    // Shows the cross exactly when `value` is true; a crossed-out button takes no input and is
    // not selected.
    void SetCrossedOut(bool value);
    bool Interactable() const;
    void SetInteractable(bool value);

    // Bound in the template to the button's press.
    void StoryCombatButtonAction();

private:
    bool crossedOut = false;
    bool selected = false;
    std::int32_t identifier = 0;
};

}  // namespace interface
