// The local save runs on the main thread inside the frame that asks for it (every 30 s, on every
// menu entry and after most changes), so its whole cost, flush to disk included, is a frame hitch.
// Measured here: a save of a typical record (atomic replace with flushes), a load, and a frame of
// the games-services stand-in with one answer due.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "core/model/PersistentData.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Log.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTime.h"

namespace {

core::PersistentData TypicalRecord() {
    core::PersistentData record(utility::DateTime(2024, 1, 1, utility::DateTimeKind::Utc));
    for (int hero = 100; hero < 124; ++hero) record.UnlockCharacter(hero, hero % 5);
    for (int node = 0; node < 40; ++node) record.AddTraversedStoryNode(node);
    record.gems = 12345;
    return record;
}

void BM_LocalSave(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    auto& adapter = engine.Spawn<VorquelEntity::StandaloneEncryptedStorageAdapter>();
    const core::PersistentData record = TypicalRecord();
    adapter.Save(record);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) adapter.Save(record);
    state.counters["allocs/save"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LocalSave)->Unit(benchmark::kMicrosecond);

void BM_LocalLoad(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    auto& adapter = engine.Spawn<VorquelEntity::StandaloneEncryptedStorageAdapter>();
    const core::PersistentData record = TypicalRecord();
    adapter.Save(record);
    for (auto _ : state) adapter.Load<core::PersistentData>();
}
BENCHMARK(BM_LocalLoad)->Unit(benchmark::kMicrosecond);

// One frame that delivers one sign-in answer of the stand-in.
void BM_GamesServicesAnswerFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    services::GamesServicesClient& client = engine.Service<services::GamesServicesClient>();
    int answers = 0;
    for (auto _ : state) {
        client.SignIn([&answers](bool) { ++answers; });
        engine.Step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(answers);
}
BENCHMARK(BM_GamesServicesAnswerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
