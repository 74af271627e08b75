/*
 * Runs the navigation between a menu's screens. Start deactivates the screens and opens the
 * initial one without a delay; the two switch calls check their index and the transitioning flag
 * first. All three then start SwitchRoutine, the one place that changes the current and previous
 * indexes. It updates the overlays, hides the old screen, waits, shows the new one and raises
 * OnScreenSwitch.
 */
#include "ui/ScreenManager.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "utility/Exceptions.h"
#include "utility/TypeName.h"

namespace ui {

void ScreenManager::Start() {
    for (const auto& screen : screens)
        if (BaseScreen* held = screen.Get()) held->gameObject().SetActive(false);
    for (const auto& decoration : decorations)
        if (BaseDecoration* held = decoration.Get()) held->gameObject().SetActive(true);
    if (!IsValidIndex(initialScreenIndex)) {
        engine::Log::Error("[ScreenManager] The initial screen index " + std::to_string(initialScreenIndex) +
                           " is not in the list of " + std::to_string(screens.size()) + " screens.");
        return;
    }
    StartCoroutine(SwitchRoutine(initialScreenIndex, 0));
}

void ScreenManager::SwitchToScreen(int screenIndex) {
    if (!IsValidIndex(screenIndex)) throw utility::ArgumentOutOfRangeException("screenIndex");
    if (transitioning) return;
    StartCoroutine(SwitchRoutine(screenIndex, transitionTime));
}

void ScreenManager::SwitchToPreviousScreen() {
    // The previous index stays -1 until a second screen has been asked for. Going from 0 to 2 and
    // then back leaves 2 as the previous index, so repeated calls alternate between the two.
    if (transitioning || !IsValidIndex(previousScreenIndex)) return;
    StartCoroutine(SwitchRoutine(previousScreenIndex, transitionTime));
}

void ScreenManager::SetInitialScreen(int screenIndex) {
    if (!IsValidIndex(screenIndex)) throw utility::ArgumentOutOfRangeException("screenIndex");
    initialScreenIndex = screenIndex;
}

void ScreenManager::SetInteractable(bool value) {
    interactable = value;
    for (const auto& screen : screens)
        if (BaseScreen* held = screen.Get()) held->SetInteractable(value);
}

engine::Routine ScreenManager::SwitchRoutine(int target, float time) {
    // Runs before the same-screen check, so asking for the current screen still brings the
    // overlays in line with it.
    for (const auto& decoration : decorations) {
        if (BaseDecoration* held = decoration.Get()) {
            if (held->VisibleInScreen(target))
                held->Show();
            else
                held->Hide();
        }
    }
    if (currentScreenIndex == target) co_return;
    previousScreenIndex = currentScreenIndex;
    if (IsValidIndex(currentScreenIndex)) currentScreen = screens[static_cast<size_t>(currentScreenIndex)];
    transitioning = true;
    currentScreenIndex = target;
    // Ends the switch however the rest goes (a throwing listener), so the navigator never sticks.
    struct EndOfSwitch {
        bool& flag;
        ~EndOfSwitch() { flag = false; }
    } endOfSwitch{transitioning};
    if (BaseScreen* old = currentScreen.Get()) old->Hide();
    co_await engine::WaitForSeconds(time);
    // Looked up only after the wait, because the screen may have been destroyed while the routine
    // was suspended.
    BaseScreen* next = IsValidIndex(target) ? screens[static_cast<size_t>(target)].Get() : nullptr;
    if (!next) {
        engine::Log::Error("[ScreenManager] The screen at index " + std::to_string(target) + " is gone.");
        co_return;
    }
    next->Show();
    currentScreen = next;
    // The flag is still set here, so a listener that asks for another screen gets no switch.
    OnScreenSwitch(target);
}

std::optional<engine::ScreenState> ScreenManager::ShownScreen() const {
    const BaseScreen* screen = currentScreen.Get();
    if (!screen) return std::nullopt;
    int index = -1;
    // Without a break, a screen listed twice reports its last position; one that is not listed
    // reports -1.
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i].Get() == screen) index = static_cast<int>(i);
    return engine::ScreenState{utility::ShortTypeName(typeid(*screen)), screen->gameObject().name(), index,
                               transitioning};
}

}  // namespace ui
