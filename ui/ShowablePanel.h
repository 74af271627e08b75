#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace ui {

// What menu screens and the overlays over them share: the animator whose bool flag "Shown" plays
// their show and hide animations, and the canvas group that lets input through or not.
class ShowablePanel : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // The canvas group's interactable flag; writing sets input blocking too, taking the canvas
    // group of the object first when none is held.
    bool Interactable() const;
    void SetInteractable(bool value);

protected:
    // The creation step: takes the animator and the canvas group of its own object. Overrides
    // call the base first.
    virtual void OnCreated();

    // The animator flag "Shown"; false without an animator.
    bool Shown() const;

private:
    void Awake() final { OnCreated(); }
};

}  // namespace ui
