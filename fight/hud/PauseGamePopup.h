#pragma once

#include <functional>

#include "ui/Popup.h"

namespace fight {

// The pause dialog of a fight, over the fight engine's pause screen (which resumes the fight when
// the dialog closes): the settings, and leaving the fight. Leaving a story fight asks first, and
// the fighter keeps the damage taken.
class PauseGamePopup : public ui::Popup {
public:
    // The settings dialog belongs to the menus, above the fight: they install how to open it
    // (nullptr removes it). Without one the request is logged.
    using OptionsDialog = std::function<void()>;
    static void SetOptionsDialog(OptionsDialog dialog);

    void ShowOptionsPopup();
    void ReturnToMainMenu();

private:
    void Leave();
    void LeaveStory();
};

}  // namespace fight
