#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"

namespace ui {

// A dialog's label that its template may lack: reading a missing one gives an empty text,
// writing one does nothing.
std::string LabelText(const engine::Ref<engine::Text>& label);
void SetLabelText(const engine::Ref<engine::Text>& label, std::string value);

}  // namespace ui
