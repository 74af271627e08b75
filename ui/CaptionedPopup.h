#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"

namespace ui {

// The base of the generic dialogs: each shows a caption, which its template may lack.
class CaptionedPopup : public Popup {
public:
    engine::Ref<engine::Text> caption;

    std::string CaptionText() const;
    void SetCaptionText(std::string value);
};

}  // namespace ui
