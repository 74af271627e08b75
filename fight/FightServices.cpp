#include "fight/FightServices.h"

#include "framework/services/AchievementsManager.h"
#include "framework/services/VorquelUnit.h"
#include "platform/engine/Log.h"

namespace fight {

void UnlockAchievement(const std::string& identifier) {
    VorquelEntity::AchievementsManager* achievements = VorquelEntity::VorquelUnit::Achievements();
    VorquelEntity::AchievementsAdapter* adapter = achievements ? achievements->Current() : nullptr;
    if (adapter == nullptr) {
        engine::Log::Warning("[Fight] The achievement " + identifier +
                             " was not unlocked: there is no achievements adapter.");
        return;
    }
    adapter->UnlockAchievement(identifier);
}

void ShowInterstitial() {
    // The advertisement manager comes with its own issue; until then the request is logged here,
    // the one place that calls it.
    engine::Log::Info("[Fight] Interstitial requested.");
}

}  // namespace fight
