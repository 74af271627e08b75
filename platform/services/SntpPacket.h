#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace services {

// The server's transmit time stamp: seconds since 1900-01-01 00:00 UTC and the fraction of a
// second in units of 2^-32 s, both as sent.
struct SntpTimestamp {
    std::uint32_t seconds = 0;
    std::uint32_t fraction = 0;
    friend bool operator==(const SntpTimestamp&, const SntpTimestamp&) = default;
};

enum class SntpFailure {
    None,
    // The name lookup, the socket or its connect failed before anything was sent.
    Request,
    // The send or the receive failed, or no answer came within the receive time-out.
    Socket,
    // A datagram came back but it does not carry a server's time.
    InvalidAnswer,
};

// How one exchange ended. A record rather than a utility::Result: a failure carries its kind
// beside its text, and the time manager words its log by the kind.
struct SntpOutcome {
    SntpFailure failure = SntpFailure::None;
    SntpTimestamp transmitTime;  // meaningful only when failure is None
    // Request: the failure's message. Socket: the socket error's name ("TimedOut",
    // "ConnectionRefused"...). InvalidAnswer: what is wrong with the answer.
    std::string error;

    bool Succeeded() const { return failure == SntpFailure::None; }
};

// The simple network time protocol's two datagrams, as this game speaks them.
class SntpPacket {
public:
    static constexpr std::size_t Size = 48;

    // Leap indicator 0, version 3, mode 3 (client); everything else zero.
    static std::array<std::uint8_t, Size> MakeRequest();

    // Reads the transmit time stamp (bytes 40 to 47, big-endian) and nothing else, so a server that
    // fills in only that still gives the time. A datagram shorter than 48 bytes and a zero transmit
    // time (our own request echoed back, say) are no network time: they fail as InvalidAnswer,
    // since taking them would set the player's clock to 1900.
    static SntpOutcome ReadAnswer(std::span<const std::uint8_t> answer);
};

}  // namespace services
