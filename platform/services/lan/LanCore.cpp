/*
 * Moves framed messages between sockets and handlers, all from within Poll. Open starts a chain of
 * reads whose bytes go through the peer's frame reader into one shared inbox, and Poll then passes
 * the inbox to the handlers by message id. Send encodes into the peer's outgoing queue, which is
 * written one frame at a time. Every failure ends in Close, and the completions still pending
 * check the closed flag before touching the peer.
 */
#include "platform/services/lan/LanCore.h"

#include <utility>

#include "platform/engine/Log.h"

namespace services::detail {

LanCore::LanCore(std::string logName) : name(std::move(logName)) {}

LanCore::~LanCore() = default;

void LanCore::RegisterHandler(std::uint16_t id, Handler handler) {
    handlers[id] = std::move(handler);
}

void LanCore::UnregisterHandler(std::uint16_t id) {
    handlers.erase(id);
}

void LanCore::Open(const std::shared_ptr<LanPeer>& peer) {
    LanMessage notice = LanMessage::Integer(LanMessage::ConnectId, 0);
    notice.connectionId = peer->id;
    // The notice goes in before the first read starts, so the connect handler runs ahead of any
    // message of this peer. It carries no peer, which exempts it from the queue count and from
    // being dropped on close.
    inbox.push_back({std::move(notice), {}});
    StartRead(peer);
}

void LanCore::Close(const std::shared_ptr<LanPeer>& peer, const std::string& reason, bool notify) {
    // Makes a second Close harmless, so one connection gives at most one notice and one onClosed
    // call.
    if (peer->closed) return;
    peer->closed = true;
    std::error_code ignored;
    peer->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    peer->socket.close(ignored);
    peer->outgoing.clear();
    peer->outgoingBytes = 0;
    engine::Log::Info("[" + name + "] Connection " + std::to_string(peer->id) + " with " + peer->address +
                      " closed: " + reason + ".");
    if (notify) {
        LanMessage notice = LanMessage::Integer(LanMessage::DisconnectId, 0);
        notice.connectionId = peer->id;
        // With no peer attached the notice still gets delivered, although Poll drops the closed
        // peer's waiting messages.
        inbox.push_back({std::move(notice), {}});
    }
    if (onClosed) onClosed(peer);
}

void LanCore::Send(const std::shared_ptr<LanPeer>& peer, const LanMessage& message) {
    if (peer->closed) return;
    std::string frame = LanFrame::Encode(message);
    peer->outgoingBytes += frame.size();
    peer->outgoing.push_back(std::move(frame));
    // The total includes the frame being written and the one just added. Exactly MaxOutgoingBytes
    // is still accepted; one byte more closes the connection.
    if (peer->outgoingBytes > MaxOutgoingBytes) {
        engine::Log::Warning("[" + name + "] Dropped connection " + std::to_string(peer->id) +
                             ": it does not read what is sent to it.");
        Close(peer, "not reading");
        return;
    }
    // A write under way picks up the new frame when it completes; a second async_write at the same
    // time could mix the bytes of two frames.
    if (!peer->writing) StartWrite(peer);
}

void LanCore::ClearInbox() {
    inbox.clear();
    // Tells a Poll that is in the middle of delivering that the inbox was cleared by a handler.
    ++clearCount;
}

void LanCore::Queue(const std::shared_ptr<LanPeer>& peer, LanMessage message) {
    // Counts this peer's messages waiting in the inbox; Poll takes one off for each it removes.
    if (++peer->queued > MaxQueuedPerPeer) {
        engine::Log::Warning("[" + name + "] Dropped connection " + std::to_string(peer->id) +
                             ": it sends messages faster than the game reads them.");
        Close(peer, "flooding");
        return;
    }
    message.connectionId = peer->id;
    inbox.push_back({std::move(message), peer});
}

void LanCore::StartRead(const std::shared_ptr<LanPeer>& peer) {
    peer->socket.async_read_some(
        asio::buffer(peer->readBuffer), [this, peer](const std::error_code& error, std::size_t bytes) {
            if (peer->closed) return;
            if (error) {
                if (peer->reader.Buffered() > 0)
                    engine::Log::Warning("[" + name + "] Connection " + std::to_string(peer->id) +
                                         " ended in the middle of a message (" +
                                         std::to_string(peer->reader.Buffered()) + " bytes dropped).");
                Close(peer, error == asio::error::eof ? "the peer left" : error.message());
                return;
            }
            peer->reader.Feed(std::string_view(peer->readBuffer.data(), bytes));
            // One read can hold several frames or part of one: two and a half frames queue two
            // messages, and the half stays in the reader until more bytes come. A rejected message
            // is skipped and the connection lives on, while a broken stream ends it.
            for (;;) {
                LanFrameReader::Next next = peer->reader.Take();
                if (next.outcome == LanFrameReader::Outcome::NeedMore) break;
                if (next.outcome == LanFrameReader::Outcome::Broken) {
                    engine::Log::Warning("[" + name + "] Connection " + std::to_string(peer->id) +
                                         " sent an unreadable stream: " + next.reason + ".");
                    Close(peer, "unreadable stream");
                    return;
                }
                if (next.outcome == LanFrameReader::Outcome::Rejected) {
                    engine::Log::Warning("[" + name + "] Rejected a message from connection " +
                                         std::to_string(peer->id) + ": " + next.reason + ".");
                    continue;
                }
                Queue(peer, std::move(next.message));
                // Queue may have closed the peer for flooding; the rest of its frames are left and
                // no new read starts.
                if (peer->closed) return;
            }
            StartRead(peer);
        });
}

void LanCore::StartWrite(const std::shared_ptr<LanPeer>& peer) {
    peer->writing = true;
    // The buffer refers to the string without copying it, so a sent frame is popped only in the
    // completion.
    asio::async_write(peer->socket, asio::buffer(peer->outgoing.front()),
                      [this, peer](const std::error_code& error, std::size_t) {
                          peer->writing = false;
                          // Must come before front() is used below, since Close empties the
                          // outgoing queue.
                          if (peer->closed) return;
                          if (error) {
                              Close(peer, error.message());
                              return;
                          }
                          peer->outgoingBytes -= peer->outgoing.front().size();
                          peer->outgoing.pop_front();
                          if (!peer->outgoing.empty()) StartWrite(peer);
                      });
}

void LanCore::Poll() {
    // An io_context that ran out of work stays stopped, and poll_one would then do nothing until a
    // restart.
    if (io.stopped()) io.restart();
    // The limit keeps a busy socket from holding up the frame; what is left waits for the next
    // Poll.
    for (int run = 0; run < MaxCompletionsPerPoll; ++run)
        if (io.poll_one() == 0) break;

    const std::uint64_t clears = clearCount;
    for (int delivered = 0; delivered < MaxMessagesPerPoll && !inbox.empty(); ++delivered) {
        // Moved out before the handler runs, so a handler that clears the inbox does not destroy
        // the message it is reading.
        Delivery delivery = std::move(inbox.front());
        inbox.pop_front();
        if (std::shared_ptr<LanPeer> peer = delivery.peer.lock()) {
            --peer->queued;
            // A message of a connection closed since it was read is dropped with it.
            if (peer->closed) continue;
        }
        const auto handler = handlers.find(delivery.message.id);
        if (handler == handlers.end()) {
            // Ids below FirstGameMessageId, such as a connect notice nobody listens for, are
            // passed over without a warning.
            if (delivery.message.id >= LanMessage::FirstGameMessageId)
                engine::Log::Warning("[" + name + "] Ignored message " + std::to_string(delivery.message.id) +
                                     " from connection " + std::to_string(delivery.message.connectionId) +
                                     ": nothing handles it.");
            continue;
        }
        // A copy: the handler may unregister itself.
        const Handler run = handler->second;
        run(delivery.message);
        if (clearCount != clears) break;  // the handler shut the endpoint down
    }
}

}  // namespace services::detail
