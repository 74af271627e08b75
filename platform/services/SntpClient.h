#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/SntpPacket.h"

namespace services {

// Asks time servers over SNTP. Every request resolves the host (IPv4, first address), opens its
// own UDP socket, sends the 48-byte request and waits for the answer at most `receiveTimeout`
// from the moment the receive begins. All of that runs on the client's own network thread, so
// the caller never blocks on the network.
//
// One thread serves every request of the client with asynchronous sockets: overlapping requests
// each get their full time-out, and destroying the client cancels what is in flight at once
// instead of waiting out blocked receives.
class SntpClient {
public:
    // Runs on the network thread, exactly once per request, unless the client is destroyed first.
    using Completion = std::function<void(const SntpOutcome&)>;

    static constexpr std::uint16_t kDefaultPort = 123;
    static constexpr std::chrono::milliseconds kDefaultReceiveTimeout{1000};

    explicit SntpClient(std::chrono::milliseconds receiveTimeout = kDefaultReceiveTimeout);
    // Cancels the requests in flight and joins the network thread; their completions never run.
    ~SntpClient();
    SntpClient(const SntpClient&) = delete;
    SntpClient& operator=(const SntpClient&) = delete;

    // Returns at once. Call from one thread (the main thread in the game).
    void Request(std::string host, std::uint16_t port, Completion completion);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace services
