#include "core/services/TimeManager.h"

#include <cstdio>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/services/SntpClient.h"

namespace core {

namespace {

// Milliseconds are cut, not rounded: a fraction of 2^32 - 1 adds 0.999 s.
TimeManagerResult NetworkResult(const services::SntpTimestamp& transmit) {
    const std::uint64_t milliseconds = static_cast<std::uint64_t>(transmit.seconds) * 1000u +
                                       ((static_cast<std::uint64_t>(transmit.fraction) * 1000u) >> 32);
    return TimeManagerResult(true, static_cast<double>(milliseconds) * 0.001);
}

// Socket errors have always gone to the console rather than the game's log; one call per line
// keeps lines whole when several requests fail at once.
void WriteConsoleLine(const std::string& text) {
    const std::string line = text + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

void TimeManager::ResultQueue::Append(Entry entry) {
    std::lock_guard lock(mutex);
    entries.push_back(std::move(entry));
}

std::optional<TimeManager::Entry> TimeManager::ResultQueue::TakeOldest() {
    std::lock_guard lock(mutex);
    if (entries.empty()) return std::nullopt;
    std::optional<Entry> oldest(std::move(entries.front()));
    entries.pop_front();
    return oldest;
}

int TimeManager::ResultQueue::Count() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(entries.size());
}

TimeManager::TimeManager() : resultQueue(std::make_shared<ResultQueue>()) {}

TimeManager::~TimeManager() = default;

void TimeManager::Awake() {
    alive = true;
    LoadServerSettings();
    StartCoroutine(DeliverAnswers());
}

void TimeManager::OnDestroy() {
    alive = false;
}

void TimeManager::LoadServerSettings() {
    timeServerHost = engine::Settings::GetString(TimeServerHostKey, TimeServerHostDefault);
    if (timeServerHost.empty()) {
        // An empty name would ask this very machine.
        engine::Log::Error(std::string("[TimeManager] The setting ") + TimeServerHostKey +
                           " is empty; asking " + TimeServerHostDefault + ".");
        timeServerHost = TimeServerHostDefault;
    }
    int port = engine::Settings::GetInt(TimeServerPortKey, TimeServerPortDefault);
    if (port < 1 || port > 65535) {
        engine::Log::Error(std::string("[TimeManager] The setting ") + TimeServerPortKey + " holds " +
                           std::to_string(port) + ", which is no port; using " +
                           std::to_string(TimeServerPortDefault) + ".");
        port = TimeServerPortDefault;
    }
    timeServerPort = static_cast<std::uint16_t>(port);
    nameServers = engine::Settings::GetString(NameServersKey, "");
}

void TimeManager::RequestTime() {
    RequestTimeWithCallback({});
}

void TimeManager::RequestTimeWithCallback(Callback callback) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        // Without a network a lookup could only fail, and slowly: the device clock answers at once.
        engine::Log::Warning("Could not get NTP time. There is no internet connection.");
        resultQueue->Append(Entry(std::nullopt, std::move(callback)));
        return;
    }
    std::weak_ptr<ResultQueue> queue = resultQueue;
    std::weak_ptr<engine::MainThreadQueue> mainThread = engine::Engine::Current().MainQueue();
    auto inFlight = std::make_shared<engine::PendingWork>(engine::Engine::Current().BeginPendingWork());
    if (!client) {
        services::SntpClientOptions options;
        options.nameServers = nameServers;
        client = std::make_unique<services::SntpClient>(std::move(options));
    }
    // Runs on the network thread: it only appends to the queue, and its log line travels to the
    // main thread like everything else the game logs.
    client->Request(timeServerHost, timeServerPort,
                    [queue, mainThread, inFlight,
                     callback = std::move(callback)](const services::SntpOutcome& outcome) mutable {
                        const std::shared_ptr<ResultQueue> target = queue.lock();
                        if (!target) return;  // nobody is left to hand the answer to
                        if (outcome.Succeeded()) {
                            target->Append(Entry(NetworkResult(outcome.transmitTime), std::move(callback)));
                            inFlight->End();
                            return;
                        }
                        if (outcome.failure == services::SntpFailure::Socket) {
                            WriteConsoleLine("Socket Error: " + outcome.error);
                        } else if (const auto posting = mainThread.lock()) {
                            posting->Post([message = "Could not get NTP time. " + outcome.error] {
                                engine::Log::Warning(message);
                            });
                        }
                        target->Append(Entry(std::nullopt, std::move(callback)));
                        inFlight->End();
                    });
}

TimeManagerResult TimeManager::LocalTime() const {
    return TimeManagerResult(false, (engine::UtcNow() - TimeManagerResult::Epoch()).TotalSeconds());
}

int TimeManager::PendingAnswerCount() const {
    return resultQueue->Count();
}

engine::Routine TimeManager::DeliverAnswers() {
    do {
        co_await engine::WaitForSeconds(DeliveryInterval);
        const std::optional<Entry> next = resultQueue->TakeOldest();
        if (!next) continue;
        const TimeManagerResult result = next->Item1() ? *next->Item1() : LocalTime();
        // A throwing listener is logged and skipped: it must neither rob the requester of its
        // answer nor end the delivery for the rest of the run.
        engine::Guarded([&] { OnTimeRetrieved.Raise(result); });
        if (const Callback& callback = next->Item2()) engine::Guarded([&] { callback(result); });
    } while (alive);
}

}  // namespace core
