#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "testsupport/TestEngine.h"

namespace {

// A behaviour with a little per-frame work.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

// A routine that waits far longer than the benchmark runs.
class Sleeper : public engine::Component {
protected:
    void Start() override { StartCoroutine(Sleep()); }

private:
    engine::Routine Sleep() {
        for (;;) co_await engine::WaitForSeconds(1.0e6f);
    }
};

void BM_FrameWith1000ObjectsAnd1000Routines(benchmark::State& state) {
    testsupport::TestEngine engine;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = engine.CreateGameObject("Object " + std::to_string(i));
        object.AddComponent<Spinner>();
        object.AddComponent<Sleeper>();
    }
    for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60.0f);  // starts, routines, first sweeps
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["routines"] = engine.RunningRoutineCount();
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_FrameWith1000ObjectsAnd1000Routines)->Unit(benchmark::kMicrosecond);

template <int N>
struct Service {
    int value = N;
};

// A lookup of the newest of eight services, as a component asks for its engine's fight engine
// several times a fixed step.
void BM_ServiceLookupAmongEight(benchmark::State& state) {
    testsupport::TestEngine engine;
    engine.Service<Service<0>>();
    engine.Service<Service<1>>();
    engine.Service<Service<2>>();
    engine.Service<Service<3>>();
    engine.Service<Service<4>>();
    engine.Service<Service<5>>();
    engine.Service<Service<6>>();
    engine.Service<Service<7>>();
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t lookups = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Service<Service<7>>().value);
        ++lookups;
    }
    state.counters["allocations_per_lookup"] =
        lookups ? static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(lookups) : 0.0;
}
BENCHMARK(BM_ServiceLookupAmongEight);

}  // namespace

BENCHMARK_MAIN();
