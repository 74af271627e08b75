/*
 * Turns argument text into bounded numbers and words the refusal when that fails, with one parser
 * for fractions and one for 64-bit whole numbers.
 */
#include "app/NumberArgument.h"

#include <array>
#include <charconv>
#include <cmath>

namespace app {

namespace {

std::string Wanted(const char* kind, const std::string& minimum, const std::string& maximum,
                   std::string_view text) {
    return std::string(kind) + " from " + minimum + " to " + maximum + ", not '" + std::string(text) + "'";
}

}  // namespace

// Gives the shortest fixed digits that read back as the same value. A value too long for the
// buffer, such as 1e100 with its 101 digits, takes the std::to_string way instead.
std::string FormatBound(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc()) return std::to_string(value);
    return std::string(buffer.data(), end);
}

utility::Result<double> ParseNumberArgument(std::string_view text, double minimum, double maximum) {
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars reads "inf" and "nan" too: the finiteness check below turns them away.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The parse must end at the end of the text: "12s" stops at the s and is refused, as are a
    // leading space or plus sign.
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value) || value < minimum ||
        value > maximum)
        return utility::Fail(Wanted("a number", FormatBound(minimum), FormatBound(maximum), text));
    return value;
}

utility::Result<std::int64_t> ParseWholeNumberArgument(std::string_view text, std::int64_t minimum,
                                                       std::int64_t maximum) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // "2.5" stops at the dot and is refused, not cut to 2. A number too large for 64 bits sets the
    // error.
    if (text.empty() || error != std::errc() || at != end || value < minimum || value > maximum)
        return utility::Fail(
            Wanted("a whole number", std::to_string(minimum), std::to_string(maximum), text));
    return value;
}

}  // namespace app
