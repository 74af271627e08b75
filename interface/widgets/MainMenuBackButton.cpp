/*
 * Keeps the animator flag and the canvas group's input in step: the navigator's event reaches
 * OnMenuSwitched, which tells SetShown whether the index is one of the listed screens. Without a
 * navigator at Awake nothing is subscribed.
 */
#include "interface/widgets/MainMenuBackButton.h"

#include "platform/engine/GameObject.h"
#include "ui/ScreenManager.h"
#include "utility/IntegerExtensions.h"

namespace interface {

bool MainMenuBackButton::Shown() const {
    const engine::Animator* held = animator.Get();
    return held && held->GetBool("Shown");
}

void MainMenuBackButton::SetShown(bool value) {
    if (engine::Animator* held = animator.Get()) held->SetBool("Shown", value);
    SetInput(value);
}

void MainMenuBackButton::OnMenuSwitched(int menuIndex) {
    SetShown(utility::IntegerExtensions::EqualsRange(menuIndex, ShownOnScreens));
}

void MainMenuBackButton::Awake() {
    animator = GetComponent<engine::Animator>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    // The starting input follows the animator's own flag, so the animator must be fetched first;
    // the navigator's current screen is not asked.
    SetInput(Shown());
    if (ui::ScreenManager* screens = ui::ScreenManager::Instance())
        onScreenSwitch =
            screens->OnScreenSwitch.Subscribe([this](int menuIndex) { OnMenuSwitched(menuIndex); });
}

void MainMenuBackButton::SetInput(bool value) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

}  // namespace interface
