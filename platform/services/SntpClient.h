#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/SntpPacket.h"

namespace services {

struct SntpClientOptions {
    // From the moment the receive begins, as a socket's receive time-out counts.
    std::chrono::milliseconds receiveTimeout{1000};
    // How long a name lookup may take, all its tries together, before the request fails.
    std::chrono::milliseconds lookupTimeout{3000};
    // The name servers to ask, "127.0.0.1:5353" or several separated by commas; empty asks the
    // ones the system is configured with (and its hosts file first).
    std::string nameServers;
};

// Asks time servers over SNTP. Every request looks the host up (IPv4, first address), opens its
// own UDP socket, sends the 48-byte request and waits for the answer at most the receive time-out.
// All of that runs on the client's own network thread, so the caller never blocks on the network.
//
// One thread serves every request of the client with asynchronous sockets and an asynchronous
// resolver (c-ares): overlapping requests, lookups included, each run at once and get their full
// time-outs, and destroying the client cancels everything in flight at once instead of waiting out
// a blocked receive or a slow name server.
class SntpClient {
public:
    // Runs on the network thread, exactly once per request, unless the client is destroyed first.
    using Completion = std::function<void(const SntpOutcome&)>;

    static constexpr std::uint16_t DefaultPort = 123;

    explicit SntpClient(SntpClientOptions options = {});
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
