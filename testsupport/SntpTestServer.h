#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "testsupport/UdpTestServer.h"

namespace testsupport {

// A time server on 127.0.0.1 and an ephemeral port that answers only when told to, so a test
// decides which request gets which answer, in which order, or none. Plain POSIX sockets: it must
// not share code with the client under test.
class SntpTestServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    SntpTestServer();

    std::uint16_t Port() const { return server.Port(); }

    // Waits in real time, since the requests come over a real socket.
    bool WaitForRequests(int count, std::chrono::milliseconds limit = std::chrono::seconds(5));
    int RequestCount() const;
    Bytes RequestBytes(int index) const;

    // Sends `answer` to whoever sent request `index` (in arrival order).
    void Answer(int index, const Bytes& answer);

    // A server's answer carrying the given transmit time stamp.
    static Bytes MakeAnswer(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t mode = 4,
                            std::uint8_t stratum = 2);
    // 48 bytes holding nothing but the transmit time stamp: no mode, no stratum, no other time.
    static Bytes TransmitTimeOnly(std::uint32_t seconds, std::uint32_t fraction);

    // A UDP port on 127.0.0.1 where nobody listens (bound once, then let go).
    static std::uint16_t UnusedPort();

private:
    UdpTestServer server;
};

}  // namespace testsupport
