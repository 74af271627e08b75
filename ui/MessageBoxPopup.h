#pragma once

#include <string>

#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"

namespace ui {

// A message with one button: the template's accept or close button. Callers listen to
// OnPopupClose (or OnPopupAccept).
class MessageBoxPopup : public Popup {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> buttonLabel;

    std::string TitleText() const;
    void SetTitleText(std::string value);
    std::string CaptionText() const;
    void SetCaptionText(std::string value);
    std::string ButtonText() const;
    void SetButtonText(std::string value);
};

}  // namespace ui
