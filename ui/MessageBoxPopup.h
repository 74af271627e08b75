#pragma once

#include <string>

#include "platform/engine/ui/Text.h"
#include "ui/TitledPopup.h"

namespace ui {

// A message with one button: the template's accept or close button. Callers listen to
// OnPopupClose (or OnPopupAccept).
class MessageBoxPopup : public TitledPopup {
public:
    engine::Ref<engine::Text> buttonLabel;

    std::string ButtonText() const;
    void SetButtonText(std::string value);
};

}  // namespace ui
