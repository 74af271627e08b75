/*
 * Turns LAN messages into length-prefixed frames and cuts a received byte stream back into
 * messages. Encode and Append write frames, and LanFrameReader undoes them: Feed appends whatever
 * bytes arrived, and Take returns one result per call until it answers NeedMore. The two share the
 * buffer, the read position and the broken flag, so a frame split over several reads waits there
 * until its last byte is in.
 */
#include "platform/services/lan/LanMessage.h"

#include <utility>

#include "utility/Exceptions.h"

namespace services {

namespace {

// Writes the lowest `bytes` bytes of the value, highest first, and drops the bits above them:
// 0x0102 in 2 bytes runs the shifts 8 and 0 and gives 01 02.
void PutBigEndian(std::uint32_t value, int bytes, std::string& out) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

std::uint32_t GetBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The unsigned cast matters where char is signed: a byte FF would widen to FFFFFFFF, and the
    // OR would overwrite the bytes gathered before it.
    for (char byte : bytes) value = (value << 8) | static_cast<std::uint8_t>(byte);
    return value;
}

}  // namespace

LanMessage LanMessage::Integer(std::uint16_t messageId, std::int32_t value) {
    LanMessage message;
    message.id = messageId;
    message.kind = LanMessageKind::Integer;
    message.integer = value;
    return message;
}

LanMessage LanMessage::Text(std::uint16_t messageId, std::string value) {
    LanMessage message;
    message.id = messageId;
    message.kind = LanMessageKind::Text;
    message.text = std::move(value);
    return message;
}

utility::Result<std::int32_t> LanMessage::ReadInteger() const {
    if (kind != LanMessageKind::Integer)
        return utility::Fail("message " + std::to_string(id) +
                             " carries a text where an integer was expected");
    return integer;
}

utility::Result<std::string> LanMessage::ReadText() const {
    if (kind != LanMessageKind::Text)
        return utility::Fail("message " + std::to_string(id) +
                             " carries an integer where a text was expected");
    return text;
}

namespace LanFrame {

void Append(const LanMessage& message, std::string& out) {
    const bool isText = message.kind == LanMessageKind::Text;
    // Checked before the first byte is written, so `out` is unchanged when this throws.
    if (isText && message.text.size() > MaxTextBytes)
        throw utility::ArgumentOutOfRangeException("A LAN text message is limited to 1024 bytes.");
    const std::size_t payload = isText ? message.text.size() : 4;
    // The length does not count itself: an integer message has length 3 + 4 = 7 and takes 11
    // bytes, a text "hi" has length 5 and takes 9.
    PutBigEndian(static_cast<std::uint32_t>(HeaderBytes + payload), 4, out);
    PutBigEndian(message.id, 2, out);
    out.push_back(static_cast<char>(message.kind));
    if (isText)
        out += message.text;
    else
        PutBigEndian(static_cast<std::uint32_t>(message.integer), 4, out);
}

std::string Encode(const LanMessage& message) {
    std::string out;
    Append(message, out);
    return out;
}

}  // namespace LanFrame

void LanFrameReader::Feed(std::string_view bytes) {
    if (broken) return;
    // Drop what was taken before growing, so the buffer holds at most one frame and one read.
    if (readPosition > 0 && readPosition == buffer.size()) {
        buffer.clear();
        readPosition = 0;
    } else if (readPosition > 4096) {
        // Moving the rest to the front costs a copy, so it waits until more than 4096 taken bytes
        // have gathered: at position 4100 of 4200, the last 100 bytes move.
        buffer.erase(0, readPosition);
        readPosition = 0;
    }
    buffer.append(bytes);
}

LanFrameReader::Next LanFrameReader::Take() {
    if (broken) return {Outcome::Broken, {}, "the stream was broken before"};
    const std::string_view rest = std::string_view(buffer).substr(readPosition);
    if (rest.size() < LanFrame::LengthBytes) return {};
    const std::uint32_t length = GetBigEndian(rest.substr(0, LanFrame::LengthBytes));
    if (length < LanFrame::HeaderBytes || length > LanFrame::MaxFrameBytes) {
        // With a wrong length the start of the next frame is unknown, so the buffered bytes are
        // worthless and later Feed calls add nothing.
        broken = true;
        buffer.clear();
        readPosition = 0;
        return {Outcome::Broken,
                {},
                "a frame of " + std::to_string(length) + " bytes (allowed: 3 to " +
                    std::to_string(LanFrame::MaxFrameBytes) + ")"};
    }
    if (rest.size() < LanFrame::LengthBytes + length) return {};
    const std::string_view frame = rest.substr(LanFrame::LengthBytes, length);
    // The frame counts as taken before its content is checked, so after a Rejected result the next
    // Take starts at the following frame.
    readPosition += LanFrame::LengthBytes + length;

    Next next;
    next.message.id = static_cast<std::uint16_t>(GetBigEndian(frame.substr(0, 2)));
    const auto kind = static_cast<std::uint8_t>(frame[2]);
    const std::string_view payload = frame.substr(LanFrame::HeaderBytes);
    const std::string idText = "message " + std::to_string(next.message.id);
    if (kind == static_cast<std::uint8_t>(LanMessageKind::Integer)) {
        if (payload.size() != 4)
            return {Outcome::Rejected,
                    {},
                    idText + ": an integer of " + std::to_string(payload.size()) + " bytes"};
        next.message.kind = LanMessageKind::Integer;
        next.message.integer = static_cast<std::int32_t>(GetBigEndian(payload));
    } else if (kind == static_cast<std::uint8_t>(LanMessageKind::Text)) {
        next.message.kind = LanMessageKind::Text;
        next.message.text.assign(payload);
    } else {
        return {Outcome::Rejected, {}, idText + ": unknown kind " + std::to_string(kind)};
    }
    // Keeps a peer from forging the layer's own notices 32 and 33.
    if (next.message.id < LanMessage::FirstGameMessageId)
        return {Outcome::Rejected, {}, idText + ": the id is reserved for the layer"};
    next.outcome = Outcome::Message;
    return next;
}

}  // namespace services
