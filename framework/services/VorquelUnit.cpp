/*
 * Keeps one root for the current engine and finds the service managers beneath it, with the
 * results cached in a SharedState held by that engine. Awake and Instance can each register the
 * root, whichever runs first. The kept root also installs the sink that carries achievement
 * unlocks to the current adapter, and takes it out again when it ends.
 */
#include "framework/services/VorquelUnit.h"

#include <memory>
#include <vector>

#include "core/model/IAchievementSink.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/IdentityManager.h"
#include "framework/services/Initializer.h"
#include "framework/services/LeaderboardsManager.h"
#include "framework/services/StorageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace VorquelEntity {

namespace {

// The root's shared fields, a service of one engine: a root of an engine that is gone must not
// answer for the next one, nor its quitting flag silence it.
struct SharedState {
    bool applicationIsQuitting = false;
    engine::Ref<VorquelUnit> instance;
    engine::Ref<AchievementsManager> achievements;
    engine::Ref<AdsManager> ads;
    engine::Ref<IdentityManager> identity;
    engine::Ref<LeaderboardsManager> leaderboards;
    engine::Ref<StorageManager> storage;
};

// The current engine's; nullptr without one.
SharedState* Shared() {
    engine::Engine* current = engine::Engine::TryCurrent();
    return current ? &current->Service<SharedState>() : nullptr;
}

// The pointer to member picks which cached reference to use, so one lookup serves every accessor.
// The cache is tried before Instance(), so a manager that still lives is returned even once the
// quitting flag is set. A search that finds nothing leaves the reference empty, and the next call
// searches again.
template <class T>
T* CachedManager(engine::Ref<T> SharedState::*field) {
    SharedState* state = Shared();
    if (!state) return nullptr;
    engine::Ref<T>& cached = state->*field;
    if (T* manager = cached.Get()) return manager;
    VorquelUnit* root = VorquelUnit::Instance();
    if (!root) return nullptr;
    cached = root->gameObject().GetComponentInChildren<T>();
    return cached.Get();
}

}  // namespace

// Forwards the player record's unlocks to the current achievements adapter.
class VorquelUnit::AchievementForwarder final : public core::IAchievementSink {
public:
    void UnlockAchievement(const std::string& identifier) override {
        // Looked up at each unlock, so a change of adapter applies from the next one. With no
        // adapter the unlock is dropped, not queued.
        AchievementsManager* achievements = VorquelUnit::Achievements();
        AchievementsAdapter* adapter = achievements ? achievements->Current() : nullptr;
        if (!adapter) {
            engine::Log::Warning("No achievements adapter is current; the achievement " + identifier +
                                 " is not unlocked.");
            return;
        }
        adapter->UnlockAchievement(identifier);
    }
};

// Defined here, like the destructor, because the unique_ptr member needs the complete
// AchievementForwarder, which the header only declares.
VorquelUnit::VorquelUnit() = default;

VorquelUnit::~VorquelUnit() {
    // Covers a root deleted without OnDestroy having run; after OnDestroy the check no longer
    // matches. Comparing first leaves a sink installed by someone else in place.
    if (achievementForwarder && core::IAchievementSink::Current() == achievementForwarder.get())
        core::IAchievementSink::SetCurrent(nullptr);
}

bool VorquelUnit::ApplicationIsQuitting() {
    const engine::Engine* current = engine::Engine::TryCurrent();
    // FindService may answer null, and without shared state the application does not count as
    // quitting.
    const SharedState* state = current ? current->FindService<SharedState>() : nullptr;
    return state && state->applicationIsQuitting;
}

VorquelUnit* VorquelUnit::Instance() {
    engine::Engine* current = engine::Engine::TryCurrent();
    if (!current) return nullptr;
    SharedState& state = current->Service<SharedState>();
    if (state.applicationIsQuitting) {
        engine::Log::Warning(QuittingWarning);
        return nullptr;
    }
    if (!state.instance) {
        const std::vector<VorquelUnit*> roots = current->FindObjectsOfType<VorquelUnit>();
        if (!roots.empty()) {
            VorquelUnit* first = roots.front();
            state.instance = first;
            current->DontDestroyOnLoad(first->gameObject());
            // Counts down to index 1, sparing the first root: three roots lose 2 and then 1, and a
            // single root skips the loop. The list must not be empty, or size() - 1 would wrap. A
            // second root component on the first one's object is passed over, since destroying
            // that object would take the kept root with it.
            for (std::size_t i = roots.size() - 1; i >= 1; --i)
                if (&roots[i]->gameObject() != &first->gameObject())
                    current->DestroyImmediate(&roots[i]->gameObject());
        }
    }
    return state.instance.Get();
}

StorageManager* VorquelUnit::Storage() {
    return CachedManager(&SharedState::storage);
}
AchievementsManager* VorquelUnit::Achievements() {
    return CachedManager(&SharedState::achievements);
}
AdsManager* VorquelUnit::Ads() {
    return CachedManager(&SharedState::ads);
}
IdentityManager* VorquelUnit::Identity() {
    return CachedManager(&SharedState::identity);
}
LeaderboardsManager* VorquelUnit::Leaderboards() {
    return CachedManager(&SharedState::leaderboards);
}

void VorquelUnit::Awake() {
    SharedState& state = engine().Service<SharedState>();
    // Instance() may have found this root before its creation step ran; it is still the first.
    if (!state.instance) state.instance = this;
    if (state.instance.Get() == this) {
        engine::DontDestroyOnLoad(gameObject());
        // Created only by the kept root, so a duplicate never takes over the sink.
        achievementForwarder = std::make_unique<AchievementForwarder>();
        core::IAchievementSink::SetCurrent(achievementForwarder.get());
    } else {
        // Tells OnDestroy that this is not the kept root. Without it, discarding a duplicate would
        // set applicationIsQuitting, and Instance() would answer nullptr from then on.
        isDuplicate = true;
        engine::Destroy(&gameObject());
    }
    // A duplicate configures the platform clients too, as the first root did.
    for (Initializer* initializer : gameObject().GetComponents<Initializer>()) initializer->Initialize();
}

void VorquelUnit::OnDestroy() {
    if (achievementForwarder && core::IAchievementSink::Current() == achievementForwarder.get())
        core::IAchievementSink::SetCurrent(nullptr);
    if (!isDuplicate) engine().Service<SharedState>().applicationIsQuitting = true;
}

}  // namespace VorquelEntity
