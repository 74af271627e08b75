#pragma once

#include <string>

namespace core {

// What the player record needs of the achievements service: one unlock by identifier. The core
// sits below the framework, so the framework sets the sink that forwards to its current
// achievements adapter; until then unlocks are only logged.
class IAchievementSink {
public:
    virtual ~IAchievementSink() = default;
    virtual void UnlockAchievement(const std::string& identifier) = 0;

    // The process-wide sink, observed, not owned: whoever sets it clears it (nullptr) before it goes.
    // Main thread only.
    static IAchievementSink* Current();
    static void SetCurrent(IAchievementSink* sink);
};

}  // namespace core
