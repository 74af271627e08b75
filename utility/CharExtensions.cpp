/*
 * Case mapping is handed to CultureInfo, with the invariant culture used when none is given, while
 * the classification tests ask ICU about one code point at a time. IsConsonant and IsLetterOrDigit
 * are built from the simpler tests, so a change to the vowels or to IsLetter reaches them too.
 */
#include "utility/CharExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <string_view>

#include "utility/CultureInfo.h"
#include "utility/Exceptions.h"

namespace utility {

namespace {

constexpr std::u32string_view Vowels = U"aeiouáéíóúàèìòùäëïöüâêîôû";

UChar32 Icu(char32_t c) {
    return static_cast<UChar32>(c);
}

}  // namespace

char32_t CharExtensions::ToLower(char32_t c) {
    return CultureInfo::InvariantCulture().ToLower(c);
}

char32_t CharExtensions::ToUpper(char32_t c) {
    return CultureInfo::InvariantCulture().ToUpper(c);
}

char32_t CharExtensions::ToLower(char32_t c, const CultureInfo& culture) {
    return culture.ToLower(c);
}

char32_t CharExtensions::ToUpper(char32_t c, const CultureInfo& culture) {
    return culture.ToUpper(c);
}

bool CharExtensions::IsVowel(char32_t c) {
    return Vowels.find(c) != std::u32string_view::npos;
}

bool CharExtensions::IsConsonant(char32_t c) {
    return IsLetter(c) && !IsVowel(c);
}

bool CharExtensions::IsDigit(char32_t c) {
    // ICU takes a signed 32-bit value, so the range is tested before the conversion; anything
    // larger is no digit and never reaches ICU.
    return c <= 0x10FFFF && u_isdigit(Icu(c));
}

bool CharExtensions::IsLetter(char32_t c) {
    return c <= 0x10FFFF && u_isalpha(Icu(c));
}

bool CharExtensions::IsLetterOrDigit(char32_t c) {
    return IsLetter(c) || IsDigit(c);
}

bool CharExtensions::IsLower(char32_t c) {
    return c <= 0x10FFFF && u_islower(Icu(c));
}

bool CharExtensions::IsUpper(char32_t c) {
    return c <= 0x10FFFF && u_isupper(Icu(c));
}

bool CharExtensions::IsWhitespace(char32_t c) {
    return c <= 0x10FFFF && u_isUWhiteSpace(Icu(c));
}

std::string CharExtensions::Repeat(char32_t c, int count) {
    if (count < 0) throw ArgumentOutOfRangeException("count", "Count cannot be less than zero.");
    // Has to come before the encoding, because the unsafe append does not check what it is given.
    // U+FFFD takes three bytes, so three copies make nine.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    char unit[4];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(unit, length, Icu(c));
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(length));
    for (int k = 0; k < count; ++k) text.append(unit, static_cast<std::size_t>(length));
    return text;
}

}  // namespace utility
