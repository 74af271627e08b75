#include "content/ui/UiTemplates.h"

#include <algorithm>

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

std::vector<std::string>& TemplateNames() {
    static std::vector<std::string> names{"MessageBoxPopup", "YesNoPopup", "WaitingPopup"};
    return names;
}

// An element stretched over its parent.
engine::RectTransform& Stretch(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& AddLabel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                       engine::Vector2 size, const char* text, int fontSize) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

engine::Button& AddButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                          const char* text, engine::Text** labelOut) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, {320, 110});
    object.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/ButtonFrame"));
    auto& button = object.AddComponent<engine::Button>();
    *labelOut = &AddLabel(object, "Label", {0, 0}, {300, 90}, text, 40);
    return button;
}

// The root of a dialog: its canvas group, and a panel whose animator carries "Shown", set: a
// dialog starts open.
template <class Dialog>
Dialog& DialogRoot(engine::GameObject& root, engine::GameObject*& panelOut) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& shade = root.AddChild("Shade");
    Stretch(shade);
    shade.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    engine::GameObject& panel = root.AddChild("Panel");
    Place(panel, {0, 0}, {1100, 700});
    panel.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/DialogFrame"));
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.SetBool("Shown", true);
    auto& dialog = root.AddComponent<Dialog>();
    dialog.popupPanelAnimator = &animator;
    panelOut = &panel;
    return dialog;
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
    dialog.title = &AddLabel(panel, "Title", {0, 250}, {1000, 100}, "", 56);
    dialog.caption = &AddLabel(panel, "Caption", {0, 40}, {1000, 300}, "", 40);
}

void BuildMessageBox(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<ui::MessageBoxPopup>(root, panel);
    AddTitleAndCaption(*panel, dialog);
    engine::Text* label = nullptr;
    dialog.acceptButton = &AddButton(*panel, "Button", {0, -250}, "OK", &label);
    dialog.buttonLabel = label;
}

void BuildYesNo(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<ui::YesNoPopup>(root, panel);
    AddTitleAndCaption(*panel, dialog);
    engine::Text* label = nullptr;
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
    if (std::find(names.begin(), names.end(), templateName) == names.end()) names.push_back(templateName);
}

const std::vector<std::string>& PopupTemplateNames() {
    return TemplateNames();
}

void RegisterUiTemplates() {
    engine::TemplateRegistry::Register("PopupManager", BuildPopupManager);
    engine::TemplateRegistry::Register("MessageBoxPopup", BuildMessageBox);
    engine::TemplateRegistry::Register("YesNoPopup", BuildYesNo);
    engine::TemplateRegistry::Register("WaitingPopup", BuildWaiting);
}

}  // namespace content
