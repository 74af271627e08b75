/*
 * Draws the state of one combat node and passes its press on as the node's identifier. The state
 * setters store their flag first and then push it into whichever template references are set, so a
 * missing widget costs only its own part of the picture. Crossing out runs through the
 * interactable and selected setters, so it overrides both.
 */
#include "interface/widgets/StoryCombatButton.h"

#include "platform/engine/Engine.h"

namespace interface {

namespace {
struct SharedEvents {
    utility::Event<std::int32_t> onPress;
};
}  // namespace

utility::Event<std::int32_t>& StoryCombatButton::OnPress() {
    return engine::Engine::Current().Service<SharedEvents>().onPress;
}

std::optional<engine::Sprite> StoryCombatButton::Portrait() const {
    const engine::Image* image = portraitImage.Get();
    return image ? image->sprite() : std::nullopt;
}

void StoryCombatButton::SetPortrait(std::optional<engine::Sprite> value) {
    if (engine::Image* image = portraitImage.Get()) image->SetSprite(std::move(value));
}

void StoryCombatButton::SetSelected(bool value) {
    selected = value;
    if (engine::GameObject* arrow = arrowImage.Get()) arrow->SetActive(value);
    const std::size_t state = value ? SelectedState : NotSelectedState;
    if (engine::Image* background = backgroundImage.Get()) background->SetColor(backgroundColors[state]);
    if (engine::Image* border = borderImage.Get()) border->SetColor(borderColors[state]);
}

void StoryCombatButton::SetCrossedOut(bool value) {
    crossedOut = value;
    if (engine::GameObject* cross = crossOutImage.Get()) cross->SetActive(value);
    // Taking the cross away restores nothing: after SetCrossedOut(true) and then
    // SetCrossedOut(false) the button still takes no input and is not selected, until the caller
    // sets both again.
    if (!value) return;
    SetInteractable(false);
    SetSelected(false);
}

bool StoryCombatButton::Interactable() const {
    const engine::Button* button = buttonReference.Get();
    return button && button->interactable();
}

void StoryCombatButton::SetInteractable(bool value) {
    if (engine::Button* button = buttonReference.Get()) button->SetInteractable(value);
}

void StoryCombatButton::StoryCombatButtonAction() {
    OnPress()(identifier);
}

}  // namespace interface
