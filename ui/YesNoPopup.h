#pragma once

#include <string>

#include "platform/engine/ui/Text.h"
#include "ui/TitledPopup.h"

namespace ui {

// A yes/no question. The answers close the dialog without passing through Accept: both raise
// OnPopupClose, neither OnPopupAccept.
class YesNoPopup : public TitledPopup {
public:
    engine::Ref<engine::Text> acceptLabel;
    engine::Ref<engine::Text> cancelLabel;
    int data = 0;  // free for the caller

    utility::Event<> OnNegativeResponse;
    utility::Event<> OnPositiveResponse;
    utility::Event<bool> OnResponse;

    std::string PositiveButtonText() const;
    void SetPositiveButtonText(std::string value);
    std::string NegativeButtonText() const;
    void SetNegativeButtonText(std::string value);

    // Bound to the positive and the negative button.
    void AcceptButtonAction();
    void CancelButtonAction();
};

}  // namespace ui
