#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "testsupport/TestEngine.h"

// The engine's frame and teardown at growing sizes, each beside a bare loop of the same work, with
// the ratio of the two. The bare frame makes the same virtual Update calls on the very same
// components through a plain array of pointers and checks one deadline queue for the sleeping
// routines, so the ratio is what the engine's bookkeeping costs on top of the game's own calls.

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr float FrameTime = 1.0f / 60.0f;

double SecondsSince(SteadyClock::time_point begin) {
    return std::chrono::duration<double>(SteadyClock::now() - begin).count();
}

// A behaviour with a little per-frame work.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

// The call the engine makes: Component's virtual Update, on a component of any class.
struct UpdateHook : engine::Component {
    static constexpr void (engine::Component::*Call)() = &UpdateHook::Update;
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

// N objects, each with an updating component and a component whose routine sleeps on game time.
void Populate(engine::Engine& engine, int count, std::vector<engine::Component*>* spinners = nullptr) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine.CreateGameObject("Object " + std::to_string(i));
        Spinner& spinner = object.AddComponent<Spinner>();
        object.AddComponent<Sleeper>();
        if (spinners) spinners->push_back(&spinner);
    }
}

void PopulateSleepers(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i)
        engine.CreateGameObject("Sleeper " + std::to_string(i)).AddComponent<Sleeper>();
}

// The bare frame: the same Update calls, and the one check a deadline queue needs per frame.
struct BareFrame {
    std::vector<engine::Component*> spinners;
    std::priority_queue<double, std::vector<double>, std::greater<>> deadlines;
    double now = 0;

    void Run() {
        for (engine::Component* spinner : spinners) (spinner->*UpdateHook::Call)();
        now += FrameTime;
        if (!deadlines.empty() && deadlines.top() <= now) deadlines.pop();
    }
};

// Seconds per call over `frames` calls.
template <class Work>
double PerCall(Work&& work, int frames) {
    const auto begin = SteadyClock::now();
    for (int i = 0; i < frames; ++i) work();
    return SecondsSince(begin) / frames;
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    testsupport::TestEngine engine;
    BareFrame bare;
    Populate(engine, count, &bare.spinners);
    for (int i = 0; i < count; ++i) bare.deadlines.push(1.0e6 + i);
    for (int i = 0; i < 10; ++i) engine.Step(FrameTime);  // starts, routines, first sweeps
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Step(FrameTime);
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;

    // The best of several rounds of each, timed in turns so that a busy moment of the machine hits
    // both alike.
    const int framesPerRound = std::max(4, 200000 / count);
    double engineBest = 1e9, bareBest = 1e9;
    for (int round = 0; round < 15; ++round) {
        engineBest = std::min(engineBest, PerCall([&] { engine.Step(FrameTime); }, framesPerRound));
        bareBest = std::min(bareBest, PerCall([&] { bare.Run(); }, framesPerRound));
    }
    state.counters["routines"] = engine.RunningRoutineCount();
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["engine_us"] = 1e6 * engineBest;
    state.counters["bare_us"] = 1e6 * bareBest;
    state.counters["ratio"] = engineBest / bareBest;
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_BareFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testsupport::TestEngine engine;  // the components' objects, and the clock Update reads
    BareFrame bare;
    Populate(engine, count, &bare.spinners);
    for (int i = 0; i < count; ++i) bare.deadlines.push(1.0e6 + i);
    engine.Step(FrameTime);
    for (auto _ : state) bare.Run();
}
BENCHMARK(BM_BareFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// --- Teardown -------------------------------------------------------------------------------

// The bare teardown: as many objects, each owning two components and a suspended coroutine, freed
// front to back.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareSleep() {
    for (;;) co_await std::suspend_always{};
}

struct BareComponent {
    virtual ~BareComponent() = default;
    float value = 0;
};

struct BareObject {
    std::string name;
    std::vector<std::unique_ptr<BareComponent>> components;
    std::coroutine_handle<> routine;
    ~BareObject() {
        if (routine) routine.destroy();
    }
};

double BareTeardownSeconds(int count) {
    std::vector<std::unique_ptr<BareObject>> objects;
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<BareObject>();
        object->name = "Object " + std::to_string(i);
        object->components.push_back(std::make_unique<BareComponent>());
        object->components.push_back(std::make_unique<BareComponent>());
        object->components.push_back(std::make_unique<BareComponent>());
        object->routine = BareSleep().handle;
        objects.push_back(std::move(object));
    }
    const auto begin = SteadyClock::now();
    for (auto& object : objects) object.reset();
    objects.clear();
    return SecondsSince(begin);
}

void ReportTeardown(benchmark::State& state, double seconds, double bareSeconds, int runs) {
    const double count = static_cast<double>(state.range(0));
    state.counters["ms"] = 1e3 * seconds / runs;
    state.counters["per_object_ns"] = 1e9 * seconds / (count * runs);
    state.counters["bare_per_object_ns"] = 1e9 * bareSeconds / (count * runs);
    state.counters["ratio"] = seconds / bareSeconds;
}

// The quit: every object's destruction steps and every routine's end.
void BM_EngineShutdown(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    double seconds = 0, bareSeconds = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<testsupport::TestEngine>();
        Populate(*engine, count);
        engine->Step(FrameTime);
        if (engine->RunningRoutineCount() != count) {
            state.SkipWithError(
                "the routines did not start");  // the timer stays paused: no more timing calls
            return;
        }
        state.ResumeTiming();
        const auto begin = SteadyClock::now();
        engine->Shutdown();
        seconds += SecondsSince(begin);
        state.PauseTiming();
        engine.reset();
        bareSeconds += BareTeardownSeconds(count);
        ++runs;
        state.ResumeTiming();
    }
    ReportTeardown(state, seconds, bareSeconds, runs);
}
BENCHMARK(BM_EngineShutdown)->Arg(1000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineShutdown)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineShutdown)->Arg(30000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineShutdown)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A scene load: the frame that unloads a scene of N objects with routines for an empty one.
void BM_SceneUnload(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    engine::SceneRegistry::Register("Crowd", 0,
                                    [count](engine::Scene&) { Populate(engine::Engine::Current(), count); });
    engine::SceneRegistry::Register("Empty", 1, [](engine::Scene&) {});
    double seconds = 0, bareSeconds = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<testsupport::TestEngine>();
        engine->LoadScene("Crowd");
        engine->Step(FrameTime);
        engine->Step(FrameTime);
        if (engine->RunningRoutineCount() != count) {
            state.SkipWithError(
                "the routines did not start");  // the timer stays paused: no more timing calls
            return;
        }
        engine->LoadScene("Empty");
        state.ResumeTiming();
        const auto begin = SteadyClock::now();
        engine->Step(FrameTime);
        seconds += SecondsSince(begin);
        state.PauseTiming();
        if (engine->RunningRoutineCount() != 0) {
            state.SkipWithError(
                "routines outlived their scene");  // the timer stays paused: no more timing calls
            return;
        }
        engine.reset();
        bareSeconds += BareTeardownSeconds(count);
        ++runs;
        state.ResumeTiming();
    }
    engine::SceneRegistry::Clear();
    ReportTeardown(state, seconds, bareSeconds, runs);
}
BENCHMARK(BM_SceneUnload)->Arg(1000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneUnload)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneUnload)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// One object with a routine made and destroyed among N sleeping routines: its cost must not grow
// with the others.
void BM_DestroyOneAmongRoutines(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    PopulateSleepers(engine, static_cast<int>(state.range(0)));
    engine.Step(FrameTime);
    for (auto _ : state) {
        engine::GameObject& object = engine.CreateGameObject("Passing");
        object.AddComponent<Sleeper>();
        engine.Step(FrameTime);  // starts it: its routine joins the others
        engine.DestroyImmediate(&object);
    }
}
BENCHMARK(BM_DestroyOneAmongRoutines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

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
