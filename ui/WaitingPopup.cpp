/*
 * Reads and writes the caption through the label helpers shared by the dialogs.
 */
#include "ui/WaitingPopup.h"

#include "ui/LabelText.h"

namespace ui {

std::string WaitingPopup::CaptionText() const {
    return LabelText(caption);
}
void WaitingPopup::SetCaptionText(std::string value) {
    SetLabelText(caption, std::move(value));
}

}  // namespace ui
