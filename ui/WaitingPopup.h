#pragma once

#include "ui/CaptionedPopup.h"

namespace ui {

// A busy indicator that its owner closes when the work ends.
class WaitingPopup : public CaptionedPopup {
public:
    void ForceClose() { Close(); }
};

}  // namespace ui
