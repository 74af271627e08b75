/*
 * Times engine frames with and without a spawned TimeManager, so the gap between the two idle
 * results is what the manager adds to a frame. A third case times the frame that delivers a time
 * answer, fetched from a local SNTP test server. Sending the request, answering it and waiting for
 * the answer happen while the timer is paused. The idle case with the manager and the delivery
 * case also report allocations per frame.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/AllocationCounter.h"
#include "core/services/TimeManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "testsupport/SntpTestServer.h"
#include "testsupport/TestEngine.h"

namespace {

void BM_IdleFrameWithTimeManager(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    engine.Spawn<core::TimeManager>();
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    // Read after 60 warm-up frames, so what the engine and the manager allocate while starting is
    // not in the average.
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrameWithTimeManager)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithoutTimeManager(benchmark::State& state) {
    testsupport::TestEngine engine;
    engine.CreateGameObject("Empty");
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_IdleFrameWithoutTimeManager)->Unit(benchmark::kMicrosecond);

// The frame that hands one queued answer over (event + callback).
void BM_HandOverFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::SntpTestServer server;
    testsupport::TestEngine engine;
    // Host and port are written before the manager is spawned, so they are in place however early
    // it reads them.
    engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
    engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, server.Port());
    core::TimeManager& manager = engine.Spawn<core::TimeManager>();
    int delivered = 0;
    manager.OnTimeRetrieved += [&](core::TimeManagerResult) { ++delivered; };
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The requests received so far give the index of the next one: after 5 requests the new
        // one has index 5, and the wait is for a count of 6.
        const int index = server.RequestCount();
        manager.RequestTime();
        server.WaitForRequests(index + 1);
        server.Answer(index, testsupport::SntpTestServer::MakeAnswer(4'000'000'000u, 0));
        while (manager.PendingAnswerCount() < 1) std::this_thread::yield();
        // The answer is already pending here, so the difference taken after the step covers the
        // delivery and not the exchange with the server.
        const std::uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        engine.Step(0.25f);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_handover"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["delivered"] = delivered;
}
// The count is fixed because the library otherwise picks it from the timed part alone, and the
// untimed round trips could then make the run very long.
BENCHMARK(BM_HandOverFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
