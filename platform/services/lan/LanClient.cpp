/*
 * Runs one outgoing connection on top of a LanCore, which does the reading, writing and handler
 * calls. Connect only starts the attempt; its completion runs inside a later Poll and hands the
 * peer to the core. The members peer and connecting together hold the state: no peer is idle, a
 * peer with connecting set is an attempt under way, and an open peer without it is a connection.
 */
#include "platform/services/lan/LanClient.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/services/lan/LanCore.h"

namespace services {

LanClient::LanClient(std::string logName) : core(std::make_unique<detail::LanCore>(std::move(logName))) {}

LanClient::~LanClient() {
    Shutdown();
}

utility::Status LanClient::Connect(const std::string& address, std::uint16_t port) {
    if (connecting || IsConnected())
        return utility::Fail("the client is already " +
                             std::string(connecting ? "connecting to " : "connected to ") + serverAddress);
    std::error_code error;
    const asio::ip::address remote = asio::ip::make_address(address, error);
    if (error) return utility::Fail("\"" + address + "\" is not an address to connect to");
    auto next = std::make_shared<detail::LanPeer>(core->Io());
    next->address = address;
    peer = next;
    connecting = true;
    serverAddress = address;
    next->socket.async_connect(
        asio::ip::tcp::endpoint(remote, port), [this, next, address, port](const std::error_code& failure) {
            // After a Shutdown and a new Connect, the old attempt's completion must not clear
            // connecting or reset the peer of the new one.
            if (peer != next) return;  // shut down or replaced since
            connecting = false;
            if (failure) {
                engine::Log::Warning("[" + core->LogName() + "] Cannot connect to " + address + ":" +
                                     std::to_string(port) + ": " + failure.message() + ".");
                std::error_code ignored;
                next->socket.close(ignored);
                next->closed = true;
                peer.reset();
                return;
            }
            std::error_code ignored;
            // Turns off Nagle's algorithm so that small messages go out without waiting; the
            // connection works without it, so an error is ignored.
            next->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            core->Open(next);
        });
    return {};
}

bool LanClient::IsConnecting() const {
    return connecting;
}

bool LanClient::IsConnected() const {
    return peer != nullptr && !connecting && !peer->closed;
}

void LanClient::RegisterHandler(std::uint16_t id, Handler handler) {
    core->RegisterHandler(id, std::move(handler));
}

void LanClient::UnregisterHandler(std::uint16_t id) {
    core->UnregisterHandler(id);
}

// True means the message was handed to the core, not that it arrived.
bool LanClient::Send(const LanMessage& message) {
    if (!IsConnected()) return false;
    core->Send(peer, message);
    return true;
}

void LanClient::Shutdown() {
    if (const std::shared_ptr<detail::LanPeer> current = std::exchange(peer, nullptr)) {
        // An attempt was never opened in the core, so its socket is closed directly, with no
        // closing notice or log line.
        if (connecting) {
            std::error_code ignored;
            current->socket.close(ignored);
            current->closed = true;
        } else {
            core->Close(current, "the client shut down", false);
        }
    }
    connecting = false;
    core->ClearInbox();
    core->Io().restart();
    // Lets the completions cancelled by the close run now and release the peer they hold; they
    // find it replaced or closed and return.
    core->Io().poll();
}

void LanClient::Poll() {
    core->Poll();
    // Lets go of a lost connection once its core has polled; serverAddress keeps the last address.
    if (peer != nullptr && peer->closed && !connecting) peer.reset();
}

}  // namespace services
