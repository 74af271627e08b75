#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocationCounter.h"
#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/TestEngine.h"
#include "ui/ScreenManager.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The game's content on a fresh engine, offline, with the hub made and the texts loaded, as the
// menu finds them after start-up.
class MenuEngine {
public:
    MenuEngine() {
        engine::Log::SetEchoToStderr(false);
        engine.application().internetReachability = engine::NetworkReachability::NotReachable;
        content::RegisterAll();
        core::Localization::Initialize();
        core::GameManager::Instance();
    }
    void Load() {
        engine.LoadScene(content::MainMenuSceneName);
        engine.Step(Frame);
    }
    testsupport::TestEngine engine;
};

// Loading "MainMenu": every screen, the top bar, the back button and the first screen's tiles
// made, the scene before it unloaded.
void BM_LoadMainMenu(benchmark::State& state) {
    MenuEngine menu;
    menu.Load();
    for (auto _ : state) menu.Load();
    state.counters["screens"] = static_cast<double>(
        ui::ScreenManager::Instance() ? ui::ScreenManager::Instance()->screens.size() : 0);
}
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMicrosecond);

// A frame of the menu resting on a screen (0 splash, 1 home, 9 gym with its countdown), once the
// switch is over: the target is under 100 us and no allocation.
void BM_SteadyMenuFrame(benchmark::State& state) {
    MenuEngine menu;
    // The gym counts a training down every frame.
    core::GameManager::Instance()->PersistentData().StartTraining(1, engine::UtcNow());
    menu.Load();
    menu.engine.RunFor(1.0, Frame);
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    if (state.range(0) != 0 && screens) screens->SwitchToScreen(static_cast<int>(state.range(0)));
    menu.engine.RunFor(5.0, Frame);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        menu.engine.Step(Frame);
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["screen"] = static_cast<double>(screens ? screens->CurrentScreenIndex() : -1);
}
BENCHMARK(BM_SteadyMenuFrame)->Arg(0)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
