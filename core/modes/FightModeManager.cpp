/*
 * Ties a game mode to the hub's fight manager and passes that manager's results on through the
 * mode's own events. Awake, Start and BoundFightManager share one binding step, so it doesn't
 * matter which of them first finds the manager.
 */
#include "core/modes/FightModeManager.h"

#include "core/GameManager.h"
#include "core/fight/FightManager.h"
#include "platform/engine/Log.h"

namespace core {

void FightModeManager::Awake() {
    BindFightManager();
}

void FightModeManager::Start() {
    BindFightManager();
}

void FightModeManager::OnDestroy() {
    fightReady.Disconnect();
    fightFail.Disconnect();
}

void FightModeManager::BindFightManager() {
    GameManager* hub = GameManager::Of(*this);
    core::FightManager* fight = hub ? hub->FightManager() : nullptr;
    // Keeping the existing handlers when the manager is unchanged lets this run repeatedly without
    // relaying a result twice.
    if (!fight || boundFightManager.Get() == fight) return;
    boundFightManager = fight;
    fightReady = fight->OnFightPreparationReady.Subscribe([this] {
        OnFightPreparationReady();
        OnFightRequestSuccess.Raise();
    });
    fightFail = fight->OnFightPreparationFail.Subscribe(
        [this](const std::string& message) { OnFightRequestFail.Raise(message); });
}

core::FightManager* FightModeManager::BoundFightManager() {
    BindFightManager();
    return boundFightManager.Get();
}

void FightModeManager::Refuse(const std::string& message) {
    engine::Log::Warning("[" + std::string(logName) + "] " + message);
    OnFightRequestFail.Raise(message);
}

}  // namespace core
