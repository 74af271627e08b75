/*
 * Builds the request that Exchange sends and judges the datagram it receives, reporting bad input
 * through the outcome and keeping no state between calls.
 */
#include "platform/services/SntpPacket.h"

namespace services {

namespace {

// 0 << 6 | 3 << 3 | 3 = 27 = 0x1B.
constexpr std::uint8_t ClientRequestHeader = 0x1B;  // LI 0, VN 3, mode 3
constexpr std::size_t TransmitOffset = 40;

// The caller guarantees at + 3 is inside the span, whose indexing is unchecked; bytes 00 00 01 02
// give 258.
std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]);
}

SntpOutcome Invalid(std::string why) {
    return SntpOutcome{SntpFailure::InvalidAnswer, {}, std::move(why)};
}

}  // namespace

std::array<std::uint8_t, SntpPacket::Size> SntpPacket::MakeRequest() {
    std::array<std::uint8_t, Size> request{};
    request[0] = ClientRequestHeader;
    return request;
}

SntpOutcome SntpPacket::ReadAnswer(std::span<const std::uint8_t> answer) {
    // Must precede the reads below, which reach byte 47.
    if (answer.size() < Size)
        return Invalid("The answer has " + std::to_string(answer.size()) + " bytes, fewer than 48.");
    const SntpTimestamp transmit{ReadBigEndian32(answer, TransmitOffset),
                                 ReadBigEndian32(answer, TransmitOffset + 4)};
    // Only both halves zero are refused; zero seconds with a nonzero fraction passes.
    if (transmit.seconds == 0 && transmit.fraction == 0)
        return Invalid("The answer's transmit time is zero.");
    return SntpOutcome{SntpFailure::None, transmit, {}};
}

}  // namespace services
