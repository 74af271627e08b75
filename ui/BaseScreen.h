#pragma once

#include "platform/engine/Routine.h"
#include "ui/ShowablePanel.h"

namespace ui {

// Base of every menu screen. A shown screen is active, has the animator flag "Shown" set and
// takes input; a hidden one plays its hide animation without input and deactivates about 2 s
// later unless it is shown again first.
class BaseScreen : public ShowablePanel {
public:
    static constexpr float AutoDisableDelay = 2.0f;

    void Show();
    void Hide();

protected:
    virtual void OnHide() {}
    virtual void OnShow() {}

    // Sets the flag and the held canvas group's interactable and input blocking.
    void SetShown(bool value);

private:
    engine::Routine AutoDisable();
};

}  // namespace ui
