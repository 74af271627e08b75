#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace VorquelEntity {

class AchievementsManager;
class AdsManager;
class IdentityManager;
class LeaderboardsManager;
class StorageManager;

// The framework root: one persistent object in the first scene whose children hold the service
// managers, reached by game code through the static accessors (VorquelUnit::Storage()->Current()).
// The first root created stays; a later one destroys itself, though its initializers still run.
// While it lives, the player record's achievement unlocks go to Achievements()->Current().
//
// The shared state belongs to the current engine: a new engine (the next test) starts afresh.
// Main thread only.
class VorquelUnit : public engine::Component {
public:
    static constexpr const char* QuittingWarning =
        "El cierre de la aplicación ha eliminado VorquelSingleton. No se creará de nuevo, devolviendo null.";

    // The root; found among the active roots when none is known (never created). nullptr, with
    // the warning, once the root has been destroyed.
    static VorquelUnit* Instance();

    // The first active manager of its kind on the root or below it, cached until it is destroyed;
    // nullptr without a root or manager.
    static StorageManager* Storage();
    static AchievementsManager* Achievements();
    static AdsManager* Ads();
    static IdentityManager* Identity();
    static LeaderboardsManager* Leaderboards();

    static bool ApplicationIsQuitting();
    bool IsDuplicate() const { return isDuplicate; }

    VorquelUnit();
    ~VorquelUnit() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class AchievementForwarder;

    bool isDuplicate = false;
    std::unique_ptr<AchievementForwarder> achievementForwarder;
};

}  // namespace VorquelEntity
