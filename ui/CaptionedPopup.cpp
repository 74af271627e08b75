/*
 * Reads and writes the caption through the shared label helpers, keeping no copy here.
 */
#include "ui/CaptionedPopup.h"

#include "ui/LabelText.h"

namespace ui {

std::string CaptionedPopup::CaptionText() const {
    return LabelText(caption);
}
void CaptionedPopup::SetCaptionText(std::string value) {
    SetLabelText(caption, std::move(value));
}

}  // namespace ui
