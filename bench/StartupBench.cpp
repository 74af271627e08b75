#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/catalog/CatalogContent.h"
#include "content/story/StoryContent.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/resources/BundleFormat.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// CPU time of the whole process (main thread and workers): the work done, without the frames'
// waits for work off the loop.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One start of the game as the runner makes it (the content checks, then the first scene) to build
// index 1 on the manual clock. The fixed waits of the start-up (0.1 s, 0.1 s, 1.5 s of game time)
// cost only the frames they span, so the wall time is the game's own work plus the definitions'
// loading from the packed bundles.
struct StartupTimes {
    double total = 0;
    double loading = 0;  // frames while the definitions were being fetched
    double work = 0;     // CPU time of every thread
    int frames = 0;
    bool reached = false;
};

StartupTimes StartOnce(const std::filesystem::path& dataDirectory) {
    StartupTimes times;
    const auto begin = Clock::now();
    const double workBegin = ProcessSeconds();
    engine::EngineOptions options;
    options.dataDirectory = dataDirectory;
    options.paceAsyncWork = true;
    testsupport::TestEngine engine(options);
    content::RegisterAll();
    engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
    engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
    if (!content::CheckContent() || !content::CheckStoryContent()) return times;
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
    times.work = ProcessSeconds() - workBegin;
    return times;
}

// The bare reading of the content a start-up reads: every resource, chapter and bundle file read
// whole once; the JSON ones parsed, each bundle's bytes hashed for its check and its entry parsed.
double BareReadAndParseSeconds() {
    const fs::path content = engine::Resources::DefaultContentDirectory();
    std::vector<fs::path> files;
    for (const char* folder : {"resources", "story", "bundles"})
        for (const auto& entry : fs::recursive_directory_iterator(content / folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    const double begin = ProcessSeconds();
    std::size_t parsed = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string_view text = bytes;
        if (file.extension() == ".vqb") {
            benchmark::DoNotOptimize(
                engine::bundleformat::Sha256(text.substr(engine::bundleformat::HeaderBytes)));
            text.remove_prefix(std::min(text.size(), text.find('{')));
        }
        const engine::Json json = engine::Json::parse(text.begin(), text.end(), nullptr, false);
        parsed += json.is_discarded() ? 0 : 1;
    }
    benchmark::DoNotOptimize(parsed);
    return ProcessSeconds() - begin;
}

// Runs one start per iteration on the directory `directoryFor` gives and reports the means.
template <class DirectoryFor>
void MeasureStarts(benchmark::State& state, DirectoryFor directoryFor) {
    engine::Log::SetEchoToStderr(false);
    double total = 0, loading = 0, work = 0, bare = 0;
    int frames = 0, runs = 0;
    for (auto _ : state) {
        const StartupTimes times =
            directoryFor([](const std::filesystem::path& directory) { return StartOnce(directory); });
        if (!times.reached) {
            state.SkipWithError("the start-up did not reach build index 1");
            return;
        }
        total += times.total;
        loading += times.loading;
        work += times.work;
        state.PauseTiming();
        bare += BareReadAndParseSeconds();
        state.ResumeTiming();
        frames += times.frames;
        ++runs;
    }
    state.counters["total_ms"] = 1000.0 * total / runs;
    state.counters["loading_ms"] = 1000.0 * loading / runs;
    state.counters["own_work_ms"] = 1000.0 * (total - loading) / runs;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    // The game's work (CPU of every thread) against the bare read and parse of the same files.
    state.counters["work_ms"] = 1000.0 * work / runs;
    state.counters["bare_read_parse_ms"] = 1000.0 * bare / runs;
    state.counters["ratio"] = work / bare;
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
