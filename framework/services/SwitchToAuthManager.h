#pragma once

#include <optional>
#include <string>

#include "core/model/PersistentData.h"
#include "framework/storage/IStorageAdapter.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/Singleton.h"
#include "ui/TemplateAttribute.h"
#include "ui/WaitingPopup.h"
#include "utility/Event.h"

namespace VorquelEntity {

// Moves the player's save from the local file to the cloud saved game. The offer is made once per
// run after a while, and on demand from the settings dialog (CheckIfConnectedToAuth). The switch
// loads the cloud record, keeps whichever of the two is worth more, saves it to the cloud, and only
// when that save has succeeded makes the cloud adapter current, remembers "authmode" and says so;
// any failure on the way leaves the local adapter current and shows the failure dialog. One switch
// at a time: a second while one runs is ignored. Persistent; main thread only.
class SwitchToAuthManager final : public ui::Singleton<SwitchToAuthManager> {
public:
    static constexpr ui::TemplateAttribute Template{"SwitchToAuthManager", true};
    static constexpr float CaptionSeconds = 1.0f;
    static constexpr const char* CloudServiceName = "Google Play";

    bool alreadyAsked = false;

    // Raised when an attempt ends, whatever its outcome.
    utility::Event<> OnSwitchToAuthFinished;
    // Raised when a switch has succeeded, before OnSwitchToAuthFinished: the settings dialog shows
    // its connected state on it.
    utility::Event<> OnSwitchToAuthSucceeded;

    // The offer, when the local adapter is current.
    void CheckIfConnectedToAuth();
    // The switch itself; the offer's positive answer, and the entry point of the settings
    // dialog's connect button.
    void Switch();
    bool IsSwitching() const { return switching; }

protected:
    void OnDestroyed() override;

private:
    engine::Routine CycleCaption();
    void OnStorageAdapterLoaded(IStorageAdapter& adapter, StorageAdapterRequestResult result,
                                const StoragePayload& payload);
    void OnTargetSaved(IStorageAdapter& adapter, StorageAdapterRequestResult result,
                       const StoragePayload& payload);
    void Detach();
    void Finish(bool success, const std::string& failure = {});
    void AdoptKeptRecord();

    engine::Ref<ui::WaitingPopup> waitingPopup;
    engine::Coroutine captionRoutine;
    engine::Ref<StorageAdapter> targetStorageAdapter;
    utility::HandlerToken loadToken;
    utility::HandlerToken saveToken;
    // The record on its way to the target; it lives here until the save has answered.
    std::optional<core::PersistentData> keptRecord;
    bool loadedRecordKept = false;
    bool switching = false;
};

}  // namespace VorquelEntity
