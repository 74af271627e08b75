#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services/lan/NetworkDiscovery.h"
#include "utility/Event.h"

namespace core {

// The game's discovery: it hands on each heard announcement with the sender's address cleaned.
class CustomNetworkDiscovery : public services::NetworkDiscovery {
public:
    // Longer than any IPv6 address with a zone: anything longer is not an address.
    static constexpr std::size_t MaxAddressLength = 64;

    utility::Event<std::string, std::string> OnReceivedHostData;

    // An IPv4 address in the IPv6-mapped form (::ffff:192.168.1.20) becomes the plain form; every
    // other address, IPv6 ones included, stays as it is. Empty for a text over MaxAddressLength.
    static std::string CleanAddress(std::string_view address);

protected:
    void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) override;
};

}  // namespace core
