#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "utility/Event.h"

namespace ui {

// Base of every dialog: an accept and a close action with their events and hooks, an opened
// state shown through the animator flag "Shown" and the canvas group, and removal of the
// dialog's object half a second after it closes. A dialog starts open, as its template is made.
class Popup : public engine::Component {
public:
    // Editor data of the template.
    bool closeOnAccept = true;
    engine::Ref<engine::Animator> popupPanelAnimator;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> closeButton;
    // Taken from the dialog's own object when it is created.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    utility::Event<> OnPopupAccept;
    utility::Event<> OnPopupClose;

    // The animator flag "Shown" (without an animator, the opened state last set).
    bool Shown() const;
    void SetShown(bool value) { SetOpenedState(value); }
    // Closed and waiting out its removal.
    bool IsClosing() const { return closing; }

    static constexpr float RemovalDelay = 0.5f;

protected:
    // The creation step. Overrides call the base first.
    virtual void OnCreated();
    // Run first by Close and by Accept.
    virtual void ClosingAction() {}
    virtual void AcceptingAction() {}

    void Accept();
    // Closes once: a second call does nothing (it would raise the close event and schedule the
    // removal again).
    void Close();
    void SetOpenedState(bool opened);

    // Overrides call the base first.
    void OnDisable() override;

private:
    void Awake() final { OnCreated(); }
    engine::Routine RemoveAfterClosing();

    bool opened = true;
    bool closing = false;
    bool removalScheduled = false;
    utility::Connection acceptBinding;
    utility::Connection closeBinding;
};

}  // namespace ui
