#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Color.h"
#include "platform/fightengine/InputState.h"

namespace fightengine {

// The tint of one on-screen button while it is not pressed; untinted (white) until set.
class ButtonSpriteAnimator : public engine::Component {
public:
    engine::Color NeutralColor() const { return neutralColor; }
    void SetNeutralColor(engine::Color value) { neutralColor = value; }

private:
    engine::Color neutralColor = engine::Color::white();
};

// One on-screen fight button. A press reaches the fight through the pending synchronised actions,
// so a tap that begins and ends between two fight steps still counts. A hidden button takes no
// presses.
class TouchButton : public engine::Component {
public:
    explicit TouchButton(int buttonNumber) : number(buttonNumber) {}
    int ButtonNumber() const { return number; }
    void Press();
    void Release() { held = false; }
    bool IsHeld() const { return held && isActiveAndEnabled(); }

protected:
    void OnDisable() override { held = false; }

private:
    int number;
    bool held = false;
};

// The on-screen stick: each axis from -1 to 1, counted past half way.
class TouchStick : public engine::Component {
public:
    void SetAxis(float x, float y);
    void Release() { SetAxis(0.0f, 0.0f); }
    float X() const { return x; }
    float Y() const { return y; }

protected:
    void OnDisable() override { Release(); }

private:
    float x = 0.0f;
    float y = 0.0f;
};

enum class Key { Left, Right, Up, Down, Button1, Button2, Button3, Button4 };

// The touch controls of a fight: four buttons and a stick found by name. They feed the local
// human player; the keyboard drives the same controls.
class TouchControlsRig : public engine::Component {
public:
    static constexpr std::string_view ButtonNames[4] = {"Button-1", "Button-2", "Button-3", "Button-4"};
    static constexpr std::string_view StickName = "Stick";

    // A "TouchControls" object under parent, stretched over it, with the four buttons (each with
    // its sprite animator) at the lower right and the stick at the lower left, each a layout
    // rectangle with a clear picture that takes the pointer.
    static TouchControlsRig& Build(engine::GameObject& parent);
    // Hides every rig of the running engine (the end dialogs do this).
    static void HideAllTouchControls();

    // The control of that name among the rig's descendants, active or not.
    engine::GameObject* FindControl(std::string_view controlName) const;
    TouchButton* Button(int number) const;
    TouchStick* Stick() const;

    void SetVisible(bool visible) { gameObject().SetActive(visible); }
    bool IsVisible() const { return gameObject().activeInHierarchy(); }

    // The stick and the held buttons as one step's input; presses come as pending actions.
    InputState Sample() const;
    // A key goes down or up: the arrows move the stick, the others press the buttons.
    void SetKey(Key key, bool down);

private:
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    void ApplyArrows();

    // Found by name once and kept while they live: the fight samples them every step.
    mutable std::array<engine::Ref<TouchButton>, 4> foundButtons;
    mutable engine::Ref<TouchStick> foundStick;
};

}  // namespace fightengine
