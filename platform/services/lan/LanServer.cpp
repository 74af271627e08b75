/*
 * Accepts TCP connections and keeps the map of connected peers, while the core it owns does their
 * reading, writing and delivery. Listen opens the acceptor and arms one asynchronous accept, whose
 * completion runs inside Poll, enters the new peer in the map and arms the next. Peers leave the
 * map through the core's onClosed callback, whichever side caused the close. Shutdown empties the
 * map itself and can be followed by another Listen.
 */
#include "platform/services/lan/LanServer.h"

#include <map>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/services/lan/LanCore.h"

namespace services {

struct LanServer::Sockets {
    explicit Sockets(asio::io_context& io) : acceptor(io) {}
    asio::ip::tcp::acceptor acceptor;
    std::map<int, std::shared_ptr<detail::LanPeer>> peers;
    // Counts up and is not reset by Shutdown, so an old id does not come to mean a new connection.
    // Starting at 1 keeps ids apart from the 0 that clients use.
    int nextId = 1;
    int maxConnections = 8;
    std::uint16_t port = 0;
};

LanServer::LanServer(std::string logName)
    : core(std::make_unique<detail::LanCore>(std::move(logName))),
      sockets(std::make_unique<Sockets>(core->Io())) {
    core->onClosed = [this](const std::shared_ptr<detail::LanPeer>& peer) { sockets->peers.erase(peer->id); };
}

LanServer::~LanServer() {
    Shutdown();
    // The acceptor and the peers' sockets are bound to the core's io_context, so they go before
    // the core does.
    sockets.reset();
}

utility::Status LanServer::Listen(std::uint16_t port, const std::string& address, int maxConnections) {
    if (IsActive()) return utility::Fail("the server is already listening on port " + std::to_string(Port()));
    std::error_code error;
    const asio::ip::address local = asio::ip::make_address(address, error);
    if (error) return utility::Fail("\"" + address + "\" is not an address to listen on");
    asio::ip::tcp::acceptor& acceptor = sockets->acceptor;
    const asio::ip::tcp::endpoint endpoint(local, port);
    // Each step runs only if the one before it succeeded, so `error` holds the first failure for
    // the message below.
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        std::error_code ignored;
        // IsActive asks whether the acceptor is open; left open after a failed bind, it would
        // report a server that does not listen and block the next Listen.
        acceptor.close(ignored);
        return utility::Fail("cannot listen on " + address + ":" + std::to_string(port) + ": " +
                             error.message());
    }
    // Read back from the socket because a requested port 0 is replaced by the one the system
    // picked.
    sockets->port = acceptor.local_endpoint(error).port();
    sockets->maxConnections = maxConnections < 1 ? 1 : maxConnections;
    Accept();
    return {};
}

void LanServer::Accept() {
    // The socket must exist before the accept starts. The handler's copy of the pointer keeps the
    // peer alive until the accept completes.
    auto peer = std::make_shared<detail::LanPeer>(core->Io());
    sockets->acceptor.async_accept(peer->socket, [this, peer](const std::error_code& error) {
        // Returning without a new Accept ends the chain. The second test catches an accept that
        // had already succeeded when the acceptor was closed.
        if (error == asio::error::operation_aborted || !sockets->acceptor.is_open()) return;
        if (!error) {
            std::error_code ignored;
            const asio::ip::tcp::endpoint remote = peer->socket.remote_endpoint(ignored);
            peer->address = remote.address().to_string();
            if (static_cast<int>(sockets->peers.size()) >= sockets->maxConnections) {
                engine::Log::Warning("[" + core->LogName() + "] Refused a connection from " + peer->address +
                                     ": the server takes " + std::to_string(sockets->maxConnections) +
                                     (sockets->maxConnections == 1 ? " connection." : " connections."));
                peer->socket.close(ignored);
            } else {
                peer->id = sockets->nextId++;
                peer->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                // The peer is in the map before Open raises its notice, so a handler of 32 can
                // already answer it by id.
                sockets->peers[peer->id] = peer;
                core->Open(peer);
            }
        } else {
            engine::Log::Warning("[" + core->LogName() +
                                 "] Accepting a connection failed: " + error.message());
        }
        Accept();
    });
}

std::uint16_t LanServer::Port() const {
    return IsActive() ? sockets->port : 0;
}

bool LanServer::IsActive() const {
    return sockets->acceptor.is_open();
}

int LanServer::ConnectionCount() const {
    return static_cast<int>(sockets->peers.size());
}

void LanServer::RegisterHandler(std::uint16_t id, Handler handler) {
    core->RegisterHandler(id, std::move(handler));
}

void LanServer::UnregisterHandler(std::uint16_t id) {
    core->UnregisterHandler(id);
}

void LanServer::SendToAll(const LanMessage& message) {
    // A copy: a failing send closes its peer, which leaves the map.
    const auto peers = sockets->peers;
    for (const auto& [id, peer] : peers) core->Send(peer, message);
}

bool LanServer::Send(int connectionId, const LanMessage& message) {
    const auto found = sockets->peers.find(connectionId);
    if (found == sockets->peers.end()) return false;
    // A copy of the pointer, not a reference into the map: a send that closes the peer erases its
    // entry while the call still uses the peer.
    const std::shared_ptr<detail::LanPeer> peer = found->second;
    core->Send(peer, message);
    // True means that the connection was found, not that the message has arrived.
    return true;
}

void LanServer::Disconnect(int connectionId) {
    const auto found = sockets->peers.find(connectionId);
    if (found == sockets->peers.end()) return;
    const std::shared_ptr<detail::LanPeer> peer = found->second;
    core->Close(peer, "closed by the server");
}

void LanServer::Shutdown() {
    std::error_code ignored;
    sockets->acceptor.close(ignored);
    // The map is emptied first, so the erase in onClosed finds nothing and cannot disturb the loop
    // over the moved peers.
    const auto peers = std::exchange(sockets->peers, {});
    for (const auto& [id, peer] : peers) core->Close(peer, "the server shut down", false);
    core->ClearInbox();
    // Let the cancelled operations finish now, so none of them outlives the shutdown.
    core->Io().restart();
    core->Io().poll();
}

void LanServer::Poll() {
    core->Poll();
}

}  // namespace services
