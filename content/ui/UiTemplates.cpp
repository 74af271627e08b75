/*
 * Builds the dialog factory and the generic dialogs in code and files their builders under
 * template names. Two things have to agree: the registry maps a name to a builder, while the list
 * in TemplateNames holds the dialog names that BuildPopupManager hands to the factory. That
 * builder reads the list when it runs, so other content has to add its names first. Each dialog
 * builder starts from DialogRoot, fills the panel it gets back and stores the parts the dialog
 * changes later in the dialog's own fields.
 */
#include "content/ui/UiTemplates.h"

#include <algorithm>

#include "content/ui/UiBuilders.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/TitledPopup.h"
#include "ui/WaitingPopup.h"
#include "ui/YesNoPopup.h"

namespace content {

namespace {

// A function-local static is made on the first call, so the list exists whichever caller comes
// first. The reference is to the one shared list, and a change through it is seen by every later
// call.
std::vector<std::string>& TemplateNames() {
    static std::vector<std::string> names{"MessageBoxPopup", "YesNoPopup", "WaitingPopup"};
    return names;
}

void BuildPopupManager(engine::GameObject& root) {
    auto& manager = root.AddComponent<ui::PopupManager>();
    engine::GameObject& canvasObject = root.AddChild("Canvas");
    auto& rect = canvasObject.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({1920, 1080});
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(100);  // above every scene's canvas
    manager.childCanvas = &canvas;
    manager.popupWindowTemplates = TemplateNames();
}

// The title and the caption of a message box or a question.
void AddTitleAndCaption(engine::GameObject& panel, ui::TitledPopup& dialog) {
    // Measured from the panel's centre, the title spans 200 to 300 and the caption -110 to 190,
    // which leaves room for buttons at -250 (-305 to -195).
    dialog.title = &AddLabel(panel, "Title", {0, 250}, {1000, 100}, "", 56);
    dialog.caption = &AddLabel(panel, "Caption", {0, 40}, {1000, 300}, "", 40);
}

void BuildMessageBox(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<ui::MessageBoxPopup>(root, panel);
    AddTitleAndCaption(*panel, dialog);
    engine::Text* label = nullptr;
    // The press is not bound here, unlike in BuildYesNo; the dialog gets the button itself.
    dialog.acceptButton = &AddButton(*panel, "Button", {0, -250}, "OK", &label);
    dialog.buttonLabel = label;
}

void BuildYesNo(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<ui::YesNoPopup>(root, panel);
    AddTitleAndCaption(*panel, dialog);
    engine::Text* label = nullptr;
    // AddButton overwrites `label` on each call, so the first label must be stored before the
    // second button is made, or both fields would point at the "No" label. At 320 wide, the
    // buttons at 220 and -220 leave a gap of 120.
    AddButton(*panel, "YesButton", {220, -250}, "Yes", &label)
        .Bind(dialog, &ui::YesNoPopup::AcceptButtonAction);
    dialog.acceptLabel = label;
    AddButton(*panel, "NoButton", {-220, -250}, "No", &label)
        .Bind(dialog, &ui::YesNoPopup::CancelButtonAction);
    dialog.cancelLabel = label;
}

void BuildWaiting(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<ui::WaitingPopup>(root, panel);
    dialog.caption = &AddLabel(*panel, "Caption", {0, 60}, {1000, 300}, "", 40);
    engine::GameObject& spinner = panel->AddChild("Spinner");
    Place(spinner, {0, -200}, {120, 120});
    spinner.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/Spinner"));
}

}  // namespace

void RegisterPopupTemplate(const std::string& templateName) {
    std::vector<std::string>& names = TemplateNames();
    // A repeated name keeps its first position, so registering the same content twice does not
    // list a dialog twice. Only the name is added; its builder has to be registered with the
    // TemplateRegistry separately.
    if (std::find(names.begin(), names.end(), templateName) == names.end()) names.push_back(templateName);
}

const std::vector<std::string>& PopupTemplateNames() {
    // This is the live list, not a snapshot: a later RegisterPopupTemplate may move the strings,
    // so don't hold iterators across it.
    return TemplateNames();
}

void RegisterUiTemplates() {
    engine::TemplateRegistry::Register("PopupManager", BuildPopupManager);
    engine::TemplateRegistry::Register("MessageBoxPopup", BuildMessageBox);
    engine::TemplateRegistry::Register("YesNoPopup", BuildYesNo);
    engine::TemplateRegistry::Register("WaitingPopup", BuildWaiting);
}

}  // namespace content
