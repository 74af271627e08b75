#include "testsupport/SntpTestServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "testsupport/Network.h"

namespace testsupport {

namespace {

void WriteBigEndian(SntpTestServer::Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

SntpTestServer::SntpTestServer() {
    int bound = 0;
    fd = BindLoopback(SOCK_DGRAM, bound);
    if (fd < 0) throw std::runtime_error("socket");
    port = static_cast<std::uint16_t>(bound);
    receiver = std::thread([this] { ReceiveLoop(); });
}

SntpTestServer::~SntpTestServer() {
    stopping = true;
    receiver.join();
    ::close(fd);
}

bool SntpTestServer::WaitForRequests(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, limit, [&] { return static_cast<int>(requests.size()) >= count; });
}

int SntpTestServer::RequestCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(requests.size());
}

SntpTestServer::Bytes SntpTestServer::RequestBytes(int index) const {
    std::lock_guard lock(mutex);
    return requests.at(static_cast<std::size_t>(index)).bytes;
}

void SntpTestServer::Answer(int index, const Bytes& answer) {
    sockaddr_in to{};
    {
        std::lock_guard lock(mutex);
        to = requests.at(static_cast<std::size_t>(index)).from;
    }
    ::sendto(fd, answer.data(), answer.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

SntpTestServer::Bytes SntpTestServer::MakeAnswer(std::uint32_t seconds, std::uint32_t fraction,
                                                 std::uint8_t mode, std::uint8_t stratum) {
    Bytes answer(48, 0);
    answer[0] = static_cast<std::uint8_t>((3 << 3) | mode);  // LI 0, VN 3
    answer[1] = stratum;
    WriteBigEndian(answer, 40, seconds);
    WriteBigEndian(answer, 44, fraction);
    return answer;
}

SntpTestServer::Bytes SntpTestServer::TransmitTimeOnly(std::uint32_t seconds, std::uint32_t fraction) {
    Bytes answer(48, 0);
    WriteBigEndian(answer, 40, seconds);
    WriteBigEndian(answer, 44, fraction);
    return answer;
}

std::uint16_t SntpTestServer::UnusedPort() {
    return static_cast<std::uint16_t>(ClosedUdpPort());
}

void SntpTestServer::ReceiveLoop() {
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

}  // namespace testsupport
