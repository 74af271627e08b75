/*
 * Passes title reads and writes on to the LabelText and SetLabelText helpers.
 */
#include "ui/TitledPopup.h"

#include "ui/LabelText.h"

namespace ui {

std::string TitledPopup::TitleText() const {
    return LabelText(title);
}
void TitledPopup::SetTitleText(std::string value) {
    SetLabelText(title, std::move(value));
}

}  // namespace ui
