#pragma once

#include <string>

#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"

namespace ui {

// A busy indicator that its owner closes when the work ends.
class WaitingPopup : public Popup {
public:
    engine::Ref<engine::Text> caption;

    std::string CaptionText() const;
    void SetCaptionText(std::string value);
    void ForceClose() { Close(); }
};

}  // namespace ui
