#include "platform/services/SntpPacket.h"

namespace services {

namespace {

constexpr std::uint8_t kClientRequestHeader = 0x1B;  // LI 0, VN 3, mode 3
constexpr std::size_t kTransmitOffset = 40;

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]);
}

SntpOutcome Invalid(std::string why) {
    return SntpOutcome{SntpFailure::InvalidAnswer, {}, std::move(why)};
}

}  // namespace

std::array<std::uint8_t, SntpPacket::kSize> SntpPacket::MakeRequest() {
    std::array<std::uint8_t, kSize> request{};
    request[0] = kClientRequestHeader;
    return request;
}

SntpOutcome SntpPacket::ReadAnswer(std::span<const std::uint8_t> answer) {
    if (answer.size() < kSize)
        return Invalid("The answer has " + std::to_string(answer.size()) + " bytes, fewer than 48.");
    const SntpTimestamp transmit{ReadBigEndian32(answer, kTransmitOffset),
                                 ReadBigEndian32(answer, kTransmitOffset + 4)};
    if (transmit.seconds == 0 && transmit.fraction == 0)
        return Invalid("The answer's transmit time is zero.");
    return SntpOutcome{SntpFailure::None, transmit, {}};
}

}  // namespace services
