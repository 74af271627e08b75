#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/CaptionedPopup.h"

namespace ui {

// A generic dialog with a title above its caption (the message box, the yes/no question).
class TitledPopup : public CaptionedPopup {
public:
    engine::Ref<engine::Text> title;

    std::string TitleText() const;
    void SetTitleText(std::string value);
};

}  // namespace ui
