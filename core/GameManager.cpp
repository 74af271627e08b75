/*
 * Keeps the run's player record, finds the managers on demand and runs the timed work as
 * coroutines. The Chronometer wakes once a second, ticks energy and periodically asks the
 * TimeManager for the time. The answer arrives in SaveWithTime, which stamps the record and passes
 * it through SaveRecord to the installed saver. The saver is static, shared by every hub, and has
 * to be set before the first save for anything to be stored.
 */
#include "core/GameManager.h"

#include <cstdio>

#include "core/catalog/CharacterManager.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/StageManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/fight/FightManager.h"
#include "core/lan/GameClient.h"
#include "core/lan/GameHost.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/TimeManager.h"
#include "core/services/TimeManagerResult.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "utility/DateTimeExtensions.h"

namespace core {

namespace {
// Empty until SetRecordSaver is called; SaveRecord tests for that, because calling an empty
// std::function throws.
GameManager::RecordSaver& Saver() {
    static GameManager::RecordSaver saver;
    return saver;
}
}  // namespace

// Replaces any earlier saver; passing an empty function takes the saver out again.
void GameManager::SetRecordSaver(RecordSaver saver) {
    Saver() = std::move(saver);
}

void GameManager::SaveRecord(const core::PersistentData& record) {
    if (Saver()) {
        Saver()(record);
    } else {
        engine::Log::Warning("The player record cannot be saved: no storage is in place.");
    }
}

// The search upwards comes first so that a manager under a second hub works with that hub's record
// and not with the single instance's.
GameManager* GameManager::Of(const engine::Component& child) {
    if (GameManager* above = child.gameObject().GetComponentInParent<GameManager>()) return above;
    return Instance();
}

core::PersistentData& GameManager::PersistentData() {
    // Reading creates the record, so HasPersistentData turns true after any call of this, not only
    // after a load.
    if (!persistentData) persistentData = std::make_unique<core::PersistentData>();
    return *persistentData;
}

void GameManager::SetPersistentData(core::PersistentData record) {
    // Assigned in place: a save that is waiting its turn refers to the live record.
    if (persistentData) {
        *persistentData = std::move(record);
    } else {
        persistentData = std::make_unique<core::PersistentData>(std::move(record));
    }
}

// Like the getters below, this returns nullptr when the hub has no such component. A miss is not
// remembered: the next call searches again, as it does once a cached component is gone.
core::TimeManager* GameManager::TimeManager() {
    return Find(timeManager);
}

core::CharacterManager* GameManager::CharacterManager() {
    return Find(characterManager);
}

core::StageManager* GameManager::StageManager() {
    return Find(stageManager);
}

core::DynamicAssetManager* GameManager::DynamicAssetManager() {
    return Find(dynamicAssetManager);
}

core::FightManager* GameManager::FightManager() {
    return Find(fightManager);
}

core::GameHost* GameManager::GameHost() {
    return Find(gameHost);
}

core::GameClient* GameManager::GameClient() {
    return Find(gameClient);
}

core::BattleStatsManager* GameManager::BattleStatsManager() {
    return Find(battleStatsManager);
}

core::StoryModeManager* GameManager::StoryModeManager() {
    return Find(storyModeManager);
}

core::SurvivalModeManager* GameManager::SurvivalModeManager() {
    return Find(survivalModeManager);
}

void GameManager::StartTimeTracking() {
    if (timeTracking) return;  // one chronometer per run
    // The flag takes the truth of the returned handle, so a start that yields no running coroutine
    // can be tried again.
    timeTracking = StartCoroutine(Chronometer()).operator bool();
}

engine::Routine GameManager::Chronometer() {
    // Counted down before the test, so it reaches 0 on the 30th tick: the saves are requested at
    // about 30 s, 60 s and so on.
    int secondsToSave = 30;
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        core::PersistentData& record = PersistentData();
        // At 9 the tick still runs; from 10 up, energy no longer recharges here.
        if (record.currentEnergy <= 9) record.EnergyTick();
        if (--secondsToSave <= 0) {
            // Reset before the manager is looked up, so a missing TimeManager is logged once per
            // 30 ticks and not every second.
            secondsToSave = 30;
            if (core::TimeManager* time = TimeManager()) {
                // The answer may come after the hub is destroyed. The Ref then yields null and the
                // save is dropped, where a captured `this` would dangle.
                engine::Ref<GameManager> self(this);
                time->RequestTimeWithCallback([self](TimeManagerResult result) {
                    if (GameManager* hub = self.Get()) hub->SaveWithTime(result);
                });
            } else {
                engine::Log::Error("The hub has no TimeManager: the timed save is skipped.");
            }
        }
    }
}

void GameManager::SaveWithTime(const TimeManagerResult& result) {
    core::PersistentData& record = PersistentData();
    // Stamped before the save, so the stored record carries the time it was saved at.
    record.timestampLast = utility::DateTimeExtensions::ToUnixMillisecs(result.AsDateTime());
    SaveRecord(record);
}

void GameManager::DeleteData() {
    engine::Settings::DeleteAll();
}

void GameManager::ExitApplication() {
    engine::Application::Quit();
}

void GameManager::TakeScreenshot() {
    StartCoroutine(Screenshot());
}

std::string GameManager::ScreenshotFileName(int width, int height, const utility::DateTime& localTime) {
    char stamp[32];
    // Fixed-width, zero-padded fields give 15 characters for a four-digit year, such as
    // "20260314-093005", and let names of one screen size sort by time.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", localTime.Year(), localTime.Month(),
                  localTime.Day(), localTime.Hour(), localTime.Minute(), localTime.Second());
    return "Screenshot " + std::to_string(width) + "x" + std::to_string(height) + " " + stamp + ".png";
}

std::filesystem::path GameManager::ScreenshotDirectory() {
    std::filesystem::path pictures = engine::Screen::picturesDirectory();
    std::error_code code;
    // With an error code, is_directory reports a failure as false instead of throwing, so an
    // unreadable folder also falls back to the data directory.
    if (!pictures.empty() && std::filesystem::is_directory(pictures, code)) return pictures;
    return engine::Application::persistentDataPath();
}

engine::Routine GameManager::Screenshot() {
    // Waits until the frame has been drawn, so that the capture shows it complete.
    co_await engine::WaitForEndOfFrame();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const std::filesystem::path file =
        ScreenshotDirectory() / ScreenshotFileName(width, height, engine().Clock().LocalNow());
    engine::ScreenCapture* capture = engine::Screen::Capture();
    if (!capture) {
        engine::Log::Error("The screenshot cannot be taken: nothing draws the screen");
        co_return;
    }
    if (const utility::Status saved = capture->SavePng(file); !saved)
        engine::Log::Error("The screenshot was not saved: " + saved.Error());
    else
        engine::Log::Info("Screenshot saved: " + file.string());
}

engine::Routine GameManager::CheckForScreenChanges() {
    const auto aspect = [] {
        // Both sides are cast because integer division would give 1 for 1920 x 1080 instead of
        // about 1.78.
        return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    };
    // The starting values are stored without raising the events, so only a later change is
    // reported.
    currentAspectRatio = aspect();
    currentOrientation = engine::Screen::orientation();
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        const float ratio = aspect();
        const engine::ScreenOrientation orientation = engine::Screen::orientation();
        // An exact comparison works because the same size gives the same quotient. Going from 1920
        // x 1080 to 1280 x 720 keeps the ratio and raises nothing; a change of either value raises
        // both events.
        if (ratio != currentAspectRatio || orientation != currentOrientation) {
            // Both fields are stored before either event is raised, so a listener that reads them
            // sees the new screen.
            currentAspectRatio = ratio;
            currentOrientation = orientation;
            OnScreenAspectRatioChanged(ratio);
            OnScreenOrientationChanged(orientation);
        }
    }
}

void GameManager::OnDestroyed() {
    Singleton<GameManager>::OnDestroyed();
}

}  // namespace core
