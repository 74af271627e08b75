#pragma once

// A fight scene for the battle display suites: the game's hub with its fight and mode managers,
// the framework root with an achievements adapter that records unlocks, the touch controls with
// the special buttons' tint adapters, and the fight engine's fight with the game's display in its
// slot, laid out with every widget the display drives. The localisation table is the shipped one.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/CharacterSet.h"
#include "core/fight/BattleStatsManager.h"
#include "core/fight/FightManager.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/Localization.h"
#include "fight/hud/CharacterPortrait.h"
#include "fight/hud/CustomBattleGUI.h"
#include "fight/hud/GameplayAlert.h"
#include "fight/hud/GameplayBar.h"
#include "fight/hud/TouchButtonAdapter.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/AchievementsAdapter.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/VorquelUnit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fight/HudLayout.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace hudtest {

// Records unlocks; initialised at once.
class RecordingAchievements : public VorquelEntity::AchievementsAdapter {
public:
    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void ShowOwnGUI() override {}
    void UnlockAchievement(const std::string& identifier) override { unlocked.push_back(identifier); }
    void UpdateAchievementProgress(const std::string&, int, int) override {}

    std::vector<std::string> unlocked;
};

// A fight-scene main menu that launches nothing: the tests start their games.
class IdleMenu : public fightengine::MainMenuScreen {};

// <repo>/content, from the test runner's environment or beside this source.
std::filesystem::path ContentDirectory();

// The game's display with every widget it drives, on `host`.
fight::CustomBattleGUI& BuildDisplay(engine::GameObject& host);

class DisplayScene {
public:
    explicit DisplayScene(core::PlayMode mode = core::PlayMode::Versus);
    ~DisplayScene() { engine::Resources::SetRoot({}); }
    DisplayScene(const DisplayScene&) = delete;
    DisplayScene& operator=(const DisplayScene&) = delete;

    fightengine::GlobalConfig& Config() { return engine.Service<fightengine::FightEngine>().config; }
    fightengine::Match& Match() { return fight->GetMatch(); }
    fight::CustomBattleGUI& Display() {
        return *dynamic_cast<fight::CustomBattleGUI*>(fight->BattleDisplay());
    }
    void Start() {
        Match().EnableTrace(true);
        fight->StartGame();
    }
    void Frames(int count) { engine.RunFrames(count, 1.0f / 60.0f); }
    // The advertisement manager's interstitial requests, by the lines it logs for each.
    int InterstitialRequests() const {
        return log.CountContaining("There nos initialized interstitial") +
               log.CountContaining("Interstitial loaded an prepared to show") +
               log.CountContaining("Interstitial not loaded, we request interstitial");
    }
    std::vector<std::string> TraceOf(const std::string& what) const {
        std::vector<std::string> lines;
        for (const std::string& line : fight->GetMatch().Trace())
            if (line.find(" " + what) != std::string::npos) lines.push_back(line);
        return lines;
    }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    fightengine::testkit::Moves moves;
    VorquelEntity::AchievementsManager* achievementsManager = nullptr;
    RecordingAchievements* achievements = nullptr;
    core::GameManager* hub = nullptr;
    core::CharacterManager* characters = nullptr;
    core::FightManager* fightManager = nullptr;
    core::BattleStatsManager* stats = nullptr;
    core::StoryModeManager* story = nullptr;
    core::SurvivalModeManager* survival = nullptr;
    fightengine::TouchControlsRig* rig = nullptr;
    fightengine::FightRoot* fight = nullptr;
};

}  // namespace hudtest
