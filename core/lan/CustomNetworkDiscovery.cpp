/*
 * Normalises the sender's address of a received broadcast before passing the announcement on, so
 * that an IPv4 address written in its IPv6-mapped form becomes plain IPv4.
 */
#include "core/lan/CustomNetworkDiscovery.h"

#include <cctype>

#include "platform/engine/Log.h"

namespace core {

namespace {

constexpr std::string_view MappedPrefix = "::ffff:";

bool IsDottedQuad(std::string_view text) {
    int parts = 0;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing dot yields one more, empty part and is rejected,
    // as is empty text.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        // Three digits at most keep the value within 999, so it cannot overflow before the 255
        // check.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

std::string CustomNetworkDiscovery::CleanAddress(std::string_view address) {
    // An overlong address gives an empty result, which OnReceivedBroadcast takes as the sign to
    // ignore the announcement.
    if (address.size() > MaxAddressLength) return {};
    if (address.size() > MappedPrefix.size()) {
        bool mapped = true;
        for (std::size_t i = 0; i < MappedPrefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != MappedPrefix[i]) mapped = false;
        const std::string_view rest = address.substr(MappedPrefix.size());
        // The prefix is dropped only when a dotted quad follows; otherwise the address is returned
        // unchanged.
        if (mapped && IsDottedQuad(rest)) return std::string(rest);
    }
    return std::string(address);
}

void CustomNetworkDiscovery::OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) {
    const std::string cleaned = CleanAddress(fromAddress);
    if (cleaned.empty()) {
        engine::Log::Warning("[CustomNetworkDiscovery] Ignored an announcement from an address of " +
                             std::to_string(fromAddress.size()) + " characters.");
        return;
    }
    OnReceivedHostData(cleaned, data);
}

}  // namespace core
