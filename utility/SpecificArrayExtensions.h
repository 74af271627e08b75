#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "utility/StringExtensions.h"

namespace utility {

class SpecificArrayExtensions {
public:
    SpecificArrayExtensions() = delete;

    // The bytes decoded as UTF-16 little-endian (unlike ToByteArray(s), which writes UTF-8), or
    // in the given encoding, as UTF-8 text. Decoding never fails: every ill-formed sequence, a
    // lone surrogate and an odd final byte become U+FFFD, and a byte above 0x7F is "?" in ASCII.
    // An encoding value outside the enumeration throws InvalidOperationException.
    static std::string ConvertToString(std::span<const std::uint8_t> array);
    static std::string ConvertToString(std::span<const std::uint8_t> array,
                                       StringExtensions::EncodingTypes encoding);
};

}  // namespace utility
