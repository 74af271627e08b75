/*
 * Both functions resolve the reference once and test the pointer before they touch the label.
 */
#include "ui/LabelText.h"

namespace ui {

std::string LabelText(const engine::Ref<engine::Text>& label) {
    const engine::Text* text = label.Get();
    return text ? text->text() : std::string();
}

void SetLabelText(const engine::Ref<engine::Text>& label, std::string value) {
    if (engine::Text* text = label.Get()) text->SetText(std::move(value));
}

}  // namespace ui
