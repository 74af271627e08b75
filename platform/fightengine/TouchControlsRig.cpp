/*
 * Builds the on-screen buttons and stick and turns their state into fight input. Input leaves by
 * two paths: TouchButton::Press queues an action at once, while Sample reports the held buttons
 * and the stick's direction for a step. SetKey sends keyboard keys through the same TouchButton
 * and TouchStick objects, so Sample need not know where the input came from. Controls are looked
 * up by name below the rig on first use and then remembered.
 */
#include "platform/fightengine/TouchControlsRig.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/fightengine/FightEngine.h"

namespace fightengine {

namespace {

// Inclusive on both sides: 0.5 steps to 1 and -0.5 to -1, while 0.49 stays 0.
constexpr float StickThreshold = 0.5f;

int AxisStep(float value) {
    return value >= StickThreshold ? 1 : value <= -StickThreshold ? -1 : 0;
}

// The finite check comes first because std::clamp passes NaN through. An infinite value also
// becomes 0, not 1 or -1.
float ClampAxis(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

// Searches depth first: a child's whole subtree is tried before its next sibling, and the first
// match wins when names repeat. The starting object itself is not tested.
engine::GameObject* FindBelow(const engine::GameObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (child->name() == name) return child.get();
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Each call on an active button queues an action, even if it is already held, so a caller with
// repeating events must filter them as SetKey does.
void TouchButton::Press() {
    if (!isActiveAndEnabled()) return;
    held = true;
    engine().Service<FightEngine>().PendingSynchronisedActions().push_back(SynchronisedAction{number});
}

void TouchStick::SetAxis(float xValue, float yValue) {
    x = ClampAxis(xValue);
    y = ClampAxis(yValue);
}

namespace {

// A control's place on a 1920 x 1080 screen, from the corner it is anchored to, and the clear
// picture that catches a finger over it (the renderer draws the control itself).
void PlaceControl(engine::GameObject& control, engine::Vector2 anchor, engine::Vector2 position, float size) {
    auto& rect = control.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({size, size});
    control.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
}

}  // namespace

TouchControlsRig& TouchControlsRig::Build(engine::GameObject& parent) {
    engine::GameObject& root = parent.AddChild("TouchControls");
    auto& whole = root.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size make the root follow its parent's full area,
    // which gives the corner-anchored controls below their reference.
    whole.SetAnchorMin({0, 0});
    whole.SetAnchorMax({1, 1});
    whole.SetSizeDelta({0, 0});
    // The buttons in a square at the lower right, clear of the special gauges along the bottom:
    // 1 and 2 above, 3 and 4 below; the stick at the lower left.
    static constexpr engine::Vector2 ButtonPlaces[4] = {{-470, 430}, {-250, 430}, {-470, 210}, {-250, 210}};
    // Places are offsets from the lower right corner, hence the negative x. On a 1920 wide screen
    // button 1 sits at x = 1920 - 470 = 1450. Neighbours are 220 apart and 190 wide, leaving a gap
    // of 30.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& button = root.AddChild(std::string(ButtonNames[i]));
        PlaceControl(button, {1, 0}, ButtonPlaces[i], 190);
        button.AddComponent<TouchButton>(i + 1);
        button.AddComponent<ButtonSpriteAnimator>();
    }
    engine::GameObject& stick = root.AddChild(std::string(StickName));
    PlaceControl(stick, {0, 0}, {320, 320}, 340);
    stick.AddComponent<TouchStick>();
    return root.AddComponent<TouchControlsRig>();
}

void TouchControlsRig::HideAllTouchControls() {
    engine::Engine* running = engine::Engine::TryCurrent();
    if (running == nullptr) return;
    for (TouchControlsRig* rig : running->FindObjectsOfType<TouchControlsRig>()) rig->SetVisible(false);
}

engine::GameObject* TouchControlsRig::FindControl(std::string_view controlName) const {
    return FindBelow(gameObject(), controlName);
}

// Numbers outside 1 to 4 give nullptr. A failed search is not remembered, so a control added later
// is still found; a cached reference that has become null triggers a new search.
TouchButton* TouchControlsRig::Button(int number) const {
    if (number < 1 || number > 4) return nullptr;
    engine::Ref<TouchButton>& cached = foundButtons[static_cast<std::size_t>(number - 1)];
    if (TouchButton* button = cached.Get()) return button;
    engine::GameObject* control = FindControl(ButtonNames[number - 1]);
    cached = control ? control->GetComponent<TouchButton>() : nullptr;
    return cached.Get();
}

TouchStick* TouchControlsRig::Stick() const {
    if (TouchStick* found = foundStick.Get()) return found;
    engine::GameObject* control = FindControl(StickName);
    foundStick = control ? control->GetComponent<TouchStick>() : nullptr;
    return foundStick.Get();
}

// Leaves pressedButtons empty, since presses already travel through Press and would otherwise
// count twice. An inactive rig gives neutral input.
InputState TouchControlsRig::Sample() const {
    InputState input;
    if (!isActiveAndEnabled()) return input;
    if (const TouchStick* stick = Stick(); stick && stick->isActiveAndEnabled()) {
        input.horizontal = AxisStep(stick->X());
        input.vertical = AxisStep(stick->Y());
    }
    for (int number = 1; number <= 4; ++number)
        if (const TouchButton* button = Button(number); button && button->IsHeld())
            input.heldButtons |= InputState::Bit(number);
    return input;
}

void TouchControlsRig::SetKey(Key key, bool isDown) {
    switch (key) {
        case Key::Left:
            left = isDown;
            break;
        case Key::Right:
            right = isDown;
            break;
        case Key::Up:
            up = isDown;
            break;
        case Key::Down:
            down = isDown;
            break;
        default: {
            // Relies on Button1 to Button4 being consecutive in Key: Button3 is 6 and Button1 is
            // 4, so the number is 6 - 4 + 1 = 3.
            const int number = static_cast<int>(key) - static_cast<int>(Key::Button1) + 1;
            if (TouchButton* button = Button(number)) {
                // A repeated key-down while the button is held is dropped, so holding a key queues
                // a single press.
                if (isDown && !button->IsHeld())
                    button->Press();
                else if (!isDown)
                    button->Release();
            }
            // Returns before ApplyArrows: a button key must not overwrite a stick position set by
            // touch.
            return;
        }
    }
    ApplyArrows();
}

// Recomputes both axes from the four flags instead of adjusting them. With left and right held x
// is 0; releasing left then gives 1 without a new press of right.
void TouchControlsRig::ApplyArrows() {
    TouchStick* stick = Stick();
    if (stick == nullptr) return;
    // Opposite keys held together cancel out, as on a pad.
    const float xAxis = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    const float yAxis = (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
    stick->SetAxis(xAxis, yAxis);
}

}  // namespace fightengine
