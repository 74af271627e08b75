#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/lan/LanMessage.h"
#include "utility/Result.h"

namespace services {

namespace detail {
class LanCore;
struct LanPeer;
}  // namespace detail

// The LAN layer's TCP server. It listens on a port, takes up to a set number of connections (a
// further one is closed at once, and logged) and hands each message to the handler registered for
// its id, with the connection it came on. A new connection raises the handler of 32, a lost one
// that of 33. Nothing runs behind the caller's back: Poll, called once a frame on the main thread,
// does the socket work and runs the handlers, and never blocks.
class LanServer {
public:
    using Handler = std::function<void(const LanMessage&)>;

    explicit LanServer(std::string logName = "LanServer");
    ~LanServer();
    LanServer(const LanServer&) = delete;
    LanServer& operator=(const LanServer&) = delete;

    // Port 0 takes a free port (Port() tells which). The address is the local one to listen on.
    utility::Status Listen(std::uint16_t port, const std::string& address = "0.0.0.0",
                           int maxConnections = 8);
    std::uint16_t Port() const;
    bool IsActive() const;
    int ConnectionCount() const;

    void RegisterHandler(std::uint16_t id, Handler handler);
    void UnregisterHandler(std::uint16_t id);

    void SendToAll(const LanMessage& message);
    // False when there is no such connection.
    bool Send(int connectionId, const LanMessage& message);
    void Disconnect(int connectionId);
    // Stops listening and closes every connection, without raising 33; undelivered messages go.
    void Shutdown();

    void Poll();

private:
    void Accept();

    std::unique_ptr<detail::LanCore> core;
    struct Sockets;
    std::unique_ptr<Sockets> sockets;
};

}  // namespace services
