/*
 * Converts between UTF-8 and UTF-16 with ICU, and measures UTF-8 text in UTF-16 units without
 * converting it. Each conversion calls ICU twice, first for the length and then to fill a buffer
 * of that size. Length and PrefixBytes both step through the text with NextUnits, one code point
 * at a time.
 */
#include "utility/Utf16.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace utility {

namespace {

constexpr UChar32 Replacement = 0xFFFD;

// The UTF-16 length of the code point that starts at offset, advancing offset past it.
int NextUnits(std::string_view text, std::int32_t& offset) {
    UChar32 c = 0;
    U8_NEXT(text.data(), offset, static_cast<std::int32_t>(text.size()), c);
    // U8_NEXT gives a negative value for ill-formed bytes; these count as one unit, the length of
    // U+FFFD.
    return c < 0 ? 1 : U16_LENGTH(c);
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<std::int32_t>(text.size()),
                         Replacement, nullptr, &status);
    std::u16string result(static_cast<std::size_t>(length), u'\0');
    // The sizing call leaves a buffer overflow error in status, and ICU functions do nothing when
    // status already holds a failure, so the fill needs a fresh one.
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), length, nullptr, text.data(), static_cast<std::int32_t>(text.size()),
                         Replacement, nullptr, &status);
    return result;
}

std::string Utf16::ToUtf8(std::u16string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    u_strToUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<std::int32_t>(text.size()), Replacement,
                       nullptr, &status);
    std::string result(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), length, nullptr, text.data(), static_cast<std::int32_t>(text.size()),
                       Replacement, nullptr, &status);
    return result;
}

int Utf16::Length(std::string_view text) {
    int units = 0;
    std::int32_t offset = 0;
    const auto size = static_cast<std::int32_t>(text.size());
    while (offset < size) units += NextUnits(text, offset);
    return units;
}

std::size_t Utf16::PrefixBytes(std::string_view text, int maxUnits) {
    int units = 0;
    std::int32_t offset = 0;
    const auto size = static_cast<std::int32_t>(text.size());
    while (offset < size) {
        // offset moves on only once the code point fits: for "a" and an emoji with maxUnits 2, 1 +
        // 2 > 2 stops the loop and 1 byte is returned.
        std::int32_t next = offset;
        const int codePointUnits = NextUnits(text, next);
        if (units + codePointUnits > maxUnits) break;
        units += codePointUnits;
        offset = next;
    }
    return static_cast<std::size_t>(offset);
}

}  // namespace utility
