#include "ui/Popup.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace ui {

void Popup::OnCreated() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::Button* button = acceptButton.Get())
        acceptBinding = button->onClick.Subscribe([this] { Accept(); });
    if (engine::Button* button = closeButton.Get())
        closeBinding = button->onClick.Subscribe([this] { Close(); });
}

bool Popup::Shown() const {
    if (const engine::Animator* animator = popupPanelAnimator.Get()) return animator->GetBool("Shown");
    return opened;
}

void Popup::SetOpenedState(bool value) {
    opened = value;
    if (engine::Animator* animator = popupPanelAnimator.Get()) animator->SetBool("Shown", value);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(value);
        group->SetInteractable(value);
    }
}

void Popup::Accept() {
    AcceptingAction();
    OnPopupAccept();
    if (closeOnAccept) Close();
}

void Popup::Close() {
    if (closing) return;
    closing = true;
    ClosingAction();
    OnPopupClose();
    SetOpenedState(false);
    if (isActiveAndEnabled()) {
        removalScheduled = true;
        StartCoroutine(RemoveAfterClosing());
    } else {
        engine::Destroy(&gameObject());  // hidden already: nothing left to animate
    }
}

engine::Routine Popup::RemoveAfterClosing() {
    // Real time: a dialog closed while the game is paused (time scale 0, the fight's pause
    // dialog) must still go.
    co_await engine::WaitForSecondsRealtime(RemovalDelay);
    removalScheduled = false;
    engine::Destroy(&gameObject());
}

void Popup::OnDisable() {
    // Deactivation ends the removal routine; a closed dialog must not linger for that.
    if (removalScheduled) {
        removalScheduled = false;
        engine::Destroy(&gameObject());
    }
}

}  // namespace ui
