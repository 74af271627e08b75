/*
 * Assembles a complete fight scene in one constructor: resources and localisation, the framework
 * root, the game's hub, the fight configuration, the touch controls, and last the fight itself.
 * The configuration is finished before the FightRoot is added. The display is not built directly
 * but through a builder left in the configuration. The pointers the scene stores are what the
 * suites use to reach the parts.
 */
#include "testsupport/fight/HudTestSupport.h"

namespace hudtest {

// <repo>/content, from the test runner's environment or beside this source.
std::filesystem::path ContentDirectory() {
    // An empty variable counts as unset and falls through to the path beside this source.
    if (const char* fromEnvironment = std::getenv("VQ_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// The display component comes first and its fields are filled afterwards, each widget being a
// child of the same host.
fight::CustomBattleGUI& BuildDisplay(engine::GameObject& host) {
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

DisplayScene::DisplayScene(core::PlayMode mode) {
    // This root is set through a static call and outlasts the scene unless undone, so the
    // destructor resets it to an empty path.
    engine::Resources::SetRoot(ContentDirectory() / "data" / "resources");
    core::Localization::Initialize();

    engine.Instantiate(
        [this](engine::GameObject& root) {
            // This builder has to run before Instantiate returns, because the achievements manager
            // pointer it stores is dereferenced straight after.
            root.AddComponent<VorquelEntity::VorquelUnit>();
            engine::GameObject& holder = root.AddChild("Achievements");
            achievementsManager = &holder.AddComponent<VorquelEntity::AchievementsManager>();
            achievements = &holder.AddComponent<RecordingAchievements>();
            root.AddChild("Ads").AddComponent<VorquelEntity::AdsManager>();
        },
        "VorquelUnit");
    achievementsManager->Initialize();
    // Selects the recording adapter added above, whose list of unlocked identifiers the suites can
    // then read.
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

    fightengine::GlobalConfig& config = Config();
    config.characters[0] = fightengine::testkit::MakeCharacter("Aren", 800.0f, moves);
    config.characters[1] = fightengine::testkit::MakeCharacter("Brisa", 800.0f, moves);
    config.stages[0].leftBoundary = -1.5f;  // both stand within reach
    config.stages[0].rightBoundary = 1.5f;
    config.roundOptions.delayBeforeFight = 0.0f;
    config.roundOptions.delayBetweenRounds = 0.0f;
    // The other two delays are zero, but this one leaves a second after the game, which is 60
    // frames at the 1/60 s step that Frames uses.
    config.roundOptions.delayAfterGame = 1.0f;
    config.screens.mainMenuScreen.Use<IdleMenu>();
    // Display() casts the fight's battle display to CustomBattleGUI and dereferences the result,
    // so the builder must go on returning that type.
    config.screens.battleGUI.Use(
        [](engine::GameObject& host) -> fightengine::BattleGUI& { return BuildDisplay(host); });

    engine::GameObject& canvas = engine.CreateGameObject("Canvas");
    rig = &fightengine::TouchControlsRig::Build(canvas);
    // Both names must exist in the rig, since the control found is used at once.
    for (const char* name : {"Button-3", "Button-4"}) {
        engine::GameObject* control = rig->FindControl(name);
        auto& adapter = control->AddChild("Tint").AddComponent<fight::TouchButtonAdapter>();
        adapter.buttonAnimator = control->GetComponent<fightengine::ButtonSpriteAnimator>();
    }
    fight = &engine.CreateGameObject("FightEngine").AddComponent<fightengine::FightRoot>();
    fight->SetTouchControls(rig);
    fight->SetCPU(2, false);
    // One frame runs before a test gets the scene, so the new objects have already been stepped
    // once.
    Frames(1);
}

}  // namespace hudtest
