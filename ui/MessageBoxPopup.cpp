/*
 * The button's caption goes through the label helpers, which tolerate a template without one.
 */
#include "ui/MessageBoxPopup.h"

#include "ui/LabelText.h"

namespace ui {

std::string MessageBoxPopup::ButtonText() const {
    return LabelText(buttonLabel);
}
void MessageBoxPopup::SetButtonText(std::string value) {
    SetLabelText(buttonLabel, std::move(value));
}

}  // namespace ui
