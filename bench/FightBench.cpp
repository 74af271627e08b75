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

namespace {

using namespace fightengine;

MovePtr Move(std::string name, int button, int startUp, int active, int recovery, float damage, float reach) {
    auto move = std::make_shared<MoveInfo>();
    move->moveName = std::move(name);
    move->inputButton = button;
    move->startUpFrames = startUp;
    move->activeFrames = active;
    move->recoveryFrames = recovery;
    move->damage = damage;
    move->reach = reach;
    return move;
}

// A hero as the catalogue hands it over: a three-hit chain, two kicks, a special and an ultimate.
CharacterSlot Hero(const std::string& name) {
    const MovePtr jab = Move("Jab", 1, 5, 3, 10, 40.0f, 1.0f);
    const MovePtr cross = Move("Cross", 1, 5, 3, 12, 50.0f, 1.1f);
    const MovePtr hook = Move("Hook", 1, 6, 3, 14, 70.0f, 1.1f);
    const MovePtr kick = Move("Kick", 2, 8, 4, 14, 60.0f, 1.5f);
    const MovePtr sweep = Move("Sweep", 2, 7, 4, 16, 45.0f, 1.4f);
    const MovePtr special = Move("Special", 3, 10, 4, 18, 120.0f, 2.0f);
    const MovePtr ultimate = Move("Ultimate", 4, 12, 6, 24, 250.0f, 2.5f);
    jab->frameLinks.push_back(FrameLink{6, 12, {cross}});
    cross->previousMoves = {jab};
    cross->frameLinks.push_back(FrameLink{6, 12, {hook}});
    hook->previousMoves = {cross};
    sweep->inputDirection = MoveDirection::Down;
    special->gaugeCost = 0.5f;
    ultimate->gaugeCost = 1.0f;
    CharacterSlot slot;
    slot.characterName = name;
    slot.lifePoints = 800.0f;
    slot.moves.front().attackMoves = {jab, cross, hook, kick, sweep, special, ultimate};
    return slot;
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
    const double simulated = static_cast<double>(steps) / Match::kStepsPerSecond;
    state.counters["realtime_ratio"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["fight_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["allocations_per_step"] =
        steps ? static_cast<double>(stepAllocations) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_ThreeRoundComputerFight)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same game run by the fight's root inside the engine's frame loop, one frame per fixed step.
void BM_ThreeRoundComputerFightInTheFrameLoop(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    FightEngine::ResetForTests();
    GlobalConfig& config = FightEngine::Instance().config;
    config.characters[0] = Hero("Aren");
    config.characters[1] = Hero("Brisa");
    testsupport::TestEngine engine;
    FightRoot& fight = engine.CreateGameObject("Fight").AddComponent<FightRoot>();
    fight.SetCPU(1, true);
    fight.SetCPU(2, true);
    engine.Step(Match::kStep);
    std::int64_t frames = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        config.seed = seed++;
        fight.StartGame();
        while (!fight.GetMatch().IsDecided() || fight.GetMatch().IsRunning()) {
            engine.Step(Match::kStep);
            ++frames;
        }
    }
    const double simulated = static_cast<double>(frames) / Match::kStepsPerSecond;
    state.counters["realtime_ratio"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    FightEngine::ResetForTests();
}
BENCHMARK(BM_ThreeRoundComputerFightInTheFrameLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
