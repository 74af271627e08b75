#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace ui {

// Base of every menu screen. A shown screen is active, has the animator flag "Shown" set and
// takes input; a hidden one plays its hide animation without input and deactivates about 2 s
// later unless it is shown again first.
class BaseScreen : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static constexpr float AutoDisableDelay = 2.0f;

    void Show();
    void Hide();
    // The canvas group's interactable flag; writing sets input blocking too.
    bool Interactable() const;
    void SetInteractable(bool value);

protected:
    // The creation step: takes the animator and the canvas group of the screen's own object.
    // Overrides call the base first.
    virtual void OnCreated();
    virtual void OnHide() {}
    virtual void OnShow() {}

    bool Shown() const;
    void SetShown(bool value);

private:
    void Awake() final { OnCreated(); }
    engine::Routine AutoDisable();
};

}  // namespace ui
