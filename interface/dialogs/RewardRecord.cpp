/*
 * Gives the reward dialogs access to the live record and finishes their grants. Callers change the
 * record through the pointer from Find, then pass it to SaveAndRedraw.
 */
#include "interface/dialogs/RewardRecord.h"

#include <string>

#include "core/GameManager.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "ui/ScreenManager.h"

namespace interface {

core::PersistentData* RewardRecord::Find(const char* dialog) {
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) {
        engine::Log::Error(std::string("[") + dialog + "] There is no game manager: nothing is granted.");
        return nullptr;
    }
    return &hub->PersistentData();
}

void RewardRecord::SaveAndRedraw(const core::PersistentData& record) {
    // Saving comes first, so the early return below skips only the redraw, and a grant is kept
    // even where no top bar exists.
    core::GameManager::SaveRecord(record);
    // Found, never made: a scene without a navigator has no top bar to redraw.
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running) return;
    if (ui::ScreenManager* screens = running->FindObjectOfType<ui::ScreenManager>())
        if (UpperBarDecoration* bar = screens->GetDecorationOfType<UpperBarDecoration>()) bar->UpdateUI();
}

}  // namespace interface
