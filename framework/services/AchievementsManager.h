#pragma once

#include <string>

#include "framework/services/AchievementsAdapter.h"
#include "framework/services/AdapterManager.h"

namespace VorquelEntity {

// The achievements service; every unlock of the game goes through its current adapter.
class AchievementsManager : public AdapterManager<AchievementsAdapter> {
public:
    // Every adapter's confirmed unlocks, current or not.
    utility::Event<const std::string&> OnAchievementUnlock;

protected:
    void SubscribeRelays(AchievementsAdapter& adapter,
                         std::vector<utility::Connection>& connections) override;

private:
    void OnAchievementUnlocked(const std::string& identifier);
};

}  // namespace VorquelEntity
