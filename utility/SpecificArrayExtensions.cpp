/*
 * Turns raw bytes into UTF-8 text. The short form picks UTF-16 little-endian and calls the other,
 * which switches on the encoding: the two Unicode cases build UTF-16 units and let Utf16 write the
 * result, while ASCII is mapped byte by byte. The input is only read, and no state is kept between
 * calls.
 */
#include "utility/SpecificArrayExtensions.h"

#include <string_view>

#include "utility/Exceptions.h"
#include "utility/Utf16.h"

namespace utility {

std::string SpecificArrayExtensions::ConvertToString(std::span<const std::uint8_t> array) {
    return ConvertToString(array, StringExtensions::EncodingTypes::UTF16);
}

std::string SpecificArrayExtensions::ConvertToString(std::span<const std::uint8_t> array,
                                                     StringExtensions::EncodingTypes encoding) {
    switch (encoding) {
        case StringExtensions::EncodingTypes::UTF8:
            // Through UTF-16 and back, so that ill-formed bytes come out as replacement characters.
            return Utf16::ToUtf8(
                Utf16::FromUtf8(std::string_view(reinterpret_cast<const char*>(array.data()), array.size())));
        case StringExtensions::EncodingTypes::UTF16: {
            std::u16string units;
            units.reserve(array.size() / 2 + 1);
            // Stops before an odd final byte: 41 00 42 gives "A" here and U+FFFD from the check
            // below.
            for (std::size_t k = 0; k + 1 < array.size(); k += 2)
                units.push_back(static_cast<char16_t>(array[k] | (array[k + 1] << 8)));
            if (array.size() % 2 != 0) units.push_back(u'\uFFFD');
            return Utf16::ToUtf8(units);
        }
        case StringExtensions::EncodingTypes::ASCII: {
            std::string text;
            text.reserve(array.size());
            for (std::uint8_t byte : array) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
            return text;
        }
    }
    throw InvalidOperationException("The encoding type is not valid.");
}

}  // namespace utility
