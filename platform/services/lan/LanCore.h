#pragma once

// The sockets and delivery shared by the LAN server and client; included by their sources only,
// so that the game's headers never see Asio.

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <array>
#include <asio.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services/lan/LanMessage.h"

namespace services::detail {

// One TCP connection: its socket, what it has read and what waits to be written.
struct LanPeer {
    explicit LanPeer(asio::io_context& io) : socket(io) {}
    int id = 0;
    asio::ip::tcp::socket socket;
    std::string address;
    LanFrameReader reader;
    std::array<char, 4096> readBuffer{};
    std::deque<std::string> outgoing;
    std::size_t outgoingBytes = 0;
    bool writing = false;
    bool closed = false;
    int queued = 0;  // its messages waiting in the inbox
};

// Runs the sockets of one endpoint on the caller's thread: Poll runs at most a bounded number of
// socket completions and then hands the messages they produced to the handlers, so a peer that
// floods costs a frame a bounded amount of work and never blocks it.
class LanCore {
public:
    using Handler = std::function<void(const LanMessage&)>;

    // Socket completions run per poll, each reading at most one buffer.
    static constexpr int MaxCompletionsPerPoll = 32;
    // Messages handed to the handlers per poll; the rest wait for the next.
    static constexpr int MaxMessagesPerPoll = 256;
    // A peer with more undelivered messages than this sends faster than the game reads: it is dropped.
    static constexpr int MaxQueuedPerPeer = 2048;
    // Bytes waiting to be written to one peer before it counts as gone.
    static constexpr std::size_t MaxOutgoingBytes = 1 << 20;

    explicit LanCore(std::string logName);
    ~LanCore();

    asio::io_context& Io() { return io; }
    const std::string& LogName() const { return name; }

    void RegisterHandler(std::uint16_t id, Handler handler);
    void UnregisterHandler(std::uint16_t id);
    bool HasHandler(std::uint16_t id) const { return handlers.contains(id); }

    // Starts the read loop of a connected peer and raises its connection notice.
    void Open(const std::shared_ptr<LanPeer>& peer);
    // Closes the peer; `notify` raises its disconnection notice (33).
    void Close(const std::shared_ptr<LanPeer>& peer, const std::string& reason, bool notify = true);
    void Send(const std::shared_ptr<LanPeer>& peer, const LanMessage& message);
    // Drops every undelivered message and notice (after a shutdown).
    void ClearInbox();
    void Poll();

    // Called when a peer closes, after its notice is queued.
    std::function<void(const std::shared_ptr<LanPeer>&)> onClosed;

private:
    struct Delivery {
        LanMessage message;
        std::weak_ptr<LanPeer> peer;
    };
    void StartRead(const std::shared_ptr<LanPeer>& peer);
    void StartWrite(const std::shared_ptr<LanPeer>& peer);
    void Queue(const std::shared_ptr<LanPeer>& peer, LanMessage message);

    std::string name;
    asio::io_context io;
    std::unordered_map<std::uint16_t, Handler> handlers;
    std::deque<Delivery> inbox;
    std::uint64_t clearCount = 0;  // bumped by ClearInbox, so a delivery loop sees it
};

}  // namespace services::detail
