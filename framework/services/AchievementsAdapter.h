#pragma once

#include <string>

#include "framework/services/IAchievementsAdapter.h"
#include "platform/engine/Component.h"

namespace VorquelEntity {

// The base of the achievements back ends; a component beside the achievements manager.
class AchievementsAdapter : public engine::Component, public IAchievementsAdapter {
public:
    virtual bool IsInitialized() const = 0;

protected:
    AchievementsAdapter() = default;

    void NotifyAchievementUnlock(const std::string& identifier) { OnAchievementUnlock.Raise(identifier); }
    void NotifyUpdate() { OnUpdate.Raise(); }
};

}  // namespace VorquelEntity
