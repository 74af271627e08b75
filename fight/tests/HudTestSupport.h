/*
 * Builds a whole fight in memory so that a test can start a game, step frames and read what the
 * display shows. The scene's constructor does the wiring in order: resource root and localisation,
 * framework root, hub and managers, engine configuration, touch rig, then the fight root and one
 * frame. A test goes on with Start and Frames, and reads the pointers the scene keeps, the match
 * trace or the captured log. The display is made by a callback left in the configuration, so it is
 * reached through the fight.
 */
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
#include "fight/tests/HudLayout.h"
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
#include "platform/fightengine/tests/FightTestKit.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace hudtest {

// Records unlocks; initialised at once.
class RecordingAchievements : public VorquelEntity::AchievementsAdapter {
public:
    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void ShowOwnGUI() override {}
    // Keeps order and repeats: the same identifier unlocked twice leaves two entries, so a test
    // can tell one unlock from two.
    void UnlockAchievement(const std::string& identifier) override { unlocked.push_back(identifier); }
    // Progress is dropped, so only full unlocks reach the list.
    void UpdateAchievementProgress(const std::string&, int, int) override {}

    std::vector<std::string> unlocked;
};

// A fight-scene main menu that launches nothing: the tests start their games.
class IdleMenu : public fightengine::MainMenuScreen {};

// <repo>/content, from the test runner's environment or beside this source.
inline std::filesystem::path ContentDirectory() {
    // A variable that is set but empty counts as unset and falls through to the path beside this
    // source.
    if (const char* fromEnvironment = std::getenv("VQ_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    // Three steps up strip the file name, then tests, then fight, which leaves the repository
    // root; moving this header to another depth breaks the path.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// The display keeps the addresses of the widgets made here, so they must live as long as it uses
// them. Its fields are filled only after AddComponent has returned.
inline fight::CustomBattleGUI& BuildDisplay(engine::GameObject& host) {
    auto& display = host.AddComponent<fight::CustomBattleGUI>();
    display.player1Portrait = &Portrait(host, "Player1Portrait");
    display.player2Portrait = &Portrait(host, "Player2Portrait");
    display.player1LifeBar = &Bar(host, "Player1LifeBar");
    display.player2LifeBar = &Bar(host, "Player2LifeBar");
    display.player1SpecialBar = &Bar(host, "Player1SpecialBar");
    display.player2SpecialBar = &Bar(host, "Player2SpecialBar");
    display.mainAlert = &Alert(host, "MainAlert");
    display.player1Alert = &Alert(host, "Player1Alert");
    display.player2Alert = &Alert(host, "Player2Alert");
    display.timerText = &host.AddChild("Timer").AddComponent<engine::Text>();
    return display;
}

// The engine member owns the scene's objects; the raw pointers below only look into it and are
// good for as long as the scene lives.
class DisplayScene {
public:
    explicit DisplayScene(core::PlayMode mode = core::PlayMode::Versus) {
        // Comes before the localisation starts, so that the table is looked for under the shipped
        // resources.
        engine::Resources::SetRoot(ContentDirectory() / "data" / "resources");
        core::Localization::Initialize();

        // The callback puts the components in place while the root is being made, and sets the two
        // pointers that the lines after this call use.
        engine.Instantiate(
            [this](engine::GameObject& root) {
                root.AddComponent<VorquelEntity::VorquelUnit>();
                engine::GameObject& holder = root.AddChild("Achievements");
                achievementsManager = &holder.AddComponent<VorquelEntity::AchievementsManager>();
                achievements = &holder.AddComponent<RecordingAchievements>();
                root.AddChild("Ads").AddComponent<VorquelEntity::AdsManager>();
            },
            "VorquelUnit");
        achievementsManager->Initialize();
        achievementsManager->SetCurrentAdapter<RecordingAchievements>();

        engine::GameObject& hubObject = engine.CreateGameObject("GameManager");
        hub = &hubObject.AddComponent<core::GameManager>();
        hub->gameMode = mode;
        characters = &hubObject.AddComponent<core::CharacterManager>();
        characters->SetCharacterSet(std::make_shared<core::CharacterSet>());
        fightManager = &hubObject.AddChild("FightManager").AddComponent<core::FightManager>();
        stats = &hubObject.AddChild("BattleStatsManager").AddComponent<core::BattleStatsManager>();
        story = &hubObject.AddChild("StoryModeManager").AddComponent<core::StoryModeManager>();
        survival = &hubObject.AddChild("SurvivalModeManager").AddComponent<core::SurvivalModeManager>();

        // A reference to the engine's own configuration, so the writes below need no handing back.
        fightengine::GlobalConfig& config = Config();
        // The two fighters differ in name alone: both calls pass 800 and the scene's one moves
        // member.
        config.characters[0] = fightengine::testkit::MakeCharacter("Aren", 800.0f, moves);
        config.characters[1] = fightengine::testkit::MakeCharacter("Brisa", 800.0f, moves);
        config.stages[0].leftBoundary = -1.5f;  // both stand within reach
        config.stages[0].rightBoundary = 1.5f;
        config.roundOptions.delayBeforeFight = 0.0f;
        config.roundOptions.delayBetweenRounds = 0.0f;
        // At the step Frames uses, this second lasts about 60 frames.
        config.roundOptions.delayAfterGame = 1.0f;
        config.screens.mainMenuScreen.Use<IdleMenu>();
        // Only registered here: the display is built when the engine calls this with a host
        // object.
        config.screens.battleGUI.Use(
            [](engine::GameObject& host) -> fightengine::BattleGUI& { return BuildDisplay(host); });

        engine::GameObject& canvas = engine.CreateGameObject("Canvas");
        rig = &fightengine::TouchControlsRig::Build(canvas);
        // Both names must exist in the rig, since the control found is used at once. The adapter
        // sits on a child, the animator it tints on the control itself.
        for (const char* name : {"Button-3", "Button-4"}) {
            engine::GameObject* control = rig->FindControl(name);
            auto& adapter = control->AddChild("Tint").AddComponent<fight::TouchButtonAdapter>();
            adapter.buttonAnimator = control->GetComponent<fightengine::ButtonSpriteAnimator>();
        }
        fight = &engine.CreateGameObject("FightEngine").AddComponent<fightengine::FightRoot>();
        fight->SetTouchControls(rig);
        // Players count from 1 here, while config.characters counts from 0.
        fight->SetCPU(2, false);
        Frames(1);
    }
    // The resource root is shared by the whole process, so it is cleared for the next test. This
    // body runs before the members go, so the engine is torn down with the root already cleared.
    ~DisplayScene() { engine::Resources::SetRoot({}); }
    // A copy would hold pointers into the first scene's engine.
    DisplayScene(const DisplayScene&) = delete;
    DisplayScene& operator=(const DisplayScene&) = delete;

    fightengine::GlobalConfig& Config() { return engine.Service<fightengine::FightEngine>().config; }
    fightengine::Match& Match() { return fight->GetMatch(); }
    // Needs a battle display that BuildDisplay made, since the result of the cast is dereferenced
    // directly.
    fight::CustomBattleGUI& Display() {
        return *dynamic_cast<fight::CustomBattleGUI*>(fight->BattleDisplay());
    }
    void Start() {
        // Tracing goes on before the game starts, so the opening events are in the trace too.
        Match().EnableTrace(true);
        fight->StartGame();
    }
    // Fixed steps of a sixtieth of a second: Frames(90) is 1.5 s of game time.
    void Frames(int count) { engine.RunFrames(count, 1.0f / 60.0f); }
    // The advertisement manager's interstitial requests, by the lines it logs for each.
    int InterstitialRequests() const {
        // The phrases must match the logged text letter for letter, odd spelling included; a
        // changed message would just lower the count.
        return log.CountContaining("There nos initialized interstitial") +
               log.CountContaining("Interstitial loaded an prepared to show") +
               log.CountContaining("Interstitial not loaded, we request interstitial");
    }
    // The space in front makes the match start at a word: "Hit" finds "5 Hit" but not "5 BigHit",
    // nor a line that begins with it. Lines keep their trace order.
    std::vector<std::string> TraceOf(const std::string& what) const {
        std::vector<std::string> lines;
        for (const std::string& line : fight->GetMatch().Trace())
            if (line.find(" " + what) != std::string::npos) lines.push_back(line);
        return lines;
    }

    // Declared first, so it is built before the engine and destroyed after it, and can catch lines
    // logged while the engine starts and shuts down.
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
