/*
 * Carries out the developer panel's actions on the player record held by the game manager. Most
 * actions follow one path: fetch the record, change it in place, save it and, where the top bar is
 * concerned, redraw that bar. Without a game manager there is no record, and the changes are
 * skipped. The wipe is the exception in its order of steps, because it waits for the storage's
 * answer before it loads the start-up scene.
 */
#include "interface/devtools/CheatController.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/model/PersistentCharacterData.h"
#include "core/services/Localization.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/CanvasGroupExtensions.h"
#include "ui/ScreenManager.h"
#include "utility/IListExtensions.h"
#include "utility/StringExtensions.h"

namespace interface {

namespace {

// Gives null when there is no game manager, so callers must test the result before they use it.
// The pointer refers to the manager's own record, so changes through it are made in place.
core::PersistentData* Record() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub ? &hub->PersistentData() : nullptr;
}

}  // namespace

// A missing panel and a tagged object without this component end the same way: a warning and
// false.
bool CheatController::ShowPanel() {
    engine::GameObject* panel = engine::Engine::Current().FindWithTag(PanelTag);
    CheatController* controller = panel ? panel->GetComponent<CheatController>() : nullptr;
    if (!controller) {
        engine::Log::Warning(std::string("[CheatController] No panel tagged ") + PanelTag +
                             " in this scene.");
        return false;
    }
    controller->Show();
    return true;
}

void CheatController::Awake() {
    // Show and Hide work through this reference and do nothing when it is empty.
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!canvasGroup)
        engine::Log::Error("[CheatController] The panel has no canvas group; it cannot be shown.");
}

void CheatController::SaveRecord() {
    if (const core::PersistentData* record = Record()) core::GameManager::SaveRecord(*record);
}

// Also runs when there was no record to change: the save is then skipped, but a bar that exists is
// still redrawn.
void CheatController::SaveAndRedrawTopBar() {
    SaveRecord();
    // Looked up, not made: outside the menu there is no navigator and no bar to redraw.
    if (const ui::ScreenManager* navigator = engine().FindObjectOfType<ui::ScreenManager>())
        if (UpperBarDecoration* bar = navigator->GetDecorationOfType<UpperBarDecoration>()) bar->UpdateUI();
}

void CheatController::UnlockAllCharacters() {
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = hub ? hub->CharacterManager() : nullptr;
    if (!catalogue) return;
    core::PersistentData& record = hub->PersistentData();
    // Goes through the whole catalogue without asking which heroes are already unlocked, and saves
    // once after the loop rather than once per hero.
    for (const std::int32_t identifier : catalogue->GetAllIdentifiers())
        record.UnlockCharacter(identifier, 0);
    SaveRecord();
}

void CheatController::UnlockAllStoryChapters() {
    core::PersistentData* record = Record();
    if (!record) return;
    // Chapters are numbered from 1, so the bound is inclusive: 1 to 6 with the present
    // ChapterCount.
    for (int chapter = 1; chapter <= ChapterCount; ++chapter) record->ReportChapterCompletion(chapter, 1);
    SaveRecord();
}

// Filters the catalogue down to the unlocked heroes and draws one of them. A hero already at
// MaximumLevel can be drawn too, so a call may change nothing.
void CheatController::MaximizeLevelOfACharacter() {
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = hub ? hub->CharacterManager() : nullptr;
    if (!catalogue) return;
    core::PersistentData& record = hub->PersistentData();
    const std::vector<std::int32_t> unlocked = utility::IListExtensions::Select(
        catalogue->GetAllIdentifiers(),
        [&](std::int32_t identifier) { return record.IsCharacterUnlocked(identifier); });
    // Without an unlocked hero there is nobody to raise (a draw would name hero 0, who has no entry).
    if (unlocked.empty()) return;
    core::PersistentCharacterData* hero =
        record.GetCharacterData(utility::IListExtensions::RandomItem(unlocked));
    if (!hero) return;
    hero->level = MaximumLevel;
    SaveRecord();
}

void CheatController::RestoreEnergy() {
    // Sets the energy instead of adding to it: 3 and 50 both become 10.
    if (core::PersistentData* record = Record()) record->currentEnergy = RestoredEnergy;
    SaveAndRedrawTopBar();
}

void CheatController::ZeroEnergy() {
    if (core::PersistentData* record = Record()) record->currentEnergy = 0;
    SaveAndRedrawTopBar();
}

void CheatController::ObtainGems() {
    if (core::PersistentData* record = Record()) record->AddGems(GemsGiven);
    SaveAndRedrawTopBar();
}

void CheatController::RemoveGems() {
    if (core::PersistentData* record = Record()) record->gems = 0;
    SaveAndRedrawTopBar();
}

void CheatController::ObtainCapsules() {
    if (core::PersistentData* record = Record()) {
        // Both kinds grow by the same amount on each call, so two calls add 10 to each.
        record->lifeCapsules += CapsulesGiven;
        record->plutoniumCapsules += CapsulesGiven;
    }
    SaveAndRedrawTopBar();
}

void CheatController::RemoveCapsules() {
    if (core::PersistentData* record = Record()) {
        record->lifeCapsules = 0;
        record->plutoniumCapsules = 0;
    }
    SaveAndRedrawTopBar();
}

void CheatController::SwitchLanguage() {
    // Only English leads to Spanish, whatever its letter case; every other language leads to
    // English. "EN" gives "es", while "es" and "fr" both give "en".
    const std::string next =
        utility::StringExtensions::EqualsIgnoreCase(core::Localization::CurrentLanguage(), "en") ? "es"
                                                                                                 : "en";
    core::Localization::SetCurrentLanguage(next);
    // The record carries the language into the next run: it follows the texts.
    if (core::PersistentData* record = Record()) {
        record->language = next;
        SaveRecord();
    }
}

void CheatController::CompleteCurrentTraining() {
    core::PersistentData* record = Record();
    if (!record) return;
    // Takes off a fixed 240 minutes through the record's own method, then saves the result.
    record->DecreaseTrainingTime(TrainingMinutes);
    SaveRecord();
}

// Swaps in a fresh record, then restarts either at once or when the save answers. While a restart
// is pending, further calls return before touching the record.
void CheatController::DeleteAllData() {
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub || restartPending) return;
    hub->SetPersistentData(core::PersistentData());
    VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
    const VorquelEntity::PlayerRecordStorage* recordStorage = VorquelEntity::PlayerRecordStorage::Find();
    // The order of the tests matters: recordStorage is only asked once it is known to exist.
    if (!storage || !recordStorage || !recordStorage->MaySaveNow()) {
        // No save can answer: start-up would read nothing newer anyway.
        engine::Log::Warning(
            "[CheatController] The fresh record cannot reach the storage now; restarting without it.");
        SaveRecord();
        Restart();
        return;
    }
    // Set before the save is requested, so a second call cannot subscribe again while the first is
    // waiting.
    restartPending = true;
    // The answer may come after this component is gone, so the handler holds a Ref and looks the
    // controller up again instead of capturing this.
    engine::Ref<CheatController> self(this);
    saveAnswer = storage->OnSave.Subscribe([self](VorquelEntity::IStorageAdapter&,
                                                  VorquelEntity::StorageAdapterRequestResult result,
                                                  const VorquelEntity::StoragePayload&) {
        CheatController* controller = self.Get();
        if (!controller) return;
        // A failed save is only logged; the restart follows in both cases, so the wipe does not
        // stay pending.
        if (result != VorquelEntity::StorageAdapterRequestResult::Success)
            engine::Log::Error("[CheatController] The fresh record could not be saved; restarting anyway.");
        // Disconnected before the restart, so a later save cannot load the start-up scene again.
        controller->saveAnswer.Disconnect();
        controller->Restart();
    });
    // Comes after the subscription, so that even an answer given during this call is heard.
    SaveRecord();
}

void CheatController::Restart() {
    // Cleared first, so the controller accepts a new wipe if it outlives the scene change.
    restartPending = false;
    engine().LoadScene(StartupScene);
}

void CheatController::ShowOfferWall() {}

// Does nothing when there is no ads manager.
void CheatController::ShowVideo() {
    if (VorquelEntity::AdsManager* ads = VorquelEntity::VorquelUnit::Ads())
        ads->ShowRewardedVideo(TestVideoPlacement);
}

void CheatController::Show() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) ui::CanvasGroupExtensions::ShowAndActivate(*group);
}

void CheatController::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) ui::CanvasGroupExtensions::HideAndDeactivate(*group);
}

}  // namespace interface
