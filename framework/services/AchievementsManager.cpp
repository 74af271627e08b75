/*
 * Passes each adapter's unlock event on through the manager's own, so listeners subscribe in one
 * place.
 */
#include "framework/services/AchievementsManager.h"

namespace VorquelEntity {

void AchievementsManager::SubscribeRelays(AchievementsAdapter& adapter,
                                          std::vector<utility::Connection>& connections) {
    // The lambda captures the manager, so the connection must not outlive it.
    connections.push_back(adapter.OnAchievementUnlock.Subscribe(
        [this](const std::string& identifier) { OnAchievementUnlocked(identifier); }));
}

void AchievementsManager::OnAchievementUnlocked(const std::string& identifier) {
    OnAchievementUnlock.Raise(identifier);
}

}  // namespace VorquelEntity
