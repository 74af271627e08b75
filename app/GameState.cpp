/*
 * Saves what the game keeps and performs the quit that follows. The settings are written first,
 * then the player record if the start-up has settled it, and the two results are joined into one
 * status. Saving the record is asynchronous: the request goes out, then frames are run from here
 * until the storage adapter is idle, so other game code runs in the middle of the call. Quitting
 * saves before it shuts the engine down, because the save needs a live engine.
 */
#include "app/GameState.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/startup/Preloader.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace app {

namespace {

// The hub's record once the start-up load has answered: before that the hub may hold a stand-in
// that must not replace the stored record.
core::PersistentData* SettledRecord(engine::Engine& engine) {
    auto* hub = engine.FindObjectOfType<core::GameManager>();
    if (!hub || !hub->HasPersistentData()) return nullptr;
    // A missing preloader counts as settled; only one that exists and has not loaded the savegame
    // holds the record back.
    if (const auto* preloader = engine.FindObjectOfType<core::Preloader>();
        preloader && !preloader->IsSavegameLoaded())
        return nullptr;
    return &hub->PersistentData();
}

utility::Status SaveRecord(engine::Engine& engine, const core::PersistentData& record) {
    VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
    VorquelEntity::StorageAdapter* adapter = storage ? storage->Current() : nullptr;
    if (!adapter) return utility::Fail("the player record cannot be saved: no storage adapter is current");

    // The last answer wins: a save already running answers first, then the one asked for here.
    std::optional<utility::Status> answer;
    // The frames run below may change what lives in the engine, so the adapter is looked up again
    // through this reference each time; null counts as no longer busy.
    const engine::Ref<VorquelEntity::StorageAdapter> watched(adapter);
    // Both handlers are in place before the save is asked for, so an answer given inside that call
    // is not missed.
    const utility::Connection onSuccess = adapter->OnSaveSuccess.Subscribe([&answer] { answer.emplace(); });
    const utility::Connection onFail = adapter->OnSaveFail.Subscribe([&answer](const std::string& message) {
        answer = utility::Fail("the player record was not saved: " + message);
    });
    core::GameManager::SaveRecord(record);
    auto busy = [&watched] {
        const VorquelEntity::StorageAdapter* current = watched.Get();
        return current && (current->IsSavingInProgress() || current->HasPendingSave());
    };
    const float frame = 1.0f / static_cast<float>(std::max(1, engine.application().targetFrameRate));
    const double until = engine.time().unscaledTime + MaxSaveWaitSeconds;
    while (busy() && engine.time().unscaledTime < until && !engine.IsShutDown()) engine.Step(frame);
    if (busy())
        return utility::Fail("the player record's save did not end within " +
                             std::to_string(static_cast<int>(MaxSaveWaitSeconds)) + " s");
    // Idle without an answer is a failure: nothing has confirmed that the record was written.
    if (!answer) return utility::Fail("the player record's save was not answered");
    return *answer;
}

}  // namespace

bool IsSavingAllowed() {
    const VorquelEntity::PlayerRecordStorage* records = VorquelEntity::PlayerRecordStorage::Find();
    return !records || !records->AreSavesHeldBack();
}

utility::Status SaveGameState(engine::Engine& engine) {
    // The result is kept rather than returned at once, so refused settings do not stop the record
    // from being saved.
    const utility::Status settings = engine.Settings().Save();
    const core::PersistentData* record = SettledRecord(engine);
    // A default status is a success, so a record that is not settled yet does not make the call
    // fail.
    utility::Status saved;
    if (!record) {
        engine::Log::Info("The player record is not saved: the start-up has not settled it yet.");
    } else if (!IsSavingAllowed()) {
        // The session's progress still goes to the pending file beside the local save.
        VorquelEntity::PlayerRecordStorage::SaveRecord(*record);
        saved = utility::Fail(
            "the player record is not saved: saves are held back until the stored record loads");
    } else {
        saved = SaveRecord(engine, *record);
    }
    if (!settings) return settings;
    return saved;
}

void QuitGame(engine::Engine& engine) {
    if (const utility::Status saved = SaveGameState(engine); !saved)
        engine::Log::Warning("Quitting: " + saved.Error() + ".");
    engine.Shutdown();
}

}  // namespace app
