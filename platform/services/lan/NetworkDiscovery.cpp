/*
 * Announces a game over UDP and hears the announcements of others. Initialize settles the settings
 * and creates the sockets; StartAsServer then sends at an interval, while StartAsClient keeps one
 * asynchronous receive armed. Update drives both: it sends when the time has come, runs a bounded
 * number of receive completions, and then passes the announcements gathered in `heard` to
 * OnReceivedBroadcast. Starting either role stops the one that was running, so an object is a
 * broadcaster or a listener, not both.
 */
#include "platform/services/lan/NetworkDiscovery.h"

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <array>
#include <asio.hpp>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"

namespace services {

namespace {

constexpr std::string_view Magic = "FNDL";
// Magic, key, version, sub-version and data length, 14 bytes in all; the default data "HELLO"
// makes a packet of 19.
constexpr std::size_t AnnouncementHeaderBytes = 4 + 4 + 2 + 2 + 2;
constexpr int MaxPacketsPerFrame = 32;

// Writes the lowest `bytes` bytes, highest first. The key 2222 in 4 bytes becomes 00 00 08 AE.
void Put(std::uint32_t value, int bytes, std::string& out) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

std::uint32_t Get(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the unsigned cast, a byte of 80 or more would be sign-extended where char is signed
    // and spoil the higher bits.
    for (char byte : bytes) value = (value << 8) | static_cast<std::uint8_t>(byte);
    return value;
}

void LogError(const std::string& message) {
    engine::Log::Error("[NetworkDiscovery] " + message);
}

}  // namespace

// The receive writes into `buffer` and `from` after the call that started it has returned, so they
// live here beside the sockets. One receive is armed at a time, so one of each is enough. The
// io_context is declared first because the sockets are built on it and must be destroyed before
// it.
struct NetworkDiscovery::Sockets {
    asio::io_context io;
    asio::ip::udp::socket sender{io};
    asio::ip::udp::socket listener{io};
    asio::ip::udp::endpoint target;
    asio::ip::udp::endpoint from;
    std::array<char, 2048> buffer{};
    bool sendFailureLogged = false;
};

NetworkDiscovery::NetworkDiscovery() = default;

NetworkDiscovery::~NetworkDiscovery() = default;

// Stored settings replace the fields before the checks, so an override is held to the same limits.
// The Start methods call this only if it has not succeeded yet; a later change in the store needs
// another explicit call.
bool NetworkDiscovery::Initialize() {
    if (engine::Engine* current = engine::Engine::TryCurrent()) {
        engine::SettingsStore& settings = current->Settings();
        if (settings.HasKey(BroadcastAddressKey)) broadcastAddress = settings.GetString(BroadcastAddressKey);
        if (settings.HasKey(BroadcastPortKey)) broadcastPort = settings.GetInt(BroadcastPortKey);
    }
    // The port is narrowed to 16 bits when an endpoint is built, where 65536 would silently become
    // 0.
    if (broadcastPort < 0 || broadcastPort > 65535) {
        LogError("The broadcast port " + std::to_string(broadcastPort) + " is not a port.");
        return false;
    }
    if (broadcastData.size() > MaxBroadcastDataBytes) {
        LogError("The broadcast data is longer than " + std::to_string(MaxBroadcastDataBytes) + " bytes.");
        return false;
    }
    // A repeated call keeps the existing sockets, so it does not cut off a running broadcast or
    // listener.
    if (!sockets) sockets = std::make_unique<Sockets>();
    initialized = true;
    return true;
}

bool NetworkDiscovery::StartAsServer() {
    if (!initialized && !Initialize()) return false;
    if (running()) StopBroadcast();
    std::error_code error;
    const asio::ip::address address = asio::ip::make_address(broadcastAddress, error);
    if (error || !address.is_v4()) {
        LogError("\"" + broadcastAddress + "\" is not an IPv4 address to broadcast to.");
        return false;
    }
    sockets->sender.open(asio::ip::udp::v4(), error);
    // The system refuses to send to a broadcast address from a socket without this option.
    if (!error) sockets->sender.set_option(asio::socket_base::broadcast(true), error);
    // Lets a send that cannot proceed at once return an error instead of holding up the frame.
    if (!error) sockets->sender.non_blocking(true, error);
    if (error) {
        LogError("Cannot open the broadcast socket: " + error.message() + ".");
        std::error_code ignored;
        sockets->sender.close(ignored);
        return false;
    }
    sockets->target = asio::ip::udp::endpoint(address, static_cast<std::uint16_t>(broadcastPort));
    sockets->sendFailureLogged = false;
    isServer = true;
    nextBroadcast = 0;
    // The first announcement goes out at once. If it fails, the server still counts as started and
    // Update tries again after the interval.
    Broadcast();
    return true;
}

bool NetworkDiscovery::StartAsClient() {
    if (!initialized && !Initialize()) return false;
    if (running()) StopBroadcast();
    std::error_code error;
    const asio::ip::address address = asio::ip::make_address(listenAddress, error);
    if (error) {
        LogError("\"" + listenAddress + "\" is not an address to listen on.");
        return false;
    }
    const asio::ip::udp::endpoint endpoint(address, static_cast<std::uint16_t>(broadcastPort));
    asio::ip::udp::socket& listener = sockets->listener;
    listener.open(endpoint.protocol(), error);
    // Several listeners on one machine (two games, a test beside a game) share the port.
    if (!error) listener.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) listener.bind(endpoint, error);
    if (error) {
        LogError("Cannot listen for broadcasts on " + listenAddress + ":" + std::to_string(broadcastPort) +
                 ": " + error.message() + ".");
        std::error_code ignored;
        // The listener must be closed again, or the next start would fail to open a socket that is
        // already open.
        listener.close(ignored);
        return false;
    }
    isClient = true;
    Listen();
    return true;
}

void NetworkDiscovery::StopBroadcast() {
    if (sockets) {
        std::error_code ignored;
        sockets->sender.close(ignored);
        sockets->listener.close(ignored);
        // Closing cancels a pending receive, but its handler still has to run, and it uses this
        // object. The restart is needed because a context that has run out of work ignores poll.
        sockets->io.restart();
        sockets->io.poll();
    }
    // Cleared after the poll, whose completions may still add an announcement.
    heard.clear();
    isServer = false;
    isClient = false;
}

std::uint16_t NetworkDiscovery::BoundPort() const {
    if (!sockets || !isClient) return 0;
    std::error_code error;
    const asio::ip::udp::endpoint local = sockets->listener.local_endpoint(error);
    return error ? 0 : local.port();
}

// Version, sub-version and data length keep only their low 16 bits on the wire.
std::string NetworkDiscovery::EncodeAnnouncement() const {
    std::string packet(Magic);
    Put(static_cast<std::uint32_t>(broadcastKey), 4, packet);
    Put(static_cast<std::uint32_t>(broadcastVersion), 2, packet);
    Put(static_cast<std::uint32_t>(broadcastSubVersion), 2, packet);
    Put(static_cast<std::uint32_t>(broadcastData.size()), 2, packet);
    packet += broadcastData;
    return packet;
}

// The header size is checked before any field is read, since the fixed offsets below rely on it.
utility::Result<std::string> NetworkDiscovery::DecodeAnnouncement(const std::string& packet) const {
    const std::string_view bytes(packet);
    if (bytes.size() < AnnouncementHeaderBytes || bytes.substr(0, 4) != Magic)
        return utility::Fail("not an announcement of this game");
    if (Get(bytes.substr(4, 4)) != static_cast<std::uint32_t>(broadcastKey))
        return utility::Fail("another key");
    // The mask mirrors the two bytes that were sent: a version of 65537 travels as 1 and is
    // compared as 1.
    if (Get(bytes.substr(8, 2)) != static_cast<std::uint32_t>(broadcastVersion & 0xFFFF) ||
        Get(bytes.substr(10, 2)) != static_cast<std::uint32_t>(broadcastSubVersion & 0xFFFF))
        return utility::Fail("another version");
    const std::uint32_t length = Get(bytes.substr(12, 2));
    // The size must match exactly: with a length of 5 the packet has 19 bytes, and 18 or 20 are
    // refused.
    if (length > MaxBroadcastDataBytes || bytes.size() != AnnouncementHeaderBytes + length)
        return utility::Fail("a cut or padded announcement");
    return std::string(bytes.substr(AnnouncementHeaderBytes));
}

void NetworkDiscovery::OnReceivedBroadcast(const std::string&, const std::string&) {}

void NetworkDiscovery::Listen() {
    sockets->listener.async_receive_from(
        asio::buffer(sockets->buffer), sockets->from,
        [this](const std::error_code& error, std::size_t bytes) {
            if (error == asio::error::operation_aborted || !isClient) return;
            if (!error) {
                utility::Result<std::string> data =
                    DecodeAnnouncement(std::string(sockets->buffer.data(), bytes));
                // A packet that does not decode is dropped without a log entry, as other programs
                // may send to the same port. The accepted ones wait for Update, so the hook does
                // not run inside a socket completion.
                if (data) heard.push_back({sockets->from.address().to_string(), std::move(data).Value()});
            }
            // Arms the next receive even after a failed one, so a single error does not end the
            // listening.
            Listen();
        });
}

void NetworkDiscovery::Broadcast() {
    std::error_code error;
    sockets->sender.send_to(asio::buffer(EncodeAnnouncement()), sockets->target, 0, error);
    if (error && !sockets->sendFailureLogged) {
        // Logged once: a machine without a network keeps failing, and the log need not fill up.
        engine::Log::Warning("[NetworkDiscovery] Cannot broadcast to " + broadcastAddress + ":" +
                             std::to_string(broadcastPort) + ": " + error.message() + ".");
        sockets->sendFailureLogged = true;
    }
    // Counted from now and not from the time that was due, so a long frame is followed by one
    // announcement, not a burst to catch up. With an interval of 1, a send at 10.3 sets the next
    // for 11.3.
    nextBroadcast = static_cast<double>(engine::Time::unscaledTime()) + broadcastInterval;
}

void NetworkDiscovery::Update() {
    if (!sockets || !running()) return;
    if (isServer && static_cast<double>(engine::Time::unscaledTime()) >= nextBroadcast) Broadcast();
    // A context without pending work stops itself, as it does for a broadcaster, and would run
    // nothing more until restarted.
    if (sockets->io.stopped()) sockets->io.restart();
    for (int run = 0; run < MaxPacketsPerFrame; ++run)
        if (sockets->io.poll_one() == 0) break;
    // The hook may stop or restart the discovery, which clears `heard`; the loop runs over the
    // other vector, which those calls leave alone. Swapping also lets both keep their memory.
    delivering.swap(heard);
    for (const Heard& announcement : delivering) {
        OnReceivedBroadcast(announcement.address, announcement.data);
        if (!isClient) break;  // stopped by the hook
    }
    delivering.clear();
}

void NetworkDiscovery::OnDestroy() {
    StopBroadcast();
}

}  // namespace services
