/*
 * Adds SNTP answers to a UdpTestServer, which does the receiving, storing and sending. Requests
 * are addressed by arrival index: a test waits for a count, builds an answer with one of the
 * static makers and sends it to that index.
 */
#include "testsupport/SntpTestServer.h"

#include "testsupport/Network.h"

namespace testsupport {

namespace {

void WriteBigEndian(SntpTestServer::Bytes& bytes, std::size_t at, std::uint32_t value) {
    // The shifts run 24, 16, 8, 0, so 0x01020304 is stored as 01 02 03 04.
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

SntpTestServer::SntpTestServer() : server("SntpTestServer") {}

bool SntpTestServer::WaitForRequests(int count, std::chrono::milliseconds limit) {
    return server.WaitForDatagrams(count, limit);
}

int SntpTestServer::RequestCount() const {
    return server.DatagramCount();
}

SntpTestServer::Bytes SntpTestServer::RequestBytes(int index) const {
    return server.DatagramAt(index).bytes;
}

void SntpTestServer::Answer(int index, const Bytes& answer) {
    server.Reply(index, answer);
}

SntpTestServer::Bytes SntpTestServer::MakeAnswer(std::uint32_t seconds, std::uint32_t fraction,
                                                 std::uint8_t mode, std::uint8_t stratum) {
    Bytes answer = TransmitTimeOnly(seconds, fraction);
    // The default mode 4 gives 24 | 4 = 28 (0x1C). The mode has to fit in the low three bits, or
    // it would alter the version.
    answer[0] = static_cast<std::uint8_t>((3 << 3) | mode);  // LI 0, VN 3
    answer[1] = stratum;
    return answer;
}

SntpTestServer::Bytes SntpTestServer::TransmitTimeOnly(std::uint32_t seconds, std::uint32_t fraction) {
    // The transmit time stamp fills the last eight bytes: seconds at 40 to 43, fraction at 44 to
    // 47.
    Bytes answer(48, 0);
    WriteBigEndian(answer, 40, seconds);
    WriteBigEndian(answer, 44, fraction);
    return answer;
}

std::uint16_t SntpTestServer::UnusedPort() {
    return static_cast<std::uint16_t>(ClosedUdpPort());
}

}  // namespace testsupport
