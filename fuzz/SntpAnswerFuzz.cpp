// An SNTP server's answer datagram, as the network-time client reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/services/SntpPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const services::SntpOutcome outcome = services::SntpPacket::ReadAnswer(fuzzsupport::Bytes(data, size));
    // A time is taken only with a reason-free success, and a failure always says why.
    if (outcome.Succeeded() != outcome.error.empty()) __builtin_trap();
    return 0;
}
