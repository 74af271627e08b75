/*
 * Carries a switch between two storage back ends through a chain of event answers. Switch picks
 * the target and loads from it, OnStorageAdapterLoaded chooses a record and saves it there, and
 * OnTargetSaved makes the target current. An answer may arrive inside the call that asked for it,
 * so each step stores its state and token before making its request. Finish is the common end for
 * success and reported failures: it closes the waiting popup, detaches the handlers and raises the
 * events.
 */
#include "framework/services/SwitchToAuthManager.h"

#include <array>

#include "core/GameManager.h"
#include "core/modes/StoryModeManager.h"
#include "core/services/Localization.h"
#include "core/startup/Preloader.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/YesNoPopup.h"

namespace VorquelEntity {

namespace {

using core::Localization;

constexpr std::array<const char*, 3> WaitingCaptions = {
    "Popup.WaitingToConnect.1", "Popup.WaitingToConnect.2", "Popup.WaitingToConnect.3"};

// Takes localisation keys, not finished text. Without a popup manager or popup it shows nothing,
// and the caller carries on.
void ShowMessage(const char* title, const char* caption, const char* button) {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::MessageBoxPopup* message = popups ? popups->ShowPopup<ui::MessageBoxPopup>() : nullptr;
    if (message == nullptr) return;
    message->SetTitleText(Localization::GetString(title));
    message->SetCaptionText(Localization::GetString(caption));
    message->SetButtonText(Localization::GetString(button));
}

}  // namespace

void SwitchToAuthManager::CheckIfConnectedToAuth() {
    StorageManager* storage = VorquelUnit::Storage();
    StorageAdapter* current = storage ? storage->Current() : nullptr;
    // A dynamic_cast of null gives null, so a missing manager, no current adapter and a different
    // adapter all end here without a question.
    if (dynamic_cast<StandaloneEncryptedStorageAdapter*>(current) == nullptr) return;
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::YesNoPopup* question = popups ? popups->ShowPopup<ui::YesNoPopup>() : nullptr;
    if (question == nullptr) return;
    question->SetTitleText(Localization::GetString("Popup.WantToConnectAuth.Title"));
    const std::string service = CloudServiceName;
    question->SetCaptionText(Localization::GetStringFormatted(Localization::CurrentLanguage(),
                                                              "Popup.WantToConnectAuth.Caption",
                                                              Localization::Arguments(service)));
    question->SetNegativeButtonText(Localization::GetString("Popup.WantToConnectAuth.Later"));
    question->SetPositiveButtonText(Localization::GetString("Popup.WantToConnectAuth.Connect"));
    question->OnPositiveResponse += [this] { Switch(); };
}

void SwitchToAuthManager::Switch() {
    // The flag stays set from here until Finish, across both the load and the save.
    if (switching) {
        engine::Log::Warning("[SwitchToAuthManager] A switch is already running; this one is ignored.");
        return;
    }
    switching = true;
    if (ui::PopupManager* popups = ui::PopupManager::Instance()) {
        waitingPopup = popups->ShowPopup<ui::WaitingPopup>();
        if (ui::WaitingPopup* waiting = waitingPopup.Get())
            waiting->SetCaptionText(Localization::GetString(WaitingCaptions[0]));
    }
    // Started before the request, since Finish may run inside Load and must find the routine to
    // stop it; started later, it would cycle on after the switch had ended.
    captionRoutine = StartCoroutine(CycleCaption());

    StorageManager* storage = VorquelUnit::Storage();
    StorageAdapter* current = storage ? storage->Current() : nullptr;
    StorageAdapter* target = nullptr;
    if (storage != nullptr) {
        // The target is the opposite back end: the Google Play adapter when the encrypted one is
        // current, and the encrypted one in every other case, including no current adapter.
        if (dynamic_cast<StandaloneEncryptedStorageAdapter*>(current) != nullptr)
            target = storage->FindAdapterOfType<GooglePlayStorageAdapter>();
        else
            target = storage->FindAdapterOfType<StandaloneEncryptedStorageAdapter>();
    }
    // Ending through Finish closes the waiting popup and clears the switching flag, although no
    // request was made.
    if (target == nullptr) {
        Finish(false, "there is no storage adapter to switch to");
        return;
    }
    targetStorageAdapter = target;
    keptRecord.reset();
    loadedRecordKept = false;
    target->OnLoad -= loadToken;
    // The += runs first and its token is then stored, all before Load, because the handler needs
    // the token to remove itself even when the answer comes at once.
    loadToken = target->OnLoad +=
        [this](IStorageAdapter& adapter, StorageAdapterRequestResult result, const StoragePayload& payload) {
            OnStorageAdapterLoaded(adapter, result, payload);
        };
    target->Load<core::PersistentData>();
}

engine::Routine SwitchToAuthManager::CycleCaption() {
    // Switch has already shown caption 0, so with three captions the order here is 1, 2, 0, 1 and
    // so on. The loop has no exit of its own; Finish stops it.
    for (std::size_t next = 1;; next = (next + 1) % WaitingCaptions.size()) {
        co_await engine::WaitForSeconds(CaptionSeconds);
        if (ui::WaitingPopup* waiting = waitingPopup.Get())
            waiting->SetCaptionText(Localization::GetString(WaitingCaptions[next]));
    }
}

void SwitchToAuthManager::OnStorageAdapterLoaded(IStorageAdapter&, StorageAdapterRequestResult result,
                                                 const StoragePayload& payload) {
    StorageAdapter* target = targetStorageAdapter.Get();
    if (target == nullptr) return;
    // The handler serves one answer only. Left in place, it would take a later load on this
    // adapter for another step of the switch.
    target->OnLoad -= loadToken;
    if (result == StorageAdapterRequestResult::Fail) {
        Finish(false, payload.Message());
        return;
    }
    core::GameManager* hub = core::GameManager::Instance();
    if (hub == nullptr) {
        Finish(false, "there is no player record to switch");
        return;
    }
    const core::PersistentData& inMemory = hub->PersistentData();
    // An empty load is not a failure: loaded stays null and the record in memory is the one saved
    // to the target.
    const core::PersistentData* loaded =
        result == StorageAdapterRequestResult::Success ? payload.Record<core::PersistentData>() : nullptr;
    // The comparison is strict, so a tie keeps the record in memory: a loaded 120 beats 100, but a
    // loaded 100 does not.
    loadedRecordKept = loaded != nullptr && loaded->WorthValue() > inMemory.WorthValue();
    // Copied because the payload lasts only as long as the event that delivers it, while a waiting
    // save may read its record later.
    keptRecord = loadedRecordKept ? *loaded : inMemory;
    // Nothing changes until the target holds the kept record: a save that fails keeps the local
    // adapter current and the record in memory as it was.
    saveToken = target->OnSave +=
        [this](IStorageAdapter& adapter, StorageAdapterRequestResult saved, const StoragePayload& answer) {
            OnTargetSaved(adapter, saved, answer);
        };
    // Saving from inside the load's answer works because StorageAdapter clears isLoadingInProgress
    // before raising OnLoad. While that flag is set, a save is refused through OnSaveFail alone,
    // and OnTargetSaved would not be called.
    target->Save(*keptRecord);
}

void SwitchToAuthManager::OnTargetSaved(IStorageAdapter&, StorageAdapterRequestResult result,
                                        const StoragePayload& payload) {
    StorageAdapter* target = targetStorageAdapter.Get();
    if (target == nullptr) return;
    target->OnSave -= saveToken;
    if (result != StorageAdapterRequestResult::Success) {
        Finish(false, payload.Message());
        return;
    }
    // Needed only when the loaded record won; otherwise memory is already the source of what was
    // saved.
    if (loadedRecordKept) AdoptKeptRecord();
    if (StorageManager* storage = VorquelUnit::Storage()) {
        // SetCurrentAdapter selects by type, so the target's run-time type is turned back into a
        // template argument.
        if (dynamic_cast<GooglePlayStorageAdapter*>(target) != nullptr)
            storage->SetCurrentAdapter<GooglePlayStorageAdapter>();
        else
            storage->SetCurrentAdapter<StandaloneEncryptedStorageAdapter>();
    }
    engine::Settings::SetInt(core::Preloader::authModeKey, 1);
    Finish(true);
}

void SwitchToAuthManager::AdoptKeptRecord() {
    core::GameManager* hub = core::GameManager::Instance();
    if (hub == nullptr || !keptRecord) return;
    hub->SetPersistentData(*keptRecord);
    // Read after the replacement, so the language, team and chapter below come from the adopted
    // record.
    const core::PersistentData& record = hub->PersistentData();
    Localization::SetCurrentLanguage(record.language);
    // The story's team and chapter were read from the record that was replaced.
    if (core::StoryModeManager* story = hub->StoryModeManager()) {
        story->InitializeTeamFromSaveData(record.currentChapterTeam);
        // Zero is a valid chapter; a negative identifier, such as -1, leaves the chapter alone.
        if (record.currentChapterIdentifier >= 0)
            story->InitializeStoryChapter(record.currentChapterIdentifier);
    }
}

// Both handlers capture this, so they must be off the target before the manager goes. A target
// that is already destroyed needs no detaching.
void SwitchToAuthManager::Detach() {
    if (StorageAdapter* target = targetStorageAdapter.Get()) {
        target->OnLoad -= loadToken;
        target->OnSave -= saveToken;
    }
}

void SwitchToAuthManager::Finish(bool success, const std::string& failure) {
    StopCoroutine(captionRoutine);
    if (ui::WaitingPopup* waiting = waitingPopup.Get()) waiting->ForceClose();
    waitingPopup.Reset();
    Detach();
    // Cleared before the dialogs and events, so IsSwitching already answers false to their
    // handlers.
    switching = false;
    if (success) {
        ShowMessage("Popup.ConnectedWithSuccess.Title", "Popup.ConnectedWithSuccess.Caption",
                    "Popup.ConnectedWithSuccess.Continue");
        OnSwitchToAuthSucceeded();
    } else {
        engine::Log::Info("Switch to authenticated fail: " + failure);
        ShowMessage("Popup.ConnectedWithFailure.Title", "Popup.ConnectedWithFailure.Caption",
                    "Popup.ConnectedWithFailure.Continue");
    }
    // Released before the last event, so a handler that starts another switch from it does not
    // lose the new record.
    keptRecord.reset();
    OnSwitchToAuthFinished();
}

// A switch still under way ends silently here: the handlers are removed, and neither a dialog nor
// a finishing event follows.
void SwitchToAuthManager::OnDestroyed() {
    Singleton::OnDestroyed();
    Detach();
}

}  // namespace VorquelEntity
