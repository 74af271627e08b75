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

// The LAN layer's TCP client: one connection to a server. A made connection raises the handler
// of 32; losing it raises 33. A connection that cannot be made is logged and leaves the client
// idle, free to try again. Poll, called once a frame on the main thread, does the socket work and
// runs the handlers, and never blocks.
class LanClient {
public:
    using Handler = std::function<void(const LanMessage&)>;

    explicit LanClient(std::string logName = "LanClient");
    ~LanClient();
    LanClient(const LanClient&) = delete;
    LanClient& operator=(const LanClient&) = delete;

    // Starts connecting; fails at once on an address that does not parse, or when the client is
    // already connecting or connected (one connection at a time).
    utility::Status Connect(const std::string& address, std::uint16_t port);
    bool IsConnecting() const;
    bool IsConnected() const;
    const std::string& ServerAddress() const { return serverAddress; }

    void RegisterHandler(std::uint16_t id, Handler handler);
    void UnregisterHandler(std::uint16_t id);

    // False when not connected.
    bool Send(const LanMessage& message);
    // Closes the connection, without raising 33; undelivered messages go.
    void Shutdown();

    void Poll();

private:
    std::unique_ptr<detail::LanCore> core;
    std::shared_ptr<detail::LanPeer> peer;
    bool connecting = false;
    std::string serverAddress;
};

}  // namespace services
