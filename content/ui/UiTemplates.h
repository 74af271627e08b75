#pragma once

#include <string>
#include <vector>

namespace content {

// Registers the object templates of the dialog framework: "PopupManager" (the persistent dialog
// factory with its dialog canvas) and the generic dialogs "MessageBoxPopup", "YesNoPopup" and
// "WaitingPopup". Safe to call more than once.
void RegisterUiTemplates();

// Appends a dialog template to the ordered list the "PopupManager" template is made with (the
// generic dialogs come first). Call it while registering content, before the manager is made.
void RegisterPopupTemplate(const std::string& templateName);
const std::vector<std::string>& PopupTemplateNames();

}  // namespace content
