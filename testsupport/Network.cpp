/*
 * Makes loopback sockets on ports the kernel picks, and sends whole buffers over connected ones.
 * The closed-port helpers build on the same bind and give back a number whose socket is already
 * shut.
 */
#include "testsupport/Network.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>

namespace testsupport {

int BindLoopback(int type, int& port) {
    const int fd = ::socket(AF_INET, type, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel choose a free port, so getsockname has to read back which one it
    // was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

namespace {
// Bind to an ephemeral port, note it, and let it go: nothing else is bound there now.
int ClosedPort(int type) {
    int port = 0;
    const int fd = BindLoopback(type, port);
    // When the bind failed, `port` is still 0, and that is what the caller gets.
    if (fd >= 0) ::close(fd);
    return port;
}
}  // namespace

int ClosedUdpPort() {
    return ClosedPort(SOCK_DGRAM);
}
int ClosedTcpPort() {
    return ClosedPort(SOCK_STREAM);
}

bool SendAll(int fd, std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE could end the
        // test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace testsupport
