/*
 * Receives datagrams on a background thread and stores them under a mutex, while test threads
 * wait, count, copy and reply. ReceiveLoop polls, reads, filters through `accepts`, stores, wakes
 * waiters and then calls `kept`. Replies go out through the same socket, so clients see them come
 * from the port they wrote to.
 */
#include "testsupport/UdpTestServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "testsupport/Network.h"

namespace testsupport {

UdpTestServer::UdpTestServer(const char* serverName, Hooks given) : hooks(std::move(given)) {
    int bound = 0;
    fd = BindLoopback(SOCK_DGRAM | SOCK_CLOEXEC, bound);
    if (fd < 0)
        throw TestServerError(std::string(serverName) + ": no UDP socket can be bound on 127.0.0.1 (" +
                              std::strerror(errno) + ")");
    port = static_cast<std::uint16_t>(bound);
    // The thread starts last because it uses the socket at once.
    receiver = std::thread([this] { ReceiveLoop(); });
}

UdpTestServer::~UdpTestServer() {
    // The descriptor may be closed only after the join, since the loop could otherwise poll a
    // closed or reused one. The loop notices the flag within about 20 ms when idle.
    stopping = true;
    receiver.join();
    ::close(fd);
}

bool UdpTestServer::WaitForDatagrams(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    // The count is a total since the start, so datagrams that came before the call count too.
    return arrived.wait_for(lock, limit, [&] { return static_cast<int>(datagrams.size()) >= count; });
}

int UdpTestServer::DatagramCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(datagrams.size());
}

UdpTestServer::Datagram UdpTestServer::DatagramAt(int index) const {
    std::lock_guard lock(mutex);
    // Returns a copy, because the receiver thread may reallocate the vector once the lock is gone.
    // An index out of range throws std::out_of_range, a negative one included, as it converts to a
    // huge value.
    return datagrams.at(static_cast<std::size_t>(index));
}

void UdpTestServer::SendTo(const sockaddr_in& to, std::span<const std::uint8_t> bytes) const {
    ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void UdpTestServer::Reply(int index, std::span<const std::uint8_t> bytes) const {
    SendTo(DatagramAt(index).from, bytes);
}

void UdpTestServer::ReceiveLoop() {
    while (!stopping) {
        pollfd waiting{fd, POLLIN, 0};
        // The short timeout brings the loop back to check `stopping` even when nothing arrives.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        // A datagram longer than 512 bytes is cut to that length; a shorter one is trimmed to its
        // real size below.
        Datagram received{Bytes(512), {}};
        socklen_t length = sizeof received.from;
        const ssize_t size = ::recvfrom(fd, received.bytes.data(), received.bytes.size(), 0,
                                        reinterpret_cast<sockaddr*>(&received.from), &length);
        if (size < 0) continue;
        received.bytes.resize(static_cast<std::size_t>(size));
        if (hooks.accepts && !hooks.accepts(received)) continue;
        {
            // The lock ends with this block, so `kept` can call Reply() or DatagramCount(), which
            // take the same mutex, without deadlock.
            std::lock_guard lock(mutex);
            datagrams.push_back(received);
        }
        arrived.notify_all();
        if (hooks.kept) hooks.kept(received);
    }
}

}  // namespace testsupport
