#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace testsupport {

// A UDP server on 127.0.0.1 and an ephemeral port that keeps the datagrams it receives, each with
// its sender, so a test can answer any of them later, in any order, or never. The test servers of
// the protocols are built on it. Plain POSIX sockets: it must not share code with the clients under
// test.
class UdpTestServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct Datagram {
        Bytes bytes;
        sockaddr_in from{};
    };

    // Both run on the receiver thread. `accepts` decides whether a datagram is kept (all are when it
    // is empty); `kept` runs after a datagram is kept and counted, for a server that answers at once.
    struct Hooks {
        std::function<bool(const Datagram&)> accepts;
        std::function<void(const Datagram&)> kept;
    };

    // Throws TestServerError when no socket can be bound; `serverName` says whose.
    explicit UdpTestServer(const char* serverName, Hooks hooks = {});
    ~UdpTestServer();
    UdpTestServer(const UdpTestServer&) = delete;
    UdpTestServer& operator=(const UdpTestServer&) = delete;

    std::uint16_t Port() const { return port; }

    // Waits in real time, since the datagrams come over a real socket.
    bool WaitForDatagrams(int count, std::chrono::milliseconds limit);
    int DatagramCount() const;
    // The kept datagram at `index`, in arrival order.
    Datagram DatagramAt(int index) const;

    void SendTo(const sockaddr_in& to, std::span<const std::uint8_t> bytes) const;
    // Sends `bytes` to whoever sent datagram `index`.
    void Reply(int index, std::span<const std::uint8_t> bytes) const;

private:
    void ReceiveLoop();

    Hooks hooks;
    int fd = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Datagram> datagrams;
    std::thread receiver;
};

}  // namespace testsupport
