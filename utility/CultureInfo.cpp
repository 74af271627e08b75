/*
 * Maps case for single code points and for UTF-8 text, which is decoded, mapped one code point at
 * a time and encoded again. The invariant culture goes straight to ICU's simple mappings, while a
 * named one first tries the locale's own mapping and falls back to the simple one. The current
 * culture is one shared object without locking.
 */
#include "utility/CultureInfo.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace utility {

namespace {

// Built on first use with an empty name, hence invariant. SetCurrentCulture assigns into this same
// object, so a reference obtained earlier from CurrentCulture shows the new culture.
CultureInfo& Current() {
    static CultureInfo current;
    return current;
}

enum class Direction { Upper, Lower };

// The culture's mapping of one code point; none when ICU's mapping gives anything but one.
std::optional<char32_t> MapWithLocale(char32_t c, const std::string& locale, Direction direction) {
    // Two units, because a code point above U+FFFF is written as a surrogate pair.
    UChar source[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(source, length, static_cast<UChar32>(c));
    UChar mapped[8];
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t mappedLength = direction == Direction::Upper
                                          ? u_strToUpper(mapped, 8, source, length, locale.c_str(), &status)
                                          : u_strToLower(mapped, 8, source, length, locale.c_str(), &status);
    if (U_FAILURE(status) || mappedLength < 1 || mappedLength > 2) return std::nullopt;
    std::int32_t offset = 0;
    UChar32 result = 0;
    U16_NEXT(mapped, offset, mappedLength, result);
    // Two units may be one surrogate pair or two characters. A sharp s upper-cases to SS: the
    // first S ends at offset 1 of 2, so there is no single result.
    if (offset != mappedLength) return std::nullopt;
    return static_cast<char32_t>(result);
}

template <class Map>
std::string MapText(std::string_view text, Map&& map) {
    std::string result;
    result.reserve(text.size());
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), offset, length, c);
        // U8_NEXT reports an ill-formed sequence as a negative value, which becomes U+FFFD and is
        // not passed to map.
        const UChar32 mapped = c < 0 ? 0xFFFD : static_cast<UChar32>(map(static_cast<char32_t>(c)));
        char buffer[4];
        std::int32_t written = 0;
        U8_APPEND_UNSAFE(buffer, written, mapped);
        result.append(buffer, static_cast<std::size_t>(written));
    }
    return result;
}

bool IsCodePoint(char32_t c) {
    return c <= 0x10FFFF;
}

}  // namespace

CultureInfo::CultureInfo(std::string localeName) : name(std::move(localeName)) {}

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant;
    return invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return Current();
}

void CultureInfo::SetCurrentCulture(CultureInfo culture) {
    Current() = std::move(culture);
}

char32_t CultureInfo::ToUpper(char32_t c) const {
    if (!IsCodePoint(c)) return c;
    if (IsInvariant()) return c == 0x0131 ? c : static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
    return MapWithLocale(c, IcuLocale(), Direction::Upper)
        .value_or(static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
}

char32_t CultureInfo::ToLower(char32_t c) const {
    if (!IsCodePoint(c)) return c;
    if (IsInvariant()) return c == 0x0130 ? c : static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    return MapWithLocale(c, IcuLocale(), Direction::Lower)
        .value_or(static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    return MapText(text, [this](char32_t c) { return ToUpper(c); });
}

std::string CultureInfo::ToLower(std::string_view text) const {
    return MapText(text, [this](char32_t c) { return ToLower(c); });
}

std::string CultureInfo::IcuLocale() const {
    std::string locale = name;
    std::replace(locale.begin(), locale.end(), '-', '_');
    return locale;
}

}  // namespace utility
