#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/model/PersistentData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "ui/Singleton.h"
#include "utility/DateTime.h"
#include "utility/EnumName.h"
#include "utility/Event.h"

namespace core {

class BattleStatsManager;
class FightManager;
class StoryModeManager;
class SurvivalModeManager;
class TimeManager;
class TimeManagerResult;
class CharacterManager;
class StageManager;
class DynamicAssetManager;
class GameHost;
class GameClient;

// Play mode of the next or current fight.
enum class PlayMode { Survival = 0, Versus = 1, Online = 2, Story = 3, Practice = 4 };
BOOST_DESCRIBE_ENUM(PlayMode, Survival, Versus, Online, Story, Practice)

// The screen the main menu opens on when it is next loaded.
enum class GameScreen {
    Splash = 0,
    Main = 1,
    CharacterSelection = 2,
    TeamSelection = 3,
    StoryChapterSelection = 4,
    StoryProgress = 5,
};

// The persistent hub: the one player record of the run, the play mode, the menu's return
// address, the game's managers (child components of the "GameManager" template) and the
// chronometer that recharges energy and saves the record every 30 s.
class GameManager final : public ui::Singleton<GameManager> {
public:
    static constexpr ui::TemplateAttribute Template{"GameManager", true};

    // The hub saves through the framework's current storage adapter, which sits above the core:
    // the framework's composition installs the saver. Without one the timed save only logs.
    using RecordSaver = std::function<void(const core::PersistentData&)>;
    static void SetRecordSaver(RecordSaver saver);
    static void SaveRecord(const core::PersistentData& record);

    // The hub a child component belongs to: the one above it when there is one (a hub of a
    // test, or a copy of the template), otherwise the game's one hub; nullptr when there is none.
    static GameManager* Of(const engine::Component& child);

    // Counted up by the end-of-fight dialogs.
    static inline int adCounter = 0;

    // The record of the run; a default record is made on first read.
    core::PersistentData& PersistentData();
    // Replaces the record whole (the start-up load, the switch to the cloud, the developer reset).
    void SetPersistentData(core::PersistentData record);
    bool HasPersistentData() const { return persistentData != nullptr; }

    core::TimeManager* TimeManager();
    core::CharacterManager* CharacterManager();
    core::StageManager* StageManager();
    core::DynamicAssetManager* DynamicAssetManager();
    core::FightManager* FightManager();
    core::BattleStatsManager* BattleStatsManager();
    core::StoryModeManager* StoryModeManager();
    core::SurvivalModeManager* SurvivalModeManager();
    // The LAN host and client; which of the two runs is decided by isNetworkHost.
    core::GameHost* GameHost();
    core::GameClient* GameClient();

    // Starts the one-second chronometer; the start-up sequence calls it once.
    void StartTimeTracking();

    // Deletes every persistent setting; the player record is not touched.
    void DeleteData();
    void ExitApplication();

    // At the end of this frame, the whole screen as a 24-bit PNG in the user's pictures folder
    // (see ScreenshotDirectory), named by ScreenshotFileName. Nothing in the game calls it.
    void TakeScreenshot();
    // "Screenshot 1920x1080 20260314-093005.png" for a 1920 x 1080 screen at that local time.
    static std::string ScreenshotFileName(int width, int height, const utility::DateTime& localTime);
    // The XDG pictures folder when it exists, else the data directory.
    static std::filesystem::path ScreenshotDirectory();

    // The screen as the screen watch last saw it; the watch is never started, so nothing updates
    // them and nothing listens to the two events.
    float currentAspectRatio = 0;
    engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::Unknown;
    utility::Event<float> OnScreenAspectRatioChanged;
    utility::Event<engine::ScreenOrientation> OnScreenOrientationChanged;

    GameScreen mainMenuInitialScreen = GameScreen::Splash;
    PlayMode gameMode = PlayMode::Survival;
    bool isNetworkHost = false;

protected:
    void OnDestroyed() override;

private:
    // The first component of type T on the hub's object or its active children, cached.
    template <class T>
    T* Find(engine::Ref<T>& cache) {
        if (T* cached = cache.Get()) return cached;
        cache = gameObject().GetComponentInChildren<T>();
        return cache.Get();
    }
    engine::Routine Chronometer();
    void SaveWithTime(const TimeManagerResult& result);
    engine::Routine Screenshot();
    // The screen watch: every second, a change of aspect ratio or orientation is stored and raised.
    engine::Routine CheckForScreenChanges();
    // The suites reach the watch, which the game never starts.
    friend struct GameManagerScreenWatch;

    std::unique_ptr<core::PersistentData> persistentData;
    engine::Ref<core::TimeManager> timeManager;
    engine::Ref<core::CharacterManager> characterManager;
    engine::Ref<core::StageManager> stageManager;
    engine::Ref<core::DynamicAssetManager> dynamicAssetManager;
    engine::Ref<core::FightManager> fightManager;
    engine::Ref<core::BattleStatsManager> battleStatsManager;
    engine::Ref<core::StoryModeManager> storyModeManager;
    engine::Ref<core::SurvivalModeManager> survivalModeManager;
    engine::Ref<core::GameHost> gameHost;
    engine::Ref<core::GameClient> gameClient;
    bool timeTracking = false;
};

// A value no mode has reads as survival, the mode's default.
inline const char* PlayModeName(PlayMode mode) {
    return utility::EnumName(mode, "Survival");
}

}  // namespace core
