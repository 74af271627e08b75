// The fight preparation's and the fight statistics' share of a frame: a preparation waiting for a
// catalogue answer is polled once a frame, and every hit, block and move of a fight reaches the
// statistics. Both should cost next to nothing and allocate nothing; a whole preparation of a
// fight whose definitions are loaded is measured for the menu's sake.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/fightengine/FightEngine.h"
#include "testsupport/core/FightTestHub.h"

namespace {

double PerIteration(std::uint64_t allocations, std::int64_t iterations) {
    return iterations ? static_cast<double>(allocations) / static_cast<double>(iterations) : 0.0;
}

// One frame of a hub whose preparation waits for a hero definition that does not come.
void BM_FrameWithAWaitingPreparation(benchmark::State& state) {
    fighttest::TestHub hub;
    engine::Settings::SetFloat(core::FightManager::PreparationTimeoutSetting, 1.0e9f);
    if (state.range(0) == 1) hub.fight->RequestFight(3, 4, 1);
    hub.Frames(10);
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        hub.engine.Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocations_per_frame"] = PerIteration(bench::AllocationCount() - before, frames);
    if (state.range(0) == 1 && !hub.fight->IsPreparing()) state.SkipWithError("the preparation ended");
}
BENCHMARK(BM_FrameWithAWaitingPreparation)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("preparing")
    ->Unit(benchmark::kMicrosecond);

// A hit, a block and a move, as the fight engine raises them, counted by the statistics.
void BM_StatisticsPerFightEvent(benchmark::State& state) {
    fighttest::TestHub hub;
    fightengine::FightEngine& fight = hub.engine.Service<fightengine::FightEngine>();
    fightengine::CharacterRecord player;
    player.playerNum = 1;
    fightengine::CharacterRecord foe;
    foe.playerNum = 2;
    const fightengine::HitBox box;
    const fightengine::MoveInfo move;
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t events = 0;
    for (auto _ : state) {
        fight.OnMove.Raise(move, player);
        fight.OnHit.Raise(box, move, player);
        fight.OnBlock.Raise(box, move, foe);
        events += 3;
    }
    state.counters["allocations_per_event"] = PerIteration(bench::AllocationCount() - before, events);
    state.SetItemsProcessed(events);
    benchmark::DoNotOptimize(hub.stats->BattleStats().selfSuccessfulHits);
}
BENCHMARK(BM_StatisticsPerFightEvent);

// A request whose heroes and stage are loaded already: ready before the call returns.
void BM_RequestFightWithEverythingLoaded(benchmark::State& state) {
    fighttest::TestHub hub;
    hub.MarkEverythingLoaded();
    int ready = 0;
    utility::Connection counter = hub.fight->OnFightPreparationReady.Subscribe([&] { ++ready; });
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t requests = 0;
    for (auto _ : state) {
        hub.fight->SetFoeCustomLevel(3);
        hub.fight->RequestFight(1, 2, 3);
        ++requests;
    }
    state.counters["allocations_per_request"] = PerIteration(bench::AllocationCount() - before, requests);
    if (ready != requests) state.SkipWithError("a request was not ready inside the call");
}
BENCHMARK(BM_RequestFightWithEverythingLoaded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
