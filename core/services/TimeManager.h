#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/services/TimeManagerResult.h"
#include "platform/engine/Component.h"
#include "utility/Event.h"
#include "utility/Tuple.h"

namespace services {
class SntpClient;
}

namespace core {

// Network time for the whole run: asks the time server over SNTP and hands each answer, or the
// device's clock when the server cannot be reached or answers nonsense, to the main thread. There
// it raises OnTimeRetrieved and then calls the requester's callback, one answer every 0.25 s of
// game time, in the order the answers came in. A child of the hub; main thread only.
class TimeManager : public engine::Component {
public:
    using Callback = std::function<void(TimeManagerResult)>;

    // The settings that name the time server; the port and the name servers only move for tests
    // (no name servers named: the system's are asked).
    static constexpr const char* TimeServerHostKey = "TimeManager.timeServerHost";
    static constexpr const char* TimeServerHostDefault = "pool.ntp.org";
    static constexpr const char* TimeServerPortKey = "TimeManager.timeServerPort";
    static constexpr int TimeServerPortDefault = 123;
    static constexpr const char* NameServersKey = "TimeManager.nameServers";

    static constexpr float DeliveryInterval = 0.25f;

    TimeManager();
    ~TimeManager() override;

    // Returns at once; the answer comes later through OnTimeRetrieved and then `callback` (an
    // empty callback is skipped). Every request ends in exactly one answer while this lives.
    // Without an internet connection nothing is looked up or sent: the device clock is queued at
    // once.
    void RequestTimeWithCallback(Callback callback);
    void RequestTime();

    // The device's clock: (false, seconds from 1900-01-01 00:00 UTC to now).
    TimeManagerResult LocalTime() const;

    const std::string& TimeServerHost() const { return timeServerHost; }
    // Answers waiting for their turn on the main thread (tests and the developer panel).
    int PendingAnswerCount() const;

    utility::Event<TimeManagerResult> OnTimeRetrieved;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // An empty result stands for the device clock: the engine's clock belongs to the main thread,
    // so it is read there, when the answer is handed over.
    using Entry = utility::Tuple<std::optional<TimeManagerResult>, Callback>;

    // The hand-over between the network thread and the main thread. Requests in flight hold it
    // weakly, so an answer that comes after this component is gone is dropped.
    struct ResultQueue {
        mutable std::mutex mutex;
        std::deque<Entry> entries;

        void Append(Entry entry);
        std::optional<Entry> TakeOldest();
        int Count() const;
    };

    void LoadServerSettings();
    engine::Routine DeliverAnswers();

    std::string timeServerHost = TimeServerHostDefault;
    std::uint16_t timeServerPort = TimeServerPortDefault;
    std::string nameServers;
    std::shared_ptr<ResultQueue> resultQueue;
    bool alive = false;
    // Made by the first request. Declared last so it goes first: its thread is joined, and the
    // lookups and exchanges in flight cancelled, before anything they could touch goes.
    std::unique_ptr<services::SntpClient> client;
};

}  // namespace core
