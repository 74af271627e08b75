#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Match.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace {

using namespace fightengine;

// Two heroes as the catalogue hands them over: a three-hit chain, two kicks, a special and an
// ultimate, the fixture the fight engine's own tests use.
const testkit::Moves& HeroMoves() {
    static const testkit::Moves moves;
    return moves;
}
CharacterSlot Hero(const std::string& name) {
    return testkit::MakeCharacter(name, 800.0f, HeroMoves());
}

// A whole three-round game between two computer players, straight on the simulation. The
// realtime_ratio counter is the seconds of fight simulated per second of wall time.
void BM_ThreeRoundComputerFight(benchmark::State& state) {
    MatchSetup setup;
    setup.player1 = Hero("Aren");
    setup.player2 = Hero("Brisa");
    setup.player1Computer = true;
    setup.player2Computer = true;
    Match match;
    std::int64_t steps = 0;
    std::uint64_t stepAllocations = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        setup.seed = seed++;
        match.Start(setup);
        const std::uint64_t before = bench::AllocationCount();
        while (match.IsRunning()) {
            match.Step();
            ++steps;
        }
        stepAllocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(match.Winner());
    }
    const double simulated = static_cast<double>(steps) / Match::StepsPerSecond;
    state.counters["realtime_ratio"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["fight_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["allocations_per_step"] =
        steps ? static_cast<double>(stepAllocations) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_ThreeRoundComputerFight)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same game run by the fight's root inside the engine's frame loop, one frame per fixed step.
void BM_ThreeRoundComputerFightInTheFrameLoop(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    GlobalConfig& config = engine.Service<FightEngine>().config;
    config.characters[0] = Hero("Aren");
    config.characters[1] = Hero("Brisa");
    FightRoot& fight = engine.CreateGameObject("Fight").AddComponent<FightRoot>();
    fight.SetCPU(1, true);
    fight.SetCPU(2, true);
    engine.Step(Match::StepSeconds);
    std::int64_t frames = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        config.seed = seed++;
        fight.StartGame();
        while (!fight.GetMatch().IsDecided() || fight.GetMatch().IsRunning()) {
            engine.Step(Match::StepSeconds);
            ++frames;
        }
    }
    const double simulated = static_cast<double>(frames) / Match::StepsPerSecond;
    state.counters["realtime_ratio"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThreeRoundComputerFightInTheFrameLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
