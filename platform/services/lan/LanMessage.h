#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "utility/Result.h"

namespace services {

// What a LAN message carries: one integer or one text.
enum class LanMessageKind : std::uint8_t { Integer = 1, Text = 2 };

// One message of the LAN layer. The ids below FirstGameMessageId belong to the layer: 32 and 33
// are raised by the layer itself when a connection is made or lost, never read from a peer.
struct LanMessage {
    static constexpr std::uint16_t ConnectId = 32;
    static constexpr std::uint16_t DisconnectId = 33;
    static constexpr std::uint16_t FirstGameMessageId = 34;

    std::uint16_t id = 0;
    LanMessageKind kind = LanMessageKind::Integer;
    std::int32_t integer = 0;
    std::string text;
    // The connection it came on (the server's numbering; always 0 on a client).
    int connectionId = 0;

    static LanMessage Integer(std::uint16_t messageId, std::int32_t value);
    static LanMessage Text(std::uint16_t messageId, std::string value);

    // The payload when the message is of that kind; a failure naming the message otherwise, so a
    // peer sending a text where a number belongs is turned away, not read as 0.
    utility::Result<std::int32_t> ReadInteger() const;
    utility::Result<std::string> ReadText() const;
};

// The frame of a message on the wire: a 4-byte big-endian length of what follows, then the id
// (2 bytes, big-endian), the kind (1 byte) and the payload (a 4-byte big-endian integer, or the
// text's bytes). A frame longer than MaxFrameBytes is refused, so a peer cannot make the game
// buffer without end.
namespace LanFrame {
constexpr std::size_t LengthBytes = 4;
constexpr std::size_t HeaderBytes = 3;  // id and kind
constexpr std::size_t MaxTextBytes = 1024;
constexpr std::size_t MaxFrameBytes = HeaderBytes + MaxTextBytes;

// Appends the frame of `message` to `out`. A text over MaxTextBytes is an error of use.
void Append(const LanMessage& message, std::string& out);
std::string Encode(const LanMessage& message);
}  // namespace LanFrame

// Cuts a byte stream into messages. Feed it what the socket read, then take messages until it has
// no whole frame left. A stream whose frame length is out of bounds cannot be resynchronised:
// the reader reports it once and stays broken, and the connection must be dropped. A frame of a
// good length with a bad content (an unknown kind, a payload that does not fit the kind) is
// skipped with a failure, and the stream goes on.
class LanFrameReader {
public:
    enum class Outcome { Message, NeedMore, Rejected, Broken };
    struct Next {
        Outcome outcome = Outcome::NeedMore;
        LanMessage message;  // for Message
        std::string reason;  // for Rejected and Broken
    };

    void Feed(std::string_view bytes);
    Next Take();
    // Bytes fed but not yet taken as whole frames.
    std::size_t Buffered() const { return buffer.size() - readPosition; }
    bool IsBroken() const { return broken; }

private:
    std::string buffer;
    std::size_t readPosition = 0;
    bool broken = false;
};

}  // namespace services
