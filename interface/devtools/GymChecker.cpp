#include "interface/devtools/GymChecker.h"

#include <string>

#include "core/GameManager.h"
#include "platform/engine/GameObject.h"

namespace interface {

void GymChecker::Awake() {
    text = gameObject().GetComponent<engine::Text>();
}

void GymChecker::Update() {
    engine::Text* label = text.Get();
    core::GameManager* hub = core::GameManager::Instance();
    if (!label || !hub) return;
    const std::int64_t end = hub->PersistentData().timestampToCompleteTraining;
    // Written only when it changes: the overlay costs nothing on a steady frame.
    if (anyShown && end == shown) return;
    label->SetText(std::to_string(end));
    shown = end;
    anyShown = true;
}

}  // namespace interface
