/*
 * Forwards the fight's requests to the framework, looking the service up afresh on each call and
 * keeping no state, so a service that appears later is picked up by the next call. A missing
 * advertisement manager drops the request without a log line.
 */
#include "fight/FightServices.h"

#include "framework/ads/AdsManager.h"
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
    if (VorquelEntity::AdsManager* ads = VorquelEntity::AdsManager::Instance()) ads->ShowInterstitial();
}

}  // namespace fight
