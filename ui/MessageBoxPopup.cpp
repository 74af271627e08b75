#include "ui/MessageBoxPopup.h"

#include "ui/LabelText.h"

namespace ui {

std::string MessageBoxPopup::TitleText() const {
    return LabelText(title);
}
void MessageBoxPopup::SetTitleText(std::string value) {
    SetLabelText(title, std::move(value));
}
std::string MessageBoxPopup::CaptionText() const {
    return LabelText(caption);
}
void MessageBoxPopup::SetCaptionText(std::string value) {
    SetLabelText(caption, std::move(value));
}
std::string MessageBoxPopup::ButtonText() const {
    return LabelText(buttonLabel);
}
void MessageBoxPopup::SetButtonText(std::string value) {
    SetLabelText(buttonLabel, std::move(value));
}

}  // namespace ui
