#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// One start of the game from its first scene to build index 1 on the manual clock. The fixed
// waits of the start-up (0.1 s, 0.1 s, 1.5 s of game time) cost only the frames they span, so the
// wall time is the game's own work plus the definitions' loading from the packed bundles.
struct StartupTimes {
    double total = 0;
    double loading = 0;  // frames while the definitions were being fetched
    int frames = 0;
    bool reached = false;
};

StartupTimes StartOnce(const std::filesystem::path& dataDirectory) {
    StartupTimes times;
    const auto begin = Clock::now();
    engine::EngineOptions options;
    options.dataDirectory = dataDirectory;
    options.paceAsyncWork = true;
    testsupport::TestEngine engine(options);
    content::RegisterAll();
    engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
    engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
    engine.LoadScene(0);
    for (; times.frames < 20000 && engine.activeScene().buildIndex() != 1; ++times.frames) {
        const auto frameBegin = Clock::now();
        const bool loading = engine.PendingAsyncOperations() > 0;
        engine.Step(1.0f / 60.0f);
        if (loading) times.loading += std::chrono::duration<double>(Clock::now() - frameBegin).count();
    }
    times.reached = engine.activeScene().buildIndex() == 1;
    engine.Shutdown();
    times.total = std::chrono::duration<double>(Clock::now() - begin).count();
    return times;
}

// Runs one start per iteration on the directory `directoryFor` gives and reports the means.
template <class DirectoryFor>
void MeasureStarts(benchmark::State& state, DirectoryFor directoryFor) {
    engine::Log::SetEchoToStderr(false);
    double total = 0, loading = 0;
    int frames = 0, runs = 0;
    for (auto _ : state) {
        const StartupTimes times =
            directoryFor([](const std::filesystem::path& directory) { return StartOnce(directory); });
        if (!times.reached) state.SkipWithError("the start-up did not reach build index 1");
        total += times.total;
        loading += times.loading;
        frames += times.frames;
        ++runs;
    }
    state.counters["total_ms"] = 1000.0 * total / runs;
    state.counters["loading_ms"] = 1000.0 * loading / runs;
    state.counters["own_work_ms"] = 1000.0 * (total - loading) / runs;
    state.counters["frames"] = static_cast<double>(frames) / runs;
}

// A fresh installation each time: nothing cached, no save.
void BM_StartupColdCache(benchmark::State& state) {
    MeasureStarts(state, [](auto start) {
        testsupport::TempDirectory data("fendrel-bench-cold");
        return start(data.path());
    });
}
BENCHMARK(BM_StartupColdCache)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same installation again and again: the cache is filled and a save is there.
void BM_StartupWarmCache(benchmark::State& state) {
    testsupport::TempDirectory data("fendrel-bench-warm");
    StartOnce(data.path());
    MeasureStarts(state, [&data](auto start) { return start(data.path()); });
}
BENCHMARK(BM_StartupWarmCache)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
