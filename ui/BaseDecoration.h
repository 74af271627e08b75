#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace ui {

// Base of the overlays shown over menu screens (the top bar), shown or hidden per screen by the
// navigator through the animator flag "Shown".
class BaseDecoration : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    // Whether the overlay belongs on the screen of that index; on every screen in the base.
    virtual bool VisibleInScreen(int screenIndex) {
        (void)screenIndex;
        return true;
    }
    // The canvas group's interactable flag; writing sets input blocking too.
    bool Interactable() const;
    void SetInteractable(bool value);

protected:
    // The creation step: takes the animator and the canvas group of its own object. Overrides
    // call the base first.
    virtual void OnCreated();

    bool Shown() const;
    void SetShown(bool value);

private:
    void Awake() final { OnCreated(); }
};

}  // namespace ui
