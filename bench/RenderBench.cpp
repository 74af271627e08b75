#include <benchmark/benchmark.h>

#include <memory>

#include "content/Scenes.h"
#include "content/fight/BattleDisplay.h"
#include "content/menu/MenuContent.h"
#include "content/ui/UiBuilders.h"
#include "core/GameManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/services/Localization.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Match.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "platform/window/FrameDrawer.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"

// Frames drawn by SDL's software renderer at 1280 x 720, as a window without a graphics card
// (or Xvfb) draws them: the shipped home screen with its top bar, a home-like menu screen with a
// background and a hero, a fight with its battle display, and a fight through the whole loop (the
// engine's frame and the drawing).

namespace {

using namespace fightengine;
constexpr int Width = 1280;
constexpr int Height = 720;

engine::GameObject& MakeCanvas(engine::Engine& engine) {
    engine::GameObject& canvas = engine.CreateGameObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

// A menu screen of the home's kind: a background, a top bar of three counters, a title, a hero's
// portrait and six framed buttons with their labels.
void BuildHomeLikeScreen(engine::Engine& engine) {
    engine::GameObject& canvas = MakeCanvas(engine);
    engine::GameObject& background = canvas.AddChild("Background");
    content::Stretch(background);
    background.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/HomeBackground"));
    engine::GameObject& bar = canvas.AddChild("TopBar");
    content::Place(bar, {0, 480}, {1920, 120});
    bar.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.5f});
    const char* counters[] = {"Gems", "Energy", "Capsules"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& icon = bar.AddChild(counters[i]);
        content::Place(icon, {-700.0f + 500.0f * static_cast<float>(i), 0}, {90, 90});
        icon.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named(std::string("UI/") + counters[i]));
        content::AddLabel(bar, "Count", {-560.0f + 500.0f * static_cast<float>(i), 0}, {200, 90},
                          "<size=75%>x</size>50", 48);
    }
    content::AddLabel(canvas, "Title", {0, 300}, {1200, 140}, "Fendrel", 96);
    engine::GameObject& hero = canvas.AddChild("Hero");
    content::Place(hero, {-500, -100}, {500, 600});
    hero.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("Heroes/Ashvel"));
    const char* buttons[] = {"Story", "Survival", "Versus", "Practice", "Shop", "Roster"};
    for (int i = 0; i < 6; ++i) {
        engine::Text* label = nullptr;
        content::AddButton(
            canvas, buttons[i],
            {350.0f + 360.0f * static_cast<float>(i % 2), 150.0f - 150.0f * static_cast<float>(i / 2)},
            buttons[i], &label);
    }
}

const testkit::Moves& HeroMoves() {
    static const testkit::Moves moves;
    return moves;
}

// A fight scene with the game's battle display and touch controls, two computer players fighting.
class FightScene {
public:
    FightScene() {
        GlobalConfig& config = engine.Service<FightEngine>().config;
        config.characters[0] = testkit::MakeCharacter("Aren", 800.0f, HeroMoves());
        config.characters[1] = testkit::MakeCharacter("Brisa", 800.0f, HeroMoves());
        config.roundOptions.roundTime = 0;  // no time limit, so the loop never runs out of fight
        engine::GameObject& canvas = MakeCanvas(engine);
        TouchControlsRig& controls = TouchControlsRig::Build(canvas);
        engine::GameObject& hub = engine.CreateGameObject("GameManager");
        hub.AddComponent<core::GameManager>().gameMode = core::PlayMode::Versus;
        hub.AddChild("BattleStatsManager").AddComponent<core::BattleStatsManager>();
        config.screens.battleGUI.Use(content::BuildBattleDisplay);
        content::AddSpecialButtonTints(controls);
        fight = &engine.CreateGameObject("FightEngine").AddComponent<FightRoot>();
        fight->SetTouchControls(&controls);
        fight->SetCPU(1, true);
        fight->SetCPU(2, true);
        engine.Step(Match::StepSeconds);
        fight->StartGame();
        engine.RunFrames(120, Match::StepSeconds);
    }
    // Keeps a fight going: a decided game starts again.
    void Step() {
        if (fight->GetMatch().IsDecided()) fight->StartGame();
        engine.Step(Match::StepSeconds);
    }

    testsupport::TestEngine engine;
    FightRoot* fight = nullptr;
};

// The "MainMenu" scene of the content, tapped from its splash to the home screen.
void BM_HomeScreenFrame(benchmark::State& state) {
    testsupport::TestEngine engine;
    content::RegisterAll();
    engine.application().internetReachability = engine::NetworkReachability::NotReachable;
    engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
        utility::DateTime{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc}));
    core::Localization::Initialize();
    core::Localization::SetCurrentLanguage("en");
    core::GameManager::Instance();
    engine.LoadScene(content::MainMenuSceneName);
    engine.RunFor(0.2, 1.0f / 60);
    if (!engine::UiDriver(engine).PointerUp("Canvas/SplashScreen/TouchArea")) {
        state.SkipWithError("the splash did not take the tap");
        return;
    }
    engine.RunFor(1.0, 1.0f / 60);
    window::OffscreenFrame frame(Width, Height);
    frame.Render(engine);
    for (auto _ : state) frame.Render(engine);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMillisecond);

void BM_HomeLikeScreenFrame(benchmark::State& state) {
    testsupport::TestEngine engine;
    BuildHomeLikeScreen(engine);
    engine.Step(1.0f / 60);
    window::OffscreenFrame frame(Width, Height);
    frame.Render(engine);  // pictures and words are made on the first frame
    for (auto _ : state) frame.Render(engine);
}
BENCHMARK(BM_HomeLikeScreenFrame)->Unit(benchmark::kMillisecond);

void BM_FightFrame(benchmark::State& state) {
    FightScene scene;
    window::OffscreenFrame frame(Width, Height);
    frame.Render(scene.engine);
    for (auto _ : state) frame.Render(scene.engine);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond);

// The engine's frame and the drawing of it, as the windowed loop runs them (without the wait for
// the next frame's time): its rate is the fight's frames per second.
void BM_FightThroughTheWholeLoop(benchmark::State& state) {
    FightScene scene;
    window::OffscreenFrame frame(Width, Height);
    for (auto _ : state) {
        scene.Step();
        frame.Render(scene.engine);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FightThroughTheWholeLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
