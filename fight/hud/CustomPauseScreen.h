#pragma once

#include "platform/engine/Object.h"
#include "platform/fightengine/Screen.h"
#include "utility/Event.h"

namespace fight {

class PauseGamePopup;

// The fight engine's pause screen: it opens the pause dialog and resumes the fight when the dialog
// closes. Over a dialog already open (another pause dialog, an end dialog) it resumes at once.
class CustomPauseScreen : public fightengine::PauseScreen {
public:
    void OnPausePopupClosed();

protected:
    void OnShow() override;
    void OnDestroy() override;

private:
    utility::Connection pauseClosed;
};

}  // namespace fight
