/*
 * Measures how long a player's input takes to travel between two network games joined over
 * loopback in one process. Host and client are polled by hand on a single thread, first until both
 * are ready, then once per direction in each frame through Deliver. The travel times of both
 * directions go into one list, from which the median and 99th percentile are reported after the
 * loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/fightengine/Match.h"
#include "platform/fightengine/net/NetworkGame.h"

namespace {

using Clock = std::chrono::steady_clock;
using fightengine::InputState;
using fightengine::NetworkGame;
using fightengine::NetworkGameOptions;

// Takes the list by value, so sorting leaves the caller's order alone. The index is rounded down:
// for 12000 values a share of 0.99 gives 0.99 * 11999 = 11879.01, so element 11879.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// Polls the receiving side until the sender's input of this frame has arrived; the microseconds
// that took.
double Deliver(NetworkGame& sender, NetworkGame& receiver, const InputState& input, double now) {
    // Read before the input is submitted, so that any change in the count means the new input has
    // arrived.
    const std::int64_t before = receiver.RemoteInputsReceived();
    const Clock::time_point start = Clock::now();
    sender.SubmitLocalInput(input);
    sender.Poll(now);
    while (receiver.RemoteInputsReceived() == before && !receiver.IsLost()) receiver.Poll(now);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// One frame of a network game on loopback per iteration: each side's input travels to the other,
// then both step. The added latency of an input is the fixed delay plus the time it travels.
void BM_NetworkGameInputOnLoopback(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    NetworkGameOptions options;
    // Port 0 asks the system for a free port; the client needs the real one, read back from the
    // host below.
    options.port = 0;
    options.listenAddress = "127.0.0.1";
    options.peerTimeout = 1e9f;
    options.joinTimeout = 1e9f;
    NetworkGame host, client;
    if (!host.Host(options, 1u, 0).Ok()) {
        state.SkipWithError("cannot host on loopback");
        return;
    }
    options.port = host.Port();
    if (!client.Join("127.0.0.1", options, 0).Ok()) {
        state.SkipWithError("cannot join on loopback");
        return;
    }
    // Both sides share this thread, so they take turns; waiting for one alone would leave the
    // other unpolled.
    while (!host.IsReady() || !client.IsReady()) {
        host.Poll(0);
        client.Poll(0);
    }
    std::vector<double> travel;
    travel.reserve(1 << 16);
    double now = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Game time moves one match step per iteration, however long the iteration really took.
        now += fightengine::Match::StepSeconds;
        InputState input;
        // Cycles through -1, 0 and 1, so the direction differs from one frame to the next.
        input.horizontal = static_cast<int>(frames % 3) - 1;
        input.pressedButtons = frames % 20 == 0 ? 1 : 0;
        travel.push_back(Deliver(host, client, input, now));
        travel.push_back(Deliver(client, host, input, now));
        if (host.NextFrameInputs()) host.FrameStepped(0);
        if (client.NextFrameInputs()) client.FrameStepped(0);
        ++frames;
    }
    if (host.IsLost() || client.IsLost()) {
        state.SkipWithError("the connection was lost");
        return;
    }
    const double delayMs = options.inputDelay * 1000.0 / fightengine::Match::StepsPerSecond;
    // Match time, not wall time, so the byte rates are those of a game played at normal speed.
    const double seconds = static_cast<double>(frames) / fightengine::Match::StepsPerSecond;
    state.counters["travel_median_us"] = Percentile(travel, 0.5);
    state.counters["travel_p99_us"] = Percentile(travel, 0.99);
    state.counters["added_latency_median_ms"] = delayMs + Percentile(travel, 0.5) / 1000.0;
    state.counters["added_latency_p99_ms"] = delayMs + Percentile(travel, 0.99) / 1000.0;
    state.counters["host_bytes_per_s"] = static_cast<double>(host.BytesSent()) / seconds;
    state.counters["client_bytes_per_s"] = static_cast<double>(client.BytesSent()) / seconds;
}
BENCHMARK(BM_NetworkGameInputOnLoopback)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
