#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "testsupport/Network.h"

namespace testsupport {

// A time server on 127.0.0.1 and an ephemeral port that answers only when told to, so a test
// decides which request gets which answer, in which order, or none. Plain POSIX sockets: it must
// not share code with the client under test.
class SntpTestServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    SntpTestServer() {
        int bound = 0;
        fd = testsupport::BindLoopback(SOCK_DGRAM, bound);
        if (fd < 0) throw std::runtime_error("socket");
        port = static_cast<decltype(port)>(bound);
        receiver = std::thread([this] { ReceiveLoop(); });
    }
    ~SntpTestServer() {
        stopping = true;
        receiver.join();
        ::close(fd);
    }
    SntpTestServer(const SntpTestServer&) = delete;
    SntpTestServer& operator=(const SntpTestServer&) = delete;

    std::uint16_t Port() const { return port; }

    // Waits in real time, since the requests come over a real socket.
    bool WaitForRequests(int count, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, limit, [&] { return static_cast<int>(requests.size()) >= count; });
    }
    int RequestCount() const {
        std::lock_guard lock(mutex);
        return static_cast<int>(requests.size());
    }
    Bytes RequestBytes(int index) const {
        std::lock_guard lock(mutex);
        return requests.at(static_cast<std::size_t>(index)).bytes;
    }

    // Sends `answer` to whoever sent request `index` (in arrival order).
    void Answer(int index, const Bytes& answer) {
        sockaddr_in to{};
        {
            std::lock_guard lock(mutex);
            to = requests.at(static_cast<std::size_t>(index)).from;
        }
        ::sendto(fd, answer.data(), answer.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    // A server's answer carrying the given transmit time stamp.
    static Bytes MakeAnswer(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t mode = 4,
                            std::uint8_t stratum = 2) {
        Bytes answer(48, 0);
        answer[0] = static_cast<std::uint8_t>((3 << 3) | mode);  // LI 0, VN 3
        answer[1] = stratum;
        WriteBigEndian(answer, 40, seconds);
        WriteBigEndian(answer, 44, fraction);
        return answer;
    }

    // A UDP port on 127.0.0.1 where nobody listens (bound once, then let go).
    static std::uint16_t UnusedPort() { return static_cast<std::uint16_t>(testsupport::ClosedUdpPort()); }

private:
    struct Received {
        Bytes bytes;
        sockaddr_in from;
    };

    static void WriteBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }

    void ReceiveLoop() {
        while (!stopping) {
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            Received received{Bytes(512), {}};
            socklen_t length = sizeof received.from;
            const ssize_t size = ::recvfrom(fd, received.bytes.data(), received.bytes.size(), 0,
                                            reinterpret_cast<sockaddr*>(&received.from), &length);
            if (size < 0) continue;
            received.bytes.resize(static_cast<std::size_t>(size));
            {
                std::lock_guard lock(mutex);
                requests.push_back(std::move(received));
            }
            arrived.notify_all();
        }
    }

    int fd = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Received> requests;
    std::thread receiver;
};

}  // namespace testsupport
