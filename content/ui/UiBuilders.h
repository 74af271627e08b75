#pragma once

// The pieces every dialog and screen layout of the content is built from, standing in for the
// editor's prefab parts: placed elements, labels, framed buttons and a dialog's root.

#include <string>

#include "core/services/LocalizedText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace content {

// An element stretched over its parent.
inline engine::RectTransform& Stretch(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

inline engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 position,
                                    engine::Vector2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

inline engine::Text& AddLabel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                              engine::Vector2 size, const char* text, int fontSize) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

inline engine::Button& AddButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                 const char* text, engine::Text** labelOut) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, {320, 110});
    object.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/ButtonFrame"));
    auto& button = object.AddComponent<engine::Button>();
    *labelOut = &AddLabel(object, "Label", {0, 0}, {300, 90}, text, 40);
    return button;
}

// A label whose text follows the localisation table's key in the current language.
inline engine::Text& LocalizeLabel(engine::Text& label, const char* key) {
    label.gameObject().AddComponent<core::LocalizedText>().SetKey(key);
    return label;
}

// A framed button whose label is the localisation table's text of `key`.
inline engine::Button& AddLocalizedButton(engine::GameObject& parent, const char* name,
                                          engine::Vector2 position, const char* key) {
    engine::Text* label = nullptr;
    engine::Button& button = AddButton(parent, name, position, "", &label);
    LocalizeLabel(*label, key);
    return button;
}

// A menu screen over the whole canvas: its canvas group, the animator that carries "Shown" and
// the screen's component. A screen starts hidden; the navigator shows the first one.
template <class Screen>
Screen& AddScreen(engine::GameObject& canvas, const char* name) {
    engine::GameObject& root = canvas.AddChild(name);
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>();
    return root.AddComponent<Screen>();
}

// A picture of the given size; a null sprite leaves it without one.
inline engine::Image& AddImage(engine::GameObject& parent, const char* name, engine::Vector2 position,
                               engine::Vector2 size, const char* sprite) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, size);
    auto& image = object.AddComponent<engine::Image>();
    if (sprite != nullptr) image.SetSprite(engine::Sprite::Named(sprite));
    return image;
}

// A switch with its frame and a label beside it, on at first.
inline engine::Toggle& AddToggle(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                 engine::Text** labelOut) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, {420, 100});
    auto& toggle = object.AddComponent<engine::Toggle>();
    AddImage(object, "Frame", {-160, 0}, {90, 90}, "UI/ToggleFrame");
    *labelOut = &AddLabel(object, "Label", {50, 0}, {300, 90}, "", 40);
    return toggle;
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

}  // namespace content
