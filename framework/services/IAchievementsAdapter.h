#pragma once

#include <string>

#include "utility/Event.h"

namespace VorquelEntity {

// An achievements back end as its manager and the game see it.
class IAchievementsAdapter {
public:
    virtual ~IAchievementsAdapter() = default;

    virtual bool HasOwnGUI() const = 0;
    // The identifier of an achievement the back end confirmed as unlocked.
    utility::Event<const std::string&> OnAchievementUnlock;
    utility::Event<> OnUpdate;
    virtual void Initialize() = 0;
    virtual void ShowOwnGUI() = 0;
    virtual void UnlockAchievement(const std::string& identifier) = 0;
    virtual void UpdateAchievementProgress(const std::string& identifier, int currentSteps,
                                           int totalSteps) = 0;
};

}  // namespace VorquelEntity
