#pragma once

#include "ui/ShowablePanel.h"

namespace ui {

// Base of the overlays shown over menu screens (the top bar), shown or hidden per screen by the
// navigator through the animator flag "Shown".
class BaseDecoration : public ShowablePanel {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    // Whether the overlay belongs on the screen of that index; on every screen in the base.
    virtual bool VisibleInScreen(int screenIndex) {
        (void)screenIndex;
        return true;
    }

protected:
    // Takes the animator of its object when none is held, sets the flag, then Interactable.
    void SetShown(bool value);
};

}  // namespace ui
