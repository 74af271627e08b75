#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "content/fight/BattleDisplay.h"
#include "core/GameManager.h"
#include "core/fight/BattleStatsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Match.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace {

using namespace fightengine;

const testkit::Moves& HeroMoves() {
    static const testkit::Moves moves;
    return moves;
}

// A fight scene in the engine's frame loop, one frame per fixed step, with two computer players:
// with the game's battle display (its content layout, the button tints) and the fight statistics
// attached, or with the engine's empty display and no statistics.
class FightScene {
public:
    explicit FightScene(bool withDisplay) {
        GlobalConfig& config = engine.Service<FightEngine>().config;
        config.characters[0] = testkit::MakeCharacter("Aren", 800.0f, HeroMoves());
        config.characters[1] = testkit::MakeCharacter("Brisa", 800.0f, HeroMoves());
        engine::GameObject& canvas = engine.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        TouchControlsRig& controls = TouchControlsRig::Build(canvas);
        if (withDisplay) {
            engine::GameObject& hub = engine.CreateGameObject("GameManager");
            hub.AddComponent<core::GameManager>().gameMode = core::PlayMode::Versus;
            hub.AddChild("BattleStatsManager").AddComponent<core::BattleStatsManager>();
            config.screens.battleGUI.Use(content::BuildBattleDisplay);
            content::AddSpecialButtonTints(controls);
        }
        fight = &engine.CreateGameObject("FightEngine").AddComponent<FightRoot>();
        fight->SetTouchControls(&controls);
        fight->SetCPU(1, true);
        fight->SetCPU(2, true);
        engine.Step(Match::StepSeconds);
    }

    // One whole game from its start to its last pause; the frames it ran. The allocations of its
    // frames, without the game's start, add up in frameAllocations.
    std::int64_t PlayGame(std::uint32_t seed) {
        engine.Service<FightEngine>().config.seed = seed;
        fight->StartGame();
        const std::uint64_t before = bench::AllocationCount();
        std::int64_t frames = 0;
        while (!fight->GetMatch().IsDecided() || fight->GetMatch().IsRunning()) {
            engine.Step(Match::StepSeconds);
            ++frames;
        }
        frameAllocations += bench::AllocationCount() - before;
        return frames;
    }

    testsupport::TestEngine engine;
    FightRoot* fight = nullptr;
    std::uint64_t frameAllocations = 0;
};

// Seconds of fight per second of wall time, with the display's allocations per frame.
void RunFights(benchmark::State& state, bool withDisplay) {
    engine::Log::SetEchoToStderr(false);
    FightScene scene(withDisplay);
    std::int64_t frames = 0;
    std::uint64_t allocations = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        frames += scene.PlayGame(seed++);
        allocations += bench::AllocationCount() - before;
    }
    const double simulated = static_cast<double>(frames) / Match::StepsPerSecond;
    state.counters["realtime_ratio"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    // The same without the games' starts, which build the display: the frames' own allocations.
    state.counters["frame_allocations_per_frame"] =
        frames ? static_cast<double>(scene.frameAllocations) / static_cast<double>(frames) : 0.0;
    state.counters["frames_per_game"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void BM_FightWithoutDisplay(benchmark::State& state) {
    RunFights(state, false);
}
BENCHMARK(BM_FightWithoutDisplay)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FightWithDisplayAndStatistics(benchmark::State& state) {
    RunFights(state, true);
}
BENCHMARK(BM_FightWithDisplayAndStatistics)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two side by side on the same games, one of each per iteration, so the machine's other load
// weighs on both alike: display_cost_percent is the display's and the statistics' share of the
// fight's own frame time (the target is under 10).
void BM_DisplayCostShare(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    FightScene bare(false);
    FightScene shown(true);
    using Clock = std::chrono::steady_clock;
    Clock::duration bareTime{};
    Clock::duration shownTime{};
    std::int64_t bareFrames = 0;
    std::int64_t shownFrames = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const std::uint32_t game = seed++;
        const Clock::time_point start = Clock::now();
        bareFrames += bare.PlayGame(game);
        const Clock::time_point middle = Clock::now();
        shownFrames += shown.PlayGame(game);
        shownTime += Clock::now() - middle;
        bareTime += middle - start;
    }
    const auto perFrame = [](Clock::duration time, std::int64_t frames) {
        return frames ? std::chrono::duration<double>(time).count() / static_cast<double>(frames) : 0.0;
    };
    const double bareFrame = perFrame(bareTime, bareFrames);
    const double shownFrame = perFrame(shownTime, shownFrames);
    state.counters["realtime_ratio_without"] =
        bareFrame > 0 ? 1.0 / (bareFrame * Match::StepsPerSecond) : 0.0;
    state.counters["realtime_ratio_with"] = shownFrame > 0 ? 1.0 / (shownFrame * Match::StepsPerSecond) : 0.0;
    state.counters["display_cost_percent"] =
        bareFrame > 0 ? (shownFrame - bareFrame) / bareFrame * 100.0 : 0.0;
}
BENCHMARK(BM_DisplayCostShare)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
