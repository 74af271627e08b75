#include "framework/services/VorquelUnit.h"

#include <memory>
#include <vector>

#include "core/model/IAchievementSink.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/IdentityManager.h"
#include "framework/services/Initializer.h"
#include "framework/services/LeaderboardsManager.h"
#include "framework/services/StorageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace VorquelEntity {

namespace {

// The root's shared fields. They belong to one engine: a root of an engine that is gone must not
// answer for the next one, nor its quitting flag silence it.
struct SharedState {
    std::weak_ptr<engine::MainThreadQueue> engineQueue;
    bool applicationIsQuitting = false;
    engine::Ref<VorquelUnit> instance;
    engine::Ref<AchievementsManager> achievements;
    engine::Ref<IdentityManager> identity;
    engine::Ref<LeaderboardsManager> leaderboards;
    engine::Ref<StorageManager> storage;
};

SharedState& Shared() {
    static SharedState state;
    engine::Engine* current = engine::Engine::TryCurrent();
    if (current && state.engineQueue.lock() != current->MainQueue()) {
        state = SharedState{};
        state.engineQueue = current->MainQueue();
    }
    return state;
}

template <class T>
T* CachedManager(engine::Ref<T>& cached) {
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

VorquelUnit::VorquelUnit() = default;

VorquelUnit::~VorquelUnit() {
    if (achievementForwarder && core::IAchievementSink::Current() == achievementForwarder.get())
        core::IAchievementSink::SetCurrent(nullptr);
}

bool VorquelUnit::ApplicationIsQuitting() {
    return Shared().applicationIsQuitting;
}

VorquelUnit* VorquelUnit::Instance() {
    SharedState& state = Shared();
    if (state.applicationIsQuitting) {
        engine::Log::Warning(QuittingWarning);
        return nullptr;
    }
    if (!state.instance) {
        engine::Engine* current = engine::Engine::TryCurrent();
        if (!current) return nullptr;
        const std::vector<VorquelUnit*> roots = current->FindObjectsOfType<VorquelUnit>();
        if (!roots.empty()) {
            VorquelUnit* first = roots.front();
            state.instance = first;
            current->DontDestroyOnLoad(first->gameObject());
            for (std::size_t i = roots.size() - 1; i >= 1; --i)
                if (&roots[i]->gameObject() != &first->gameObject())
                    current->DestroyImmediate(&roots[i]->gameObject());
        }
    }
    return state.instance.Get();
}

StorageManager* VorquelUnit::Storage() {
    return CachedManager(Shared().storage);
}
AchievementsManager* VorquelUnit::Achievements() {
    return CachedManager(Shared().achievements);
}
IdentityManager* VorquelUnit::Identity() {
    return CachedManager(Shared().identity);
}
LeaderboardsManager* VorquelUnit::Leaderboards() {
    return CachedManager(Shared().leaderboards);
}

void VorquelUnit::Awake() {
    SharedState& state = Shared();
    // Instance() may have found this root before its creation step ran; it is still the first.
    if (!state.instance) state.instance = this;
    if (state.instance.Get() == this) {
        engine::DontDestroyOnLoad(gameObject());
        achievementForwarder = std::make_unique<AchievementForwarder>();
        core::IAchievementSink::SetCurrent(achievementForwarder.get());
    } else {
        isDuplicate = true;
        engine::Destroy(&gameObject());
    }
    // A duplicate configures the platform clients too, as the first root did.
    for (Initializer* initializer : gameObject().GetComponents<Initializer>()) initializer->Initialize();
}

void VorquelUnit::OnDestroy() {
    if (achievementForwarder && core::IAchievementSink::Current() == achievementForwarder.get())
        core::IAchievementSink::SetCurrent(nullptr);
    if (!isDuplicate) Shared().applicationIsQuitting = true;
}

}  // namespace VorquelEntity
