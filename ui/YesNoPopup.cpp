/*
 * Routes the button texts through the label helpers and turns each answer into events followed by
 * a close.
 */
#include "ui/YesNoPopup.h"

#include "ui/LabelText.h"

namespace ui {

std::string YesNoPopup::PositiveButtonText() const {
    return LabelText(acceptLabel);
}
void YesNoPopup::SetPositiveButtonText(std::string value) {
    SetLabelText(acceptLabel, std::move(value));
}
std::string YesNoPopup::NegativeButtonText() const {
    return LabelText(cancelLabel);
}
void YesNoPopup::SetNegativeButtonText(std::string value) {
    SetLabelText(cancelLabel, std::move(value));
}

// The specific event goes first, then the general one; Close is last.
void YesNoPopup::AcceptButtonAction() {
    OnPositiveResponse();
    OnResponse(true);
    Close();
}

void YesNoPopup::CancelButtonAction() {
    OnNegativeResponse();
    OnResponse(false);
    Close();
}

}  // namespace ui
