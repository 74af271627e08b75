/*
 * Compares, recases, splits, cuts, searches, hashes and parses UTF-8 text, with lengths and counts
 * measured in UTF-16 code units. Character-wise methods decode through ForEachCodePoint and write
 * back with AppendCodePoint, while non-ASCII casing and culture searches work on a UTF-16 copy.
 * Splitting at separators goes through SplitPieces, whose views point into the caller's text until
 * they are copied. Number conversions go through TryParse, which answers a missing or unparsable
 * text with the fallback. Overloads for a nullable text hand null back and otherwise call the
 * plain form. Integer parsing, culture searches, InvertCase and ToRegularCase read the current
 * culture at each call.
 */
#include "utility/StringExtensions.h"

#include <openssl/evp.h>
#include <unicode/uchar.h>
#include <unicode/usearch.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <limits>

#include "utility/CultureInfo.h"
#include "utility/DateTimeParsing.h"
#include "utility/Exceptions.h"
#include "utility/NullCheck.h"
#include "utility/NumberCulture.h"
#include "utility/StringUtil.h"
#include "utility/Utf16.h"

namespace utility {

namespace {

enum class CaseMapping { Upper, Lower };

UChar32 MapCodePoint(UChar32 c, CaseMapping mapping) {
    if (mapping == CaseMapping::Upper) return c == 0x0131 ? c : u_toupper(c);
    return c == 0x0130 ? c : u_tolower(c);
}

// Works by code point because a supplementary letter has a case only as a whole pair. U16_NEXT
// hands back a lone surrogate as itself, and it is written again as a single unit.
std::u16string MapCase(std::u16string_view text, CaseMapping mapping) {
    std::u16string result;
    result.reserve(text.size());
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        UChar32 c = 0;
        U16_NEXT(text.data(), offset, length, c);
        const UChar32 mapped = MapCodePoint(c, mapping);
        if (U_IS_BMP(mapped)) {
            result.push_back(static_cast<char16_t>(mapped));
        } else {
            result.push_back(static_cast<char16_t>(U16_LEAD(mapped)));
            result.push_back(static_cast<char16_t>(U16_TRAIL(mapped)));
        }
    }
    return result;
}

// Walks the code points of UTF-8 text, each with the byte offsets where it starts and ends; an
// ill-formed sequence comes as a negative code point. `visit` returns false to stop the walk.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        // U8_NEXT moves offset past the sequence it reads, so the start is saved first. An
        // ill-formed byte moves it forward too, which is why the walk always ends.
        const std::int32_t start = offset;
        UChar32 c = 0;
        U8_NEXT(text.data(), offset, length, c);
        if (!visit(static_cast<std::size_t>(start), static_cast<std::size_t>(offset), c)) return;
    }
}

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // the comparison.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// ASCII text is recased byte by byte on a copy, which gives the same result as the long way
// without two conversions. Other text makes the round trip through UTF-16.
std::string MapCaseUtf8(std::string_view text, CaseMapping mapping) {
    if (IsAscii(text)) {
        std::string result(text);
        for (char& c : result) {
            if (mapping == CaseMapping::Upper)
                c = AsciiUpper(c);
            else if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return result;
    }
    return Utf16::ToUtf8(MapCase(Utf16::FromUtf8(text), mapping));
}

// The word-splitting test. The game tests UTF-16 code units, so a supplementary character (which
// it sees as two surrogates) is never a separator.
bool IsWordSeparator(UChar32 c) {
    // An ill-formed sequence is negative and so counts as part of a word. u_ispunct covers
    // punctuation but not symbols: "_" and "-" separate words, "$" and "+" do not.
    return c >= 0 && U_IS_BMP(c) && (u_isUWhiteSpace(c) || u_ispunct(c));
}

bool IsWhiteSpace(UChar32 c) {
    return c >= 0 && u_isUWhiteSpace(c);
}

// Replaces from left to right and resumes after each match in the source, so inserted text is not
// searched again. The text to replace must not be empty: find would match at start without moving
// on, and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

// The pieces of text between separators; with no non-empty separator, every white-space
// character separates. Once maxPieces - 1 pieces are kept, the rest of the text is the last one.
std::vector<std::string_view> SplitPieces(std::string_view text, std::span<const std::string_view> separators,
                                          StringSplitOptions options,
                                          std::size_t maxPieces = std::numeric_limits<std::size_t>::max()) {
    // An empty separator would match everywhere without advancing, so empty ones are ignored; when
    // no other is left, the walk switches to white space.
    const bool anySeparator =
        std::any_of(separators.begin(), separators.end(), [](std::string_view s) { return !s.empty(); });
    std::vector<std::string_view> pieces;
    const bool removeEmpty =
        (static_cast<int>(options) & static_cast<int>(StringSplitOptions::RemoveEmptyEntries)) != 0;
    const bool trim = (static_cast<int>(options) & static_cast<int>(StringSplitOptions::TrimEntries)) != 0;
    // Trims before the emptiness test, so a blank piece is dropped when both options are set. A
    // dropped piece does not count towards maxPieces.
    auto addPiece = [&](std::string_view piece) {
        if (trim) piece = StringExtensions::Trim(piece);
        if (!removeEmpty || !piece.empty()) pieces.push_back(piece);
    };

    // Needs its own exit, because the final addPiece would otherwise still produce a piece.
    if (maxPieces == 0) return pieces;
    std::size_t pieceStart = 0;
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    // Stops one short of maxPieces so that the remainder fits as the last piece: "a,b,c" split at
    // "," with maxPieces 2 gives "a" and "b,c". With 1 the loop does not run and the whole text is
    // a single piece.
    while (offset < length && pieces.size() + 1 < maxPieces) {
        const auto at = static_cast<std::size_t>(offset);
        std::size_t matched = 0;
        if (anySeparator) {
            // The first separator in the given order that matches here wins, as on the game's platform.
            for (std::string_view separator : separators) {
                if (!separator.empty() && text.substr(at).starts_with(separator)) {
                    matched = separator.size();
                    break;
                }
            }
            if (matched == 0) {
                ++offset;
                continue;
            }
        } else {
            UChar32 c = 0;
            U8_NEXT(text.data(), offset, length, c);
            if (!IsWhiteSpace(c)) continue;
            // U8_NEXT has already moved offset past the character, so the difference is its length
            // in bytes, three for U+3000.
            matched = static_cast<std::size_t>(offset) - at;
        }
        addPiece(text.substr(pieceStart, at - pieceStart));
        pieceStart = at + matched;
        offset = static_cast<std::int32_t>(pieceStart);
    }
    // The tail is added even when it is empty: "a," gives "a" and an empty piece unless empty
    // pieces are removed.
    addPiece(text.substr(pieceStart));
    return pieces;
}

bool IsParseWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Negative-sign texts for which a plain hyphen-minus is accepted as well, as the platform does.
bool AcceptsHyphenForNegative(std::string_view negativeSign) {
    static constexpr std::string_view DashLikeSigns[] = {"\u2012", "\u207B", "\u208B", "\u2212",
                                                         "\u2796", "\uFE63", "\uFF0D"};
    return std::find(std::begin(DashLikeSigns), std::end(DashLikeSigns), negativeSign) !=
           std::end(DashLikeSigns);
}

template <class T>
using ParsingFunc = bool (*)(std::string_view text, T& value);

// The integer style: [ws][sign]digits[ws], the signs those of the current culture.
template <class T>
bool ParseInteger(std::string_view text, T& value) {
    const NumberCulture& culture = NumberCulture::Current();
    std::size_t i = 0;
    while (i < text.size() && IsParseWhite(text[i])) ++i;
    bool negative = false;
    const std::string_view rest = text.substr(i);
    // At most one sign is read. Empty sign texts must be skipped because starts_with accepts them:
    // with an empty negativeSign, an unsigned number would be read as negative.
    if (!culture.positiveSign.empty() && rest.starts_with(culture.positiveSign)) {
        i += culture.positiveSign.size();
    } else if (!culture.negativeSign.empty() && rest.starts_with(culture.negativeSign)) {
        negative = true;
        i += culture.negativeSign.size();
    } else if (!rest.empty() && rest.front() == '-' && AcceptsHyphenForNegative(culture.negativeSign)) {
        negative = true;
        ++i;
    }
    // Accumulate the magnitude as unsigned so the most negative value parses too.
    using Unsigned = std::make_unsigned_t<T>;
    // For int the magnitude may reach 2147483647 when positive and 2147483648 when negative.
    const Unsigned limit =
        negative ? static_cast<Unsigned>(std::numeric_limits<T>::max()) + 1 : std::numeric_limits<T>::max();
    Unsigned magnitude = 0;
    const std::size_t digitsStart = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<Unsigned>(text[i] - '0');
        // Tests before multiplying, so the unsigned value cannot wrap. Take int with 214748364
        // read and the digit 8 next: the positive limit gives (2147483647 - 8) / 10 = 214748363,
        // which is smaller, so the text is refused; the negative limit gives 214748364, and it
        // passes.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // Refuses an empty text, blanks and a lone sign. The position check further down refuses
    // leftovers, as in "12a".
    if (i == digitsStart) return false;
    while (i < text.size() && IsParseWhite(text[i])) ++i;
    if (i != text.size()) return false;
    // Negates in unsigned arithmetic, where 0 - 2147483648 wraps to the bit pattern of the most
    // negative int; negating that magnitude in T would overflow.
    value = negative ? static_cast<T>(Unsigned{0} - magnitude) : static_cast<T>(magnitude);
    return true;
}

// Parses into a local, so whatever a failing parser leaves there is dropped. A missing text does
// not reach the parser.
template <class T>
T TryParse(std::optional<std::string_view> s, ParsingFunc<T> parsingFunc, T defaultValue) {
    T value{};
    if (s.has_value() && parsingFunc(*s, value)) return value;
    return defaultValue;
}

// Writes the low byte of each unit first and no byte order mark: "A" becomes 41 00.
void AppendUtf16Le(std::vector<std::uint8_t>& bytes, std::u16string_view text) {
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}

}  // namespace

// The byte comparison needs both texts to be ASCII, because a letter outside ASCII can upper-case
// into it, as ſ (U+017F) does to S. A mixed pair therefore takes the mapped route, where the byte
// lengths of equal texts may differ.
bool StringExtensions::EqualsIgnoreCase(std::string_view s, std::string_view other) {
    if (IsAscii(s) && IsAscii(other)) {
        return s.size() == other.size() && std::equal(s.begin(), s.end(), other.begin(), [](char a, char b) {
                   return AsciiUpper(a) == AsciiUpper(b);
               });
    }
    return MapCase(Utf16::FromUtf8(s), CaseMapping::Upper) ==
           MapCase(Utf16::FromUtf8(other), CaseMapping::Upper);
}

bool StringExtensions::ContainsIgnoreCase(std::string_view s, std::string_view substring) {
    // Answered first because std::search finds an empty substring at the beginning, which in an
    // empty text is also the end and would read as not found.
    if (substring.empty()) return true;
    if (IsAscii(s) && IsAscii(substring)) {
        return std::search(s.begin(), s.end(), substring.begin(), substring.end(),
                           [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); }) != s.end();
    }
    const std::u16string text = MapCase(Utf16::FromUtf8(s), CaseMapping::Upper);
    return text.find(MapCase(Utf16::FromUtf8(substring), CaseMapping::Upper)) != std::u16string::npos;
}

// Turns backslash-n and backslash-t into a line feed and a tab, in two passes. A doubled backslash
// is no escape of its own: in backslash, backslash, n the first one stays and the other two
// characters become a line feed.
std::string StringExtensions::UnescapeBasic(std::string_view s) {
    return ReplaceAll(ReplaceAll(s, "\\n", "\n"), "\\t", "\t");
}

// The count is in UTF-16 units, which Utf16::PrefixBytes turns into the number of bytes to keep. A
// negative count throws even for an empty text, unlike in DropFirst and DropLast.
std::string StringExtensions::Truncate(const std::string& s, int charCount) {
    if (charCount < 0) throw ArgumentOutOfRangeException("length", "Length cannot be less than zero.");
    return s.substr(0, Utf16::PrefixBytes(s, charCount));
}

std::optional<std::string> StringExtensions::Truncate(const char* s, int charCount) {
    // Null is answered before the count is looked at, so a null text with a negative count gives
    // null and no exception.
    if (s == nullptr) return std::nullopt;
    return Truncate(std::string(s), charCount);
}

std::optional<std::string> StringExtensions::Truncate(const std::optional<std::string>& s, int charCount) {
    if (!s) return std::nullopt;
    return Truncate(*s, charCount);
}

// Uses the culture-free mapping: "hELLO" becomes "Hello". The first character is cut off as a
// whole sequence, since a cut after one byte would split a letter such as é.
std::string StringExtensions::CapitalizeStrict(const std::string& s) {
    if (s.empty()) return s;
    std::int32_t offset = 0;
    UChar32 first = 0;
    U8_NEXT(s.data(), offset, static_cast<std::int32_t>(s.size()), first);
    // The game upper-cases the first code unit alone; a surrogate alone has no case, so a
    // supplementary first character stays as it is.
    std::string head(s, 0, static_cast<std::size_t>(offset));
    if (first >= 0 && U_IS_BMP(first)) head = MapCaseUtf8(head, CaseMapping::Upper);
    return head +
           MapCaseUtf8(std::string_view(s).substr(static_cast<std::size_t>(offset)), CaseMapping::Lower);
}

std::optional<std::string> StringExtensions::CapitalizeStrict(const char* s) {
    if (s == nullptr) return std::nullopt;
    return CapitalizeStrict(std::string(s));
}

std::optional<std::string> StringExtensions::CapitalizeStrict(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    return CapitalizeStrict(*s);
}

// Collects the runs between separators, with wordStart just behind the last one. Adjacent
// separators leave no empty word, so "foo_bar, baz" gives foo, bar and baz. The last word has no
// separator behind it and is added after the walk.
std::vector<std::string> StringExtensions::SplitWords(std::string_view s) {
    std::vector<std::string> words;
    std::size_t wordStart = 0;
    ForEachCodePoint(s, [&](std::size_t at, std::size_t next, UChar32 c) {
        if (!IsWordSeparator(c)) return true;
        if (at > wordStart) words.emplace_back(s.substr(wordStart, at - wordStart));
        wordStart = next;
        return true;
    });
    if (s.size() > wordStart) words.emplace_back(s.substr(wordStart));
    return words;
}

std::string StringExtensions::ToPascalCase(std::string_view s) {
    // The game lower-cases and title-cases before splitting; title-casing changes nothing that
    // CapitalizeStrict does not redo on each word, so lower-casing is the one step kept.
    std::string result;
    // The separators are gone after SplitWords, so "hello big_WORLD" becomes "HelloBigWorld".
    for (const std::string& word : SplitWords(ToLowerInvariant(s))) result += CapitalizeStrict(word);
    return result;
}

std::vector<std::string> StringExtensions::SplitAndTrim(std::string_view s,
                                                        std::span<const std::string_view> separators,
                                                        StringSplitOptions options) {
    std::vector<std::string> result;
    // The options are applied before this trim. With RemoveEmptyEntries alone, the blank middle
    // piece of "a, ,b" is not empty yet, so it survives and ends up as an empty string; adding
    // TrimEntries removes it.
    for (std::string_view piece : SplitPieces(s, separators, options)) result.emplace_back(Trim(piece));
    return result;
}

int StringExtensions::ToInt(std::optional<std::string_view> s, int fallbackValue) {
    return TryParse<int>(s, &ParseInteger<int>, fallbackValue);
}

std::int64_t StringExtensions::ToLong(std::optional<std::string_view> s, std::int64_t fallbackValue) {
    return TryParse<std::int64_t>(s, &ParseInteger<std::int64_t>, fallbackValue);
}

std::vector<int> StringExtensions::ToIntArray(std::string_view s, std::string_view separator,
                                              int fallbackValue) {
    const std::vector<std::string> pieces = SplitAndTrim(s, {separator});
    std::vector<int> result;
    result.reserve(pieces.size());
    // Each piece gives exactly one item, so positions match: "1,x,3" split at "," with fallback 0
    // gives 1, 0, 3.
    for (const std::string& piece : pieces) result.push_back(ToInt(piece, fallbackValue));
    return result;
}

std::vector<std::uint8_t> StringExtensions::ToByteArray(std::string_view s, EncodingTypes encoding) {
    std::vector<std::uint8_t> bytes;
    switch (encoding) {
        case EncodingTypes::UTF8:
            // Copied without decoding, so ill-formed sequences pass through unchanged, unlike in
            // the other two encodings.
            bytes.assign(s.begin(), s.end());
            return bytes;
        case EncodingTypes::UTF16:
            AppendUtf16Le(bytes, Utf16::FromUtf8(s));
            return bytes;
        case EncodingTypes::ASCII:
            bytes.reserve(s.size());
            // Writes one byte per code point, not per input byte: é takes two bytes in UTF-8 but
            // becomes a single "?".
            ForEachCodePoint(s, [&](std::size_t, std::size_t, UChar32 c) {
                bytes.push_back(c >= 0 && c < 0x80 ? static_cast<std::uint8_t>(c) : std::uint8_t{'?'});
                return true;
            });
            return bytes;
    }
    // Reached when the value matches no enumerator, for instance after a cast from an integer.
    throw InvalidOperationException("The encoding type is not valid.");
}

namespace {

// The digest of the text's bytes in that encoding, by an OpenSSL digest of exactly N bytes.
template <std::size_t N>
std::array<std::uint8_t, N> DigestOf(std::string_view s, StringExtensions::EncodingTypes encodingType,
                                     const EVP_MD* algorithm, const char* unavailable) {
    // The digest covers the encoded bytes, so texts hashed for comparison must use the same
    // encoding.
    const std::vector<std::uint8_t> bytes = StringExtensions::ToByteArray(s, encodingType);
    std::array<std::uint8_t, N> digest{};
    unsigned int digestLength = 0;
    // N has to equal the algorithm's digest size, as EVP_Digest writes its whole output into the
    // array: 32 bytes for SHA-256, 16 for MD5. A return value other than 1 means that OpenSSL
    // could not compute it.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &digestLength, algorithm, nullptr) != 1 ||
        digestLength != digest.size())
        throw InvalidOperationException(unavailable);
    return digest;
}

// Upper-case hexadecimal, two digits a byte.
template <std::size_t N>
std::string UpperHex(const std::array<std::uint8_t, N>& digest) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(N * 2);
    for (std::uint8_t byte : digest) {
        // The high four bits come first: 0x3F gives "3", then "F".
        text.push_back(HexDigits[byte >> 4]);
        text.push_back(HexDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace

std::array<std::uint8_t, 32> StringExtensions::SHA256(std::string_view s, EncodingTypes encodingType) {
    return DigestOf<32>(s, encodingType, EVP_sha256(), "SHA-256 is not available.");
}

std::string StringExtensions::SHA256AsString(std::string_view s, EncodingTypes encodingType) {
    return UpperHex(SHA256(s, encodingType));
}

std::string StringExtensions::ToUpperInvariant(std::string_view s) {
    return MapCaseUtf8(s, CaseMapping::Upper);
}

std::string StringExtensions::ToLowerInvariant(std::string_view s) {
    return MapCaseUtf8(s, CaseMapping::Lower);
}

// Returns a view into s, so the text behind it must outlive the result. The walk moves start past
// leading white space, then the loop steps back from the end one code point at a time.
std::string_view StringExtensions::Trim(std::string_view s) {
    std::int32_t start = 0;
    ForEachCodePoint(s, [&](std::size_t, std::size_t next, UChar32 c) {
        if (!IsWhiteSpace(c)) return false;
        start = static_cast<std::int32_t>(next);
        return true;
    });
    std::int32_t end = static_cast<std::int32_t>(s.size());
    // For a blank text start has already reached the end, so the loop does not run and the result
    // is empty. An ill-formed sequence is not white space and stops either direction.
    while (end > start) {
        std::int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(s.data(), start, previous, c);
        if (!IsWhiteSpace(c)) break;
        end = previous;
    }
    return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

namespace {

// Calls the text form of a rule on a text that may be null; a null text comes back null.
template <class Rule>
std::optional<std::string> UnlessNull(const char* s, Rule&& rule) {
    if (s == nullptr) return std::nullopt;
    return rule(std::string(s));
}

template <class Rule>
std::optional<std::string> UnlessNull(const std::optional<std::string>& s, Rule&& rule) {
    if (!s) return std::nullopt;
    return rule(*s);
}

// Writes one to four bytes without checking the value, so c must be a code point that UTF-8 can
// hold. ForEachCharacter and SeparatorTexts see to that by putting U+FFFD in place of what does
// not fit.
void AppendCodePoint(std::string& text, char32_t c) {
    char buffer[4];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
    text.append(buffer, static_cast<std::size_t>(length));
}

// Calls visit(codePoint) for every code point of the text; ill-formed bytes read as U+FFFD.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit&& visit) {
    ForEachCodePoint(text, [&](std::size_t, std::size_t, UChar32 c) {
        visit(static_cast<char32_t>(c < 0 ? 0xFFFD : c));
        return true;
    });
}

// The first code point of a non-empty text upper-cased in the culture, unless it lies outside
// the BMP (the game upper-cases one code unit, and half a pair has no case), then the rest.
std::string CapitalizeFirst(const std::string& s, const CultureInfo& culture, std::string_view rest) {
    std::int32_t offset = 0;
    UChar32 first = 0;
    U8_NEXT(s.data(), offset, static_cast<std::int32_t>(s.size()), first);
    // Built anew rather than changed in place, because an upper-case letter can need more bytes: ɐ
    // (U+0250) takes two, its capital U+2C6F three.
    std::string result;
    result.reserve(s.size());
    if (first >= 0 && U_IS_BMP(first))
        AppendCodePoint(result, culture.ToUpper(static_cast<char32_t>(first)));
    else
        result.append(s, 0, static_cast<std::size_t>(offset));
    result.append(rest);
    return result;
}

// Gives the position where CapitalizeFirst's head ends, so that callers can cut the rest there.
// The text must not be empty.
std::size_t FirstCodePointBytes(const std::string& s) {
    std::int32_t offset = 0;
    U8_FWD_1(s.data(), offset, static_cast<std::int32_t>(s.size()));
    return static_cast<std::size_t>(offset);
}

}  // namespace

std::string StringExtensions::Capitalize(const std::string& s) {
    return Capitalize(s, CultureInfo::InvariantCulture());
}

std::optional<std::string> StringExtensions::Capitalize(const char* s) {
    return UnlessNull(s, [](const std::string& text) { return Capitalize(text); });
}

std::optional<std::string> StringExtensions::Capitalize(const std::optional<std::string>& s) {
    // The argument is a const std::string&, an exact match for the plain overload, so this call
    // does not come back to the optional one. The nullable overloads further down rely on the same
    // rule.
    return UnlessNull(s, [](const std::string& text) { return Capitalize(text); });
}

// Leaves everything after the first character alone: "hELLO" becomes "HELLO", where
// CapitalizeStrict gives "Hello".
std::string StringExtensions::Capitalize(const std::string& s, const CultureInfo& cultureInfo) {
    if (s.empty()) return s;
    return CapitalizeFirst(s, cultureInfo, std::string_view(s).substr(FirstCodePointBytes(s)));
}

std::string StringExtensions::CapitalizeStrict(const std::string& s, const CultureInfo& cultureInfo) {
    if (s.empty()) return s;
    return CapitalizeFirst(s, cultureInfo,
                           cultureInfo.ToLower(std::string_view(s).substr(FirstCodePointBytes(s))));
}

std::string StringExtensions::InvertCase(std::string_view s) {
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    std::string result;
    result.reserve(s.size());
    ForEachCharacter(s, [&](char32_t c) {
        // What is not a letter is copied. A letter that is not upper case goes to ToUpper,
        // title-case and caseless ones included, so "aB1" becomes "Ab1".
        if (!u_isalpha(static_cast<UChar32>(c)))
            AppendCodePoint(result, c);
        else
            AppendCodePoint(result,
                            u_isupper(static_cast<UChar32>(c)) ? culture.ToLower(c) : culture.ToUpper(c));
    });
    return result;
}

std::string StringExtensions::ToCamelCase(std::string_view s) {
    std::string result;
    const std::vector<std::string> words = SplitWords(ToLowerInvariant(s));
    // The first word stays lower-cased and the later ones are capitalized: "Hello big_world"
    // becomes "helloBigWorld".
    for (std::size_t k = 0; k < words.size(); ++k) result += k == 0 ? words[k] : CapitalizeStrict(words[k]);
    return result;
}

// After the first character, each one that is not a lower-case letter gets a space in front and is
// lower-cased. "maxSpeed2" becomes "Max speed 2", and a run of capitals comes apart: "HPMax" gives
// "H p max".
std::string StringExtensions::ToRegularCase(const std::string& s) {
    if (s.empty()) return s;
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    const std::size_t firstBytes = FirstCodePointBytes(s);
    // With an empty rest, CapitalizeFirst returns the first character alone; the walk appends the
    // others.
    std::string result = CapitalizeFirst(s, culture, {});
    ForEachCharacter(std::string_view(s).substr(firstBytes), [&](char32_t c) {
        if (u_islower(static_cast<UChar32>(c))) {
            AppendCodePoint(result, c);
        } else {
            result += ' ';
            AppendCodePoint(result, culture.ToLower(c));
        }
    });
    return result;
}

std::optional<std::string> StringExtensions::ToRegularCase(const char* s) {
    return UnlessNull(s, [](const std::string& text) { return ToRegularCase(text); });
}

std::optional<std::string> StringExtensions::ToRegularCase(const std::optional<std::string>& s) {
    return UnlessNull(s, [](const std::string& text) { return ToRegularCase(text); });
}

namespace {

// The byte length of the shortest prefix holding at least minUnits UTF-16 code units: a pair
// that straddles the count is taken whole.
std::size_t PrefixBytesAtLeast(std::string_view text, int minUnits) {
    std::size_t bytes = Utf16::PrefixBytes(text, minUnits);
    // PrefixBytes can stop short where a pair straddles the count. For a text starting with
    // U+1F600 and minUnits 1, the prefix has 0 units, so one step forward takes in all 4 bytes of
    // the character. The size check prevents a step past the end when the text is shorter than the
    // count.
    if (Utf16::Length(text.substr(0, bytes)) < minUnits && bytes < text.size()) {
        std::int32_t offset = static_cast<std::int32_t>(bytes);
        U8_FWD_1(text.data(), offset, static_cast<std::int32_t>(text.size()));
        bytes = static_cast<std::size_t>(offset);
    }
    return bytes;
}

void ThrowIfNegativeCount(int charCount) {
    if (charCount < 0) throw ArgumentOutOfRangeException("charCount", "Count cannot be less than zero.");
}

}  // namespace

std::string StringExtensions::DropFirst(const std::string& s, int charCount) {
    // Returns before the count is checked, so a negative count throws for a non-empty text only.
    if (s.empty()) return s;
    ThrowIfNegativeCount(charCount);
    // A pair cut by the count is dropped whole, since half of it has no UTF-8 form. "hello" with 2
    // gives "llo".
    return s.substr(PrefixBytesAtLeast(s, charCount));
}

std::optional<std::string> StringExtensions::DropFirst(const char* s, int charCount) {
    return UnlessNull(s, [charCount](const std::string& text) { return DropFirst(text, charCount); });
}

std::optional<std::string> StringExtensions::DropFirst(const std::optional<std::string>& s, int charCount) {
    return UnlessNull(s, [charCount](const std::string& text) { return DropFirst(text, charCount); });
}

std::string StringExtensions::DropLast(const std::string& s, int charCount) {
    if (s.empty()) return s;
    ThrowIfNegativeCount(charCount);
    const int length = Utf16::Length(s);
    // A count at or past the length would leave nothing or a negative number to keep. Otherwise
    // "hello" with 2 keeps 5 - 2 = 3 units, "hel".
    if (charCount >= length) return {};
    return s.substr(0, Utf16::PrefixBytes(s, length - charCount));
}

std::optional<std::string> StringExtensions::DropLast(const char* s, int charCount) {
    return UnlessNull(s, [charCount](const std::string& text) { return DropLast(text, charCount); });
}

std::optional<std::string> StringExtensions::DropLast(const std::optional<std::string>& s, int charCount) {
    return UnlessNull(s, [charCount](const std::string& text) { return DropLast(text, charCount); });
}

std::string StringExtensions::Truncate(const std::string& s, int charCount, std::string_view suffix) {
    // A text comes back unchanged only when it is strictly shorter than charCount. Otherwise the
    // suffix counts towards the limit: "abcdefg" with 5 and "..." keeps 5 - 3 = 2 units and gives
    // "ab...". A negative charCount ends in the exception for kept below zero.
    if (Utf16::Length(s) < charCount) return s;
    const int kept = charCount - Utf16::Length(suffix);
    if (kept < 0)
        throw ArgumentOutOfRangeException("charCount",
                                          "The suffix is longer than the length to truncate to.");
    return s.substr(0, Utf16::PrefixBytes(s, kept)) + std::string(suffix);
}

std::optional<std::string> StringExtensions::Truncate(const char* s, int charCount, std::string_view suffix) {
    return UnlessNull(s, [&](const std::string& text) { return Truncate(text, charCount, suffix); });
}

std::optional<std::string> StringExtensions::Truncate(const std::optional<std::string>& s, int charCount,
                                                      std::string_view suffix) {
    return UnlessNull(s, [&](const std::string& text) { return Truncate(text, charCount, suffix); });
}

namespace {

// A match of a search, in UTF-16 code units of the searched text.
struct Match {
    std::int32_t start = 0;
    std::int32_t length = 0;
};

enum class Occurrence { First, Last };

std::optional<Match> OrdinalSearch(std::u16string_view text, std::u16string_view pattern,
                                   Occurrence occurrence) {
    const std::size_t at = occurrence == Occurrence::First ? text.find(pattern) : text.rfind(pattern);
    if (at == std::u16string_view::npos) return std::nullopt;
    return Match{static_cast<std::int32_t>(at), static_cast<std::int32_t>(pattern.size())};
}

std::optional<Match> CultureSearch(std::u16string_view text, std::u16string_view pattern,
                                   Occurrence occurrence) {
    // ICU opens no search on an empty pattern or text, so both are answered beforehand. An empty
    // pattern matches with length 0 at the end where the search begins: 0 for First, the text's
    // length for Last.
    if (pattern.empty())
        return Match{occurrence == Occurrence::First ? 0 : static_cast<std::int32_t>(text.size()), 0};
    if (text.empty()) return std::nullopt;
    const std::string locale = CultureInfo::CurrentCulture().IcuLocale();
    UErrorCode status = U_ZERO_ERROR;
    // The search refers to both texts without copying them, so they must stay alive until
    // usearch_close. The Match returned holds plain numbers and may outlive them.
    UStringSearch* search =
        usearch_open(pattern.data(), static_cast<std::int32_t>(pattern.size()), text.data(),
                     static_cast<std::int32_t>(text.size()), locale.c_str(), nullptr, &status);
    // ICU refuses a pattern with nothing to compare (only ignorable characters): it is then
    // looked for as it stands.
    if (U_FAILURE(status)) {
        if (search != nullptr) usearch_close(search);
        return OrdinalSearch(text, pattern, occurrence);
    }
    const std::int32_t start =
        occurrence == Occurrence::First ? usearch_first(search, &status) : usearch_last(search, &status);
    // Read before the search is closed, and taken from ICU because a match under the locale's
    // rules can differ in length from the pattern: a composed é can match e followed by U+0301.
    const std::int32_t length = usearch_getMatchedLength(search);
    usearch_close(search);
    // Checked only after closing, so that a failed search releases its handle as well.
    if (U_FAILURE(status) || start == USEARCH_DONE) return std::nullopt;
    return Match{start, length};
}

// Takes the units from start up to, but not including, end. A reversed range is empty, which
// GetBetween relies on when the closing text begins before the opening one ends.
std::string Units(std::u16string_view text, std::int32_t start, std::int32_t end) {
    if (end <= start) return {};
    return Utf16::ToUtf8(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

}  // namespace

// Searches from the front, so "a.b.c" with "." gives "a", while GetAfter searches from the back
// and gives "c". An empty result means either no match or nothing on that side of it.
std::string StringExtensions::GetBefore(std::string_view s, std::string_view substring) {
    const std::u16string text = Utf16::FromUtf8(s);
    const std::optional<Match> match = CultureSearch(text, Utf16::FromUtf8(substring), Occurrence::First);
    return match ? Units(text, 0, match->start) : std::string();
}

std::string StringExtensions::GetAfter(std::string_view s, std::string_view substring) {
    const std::u16string text = Utf16::FromUtf8(s);
    const std::optional<Match> match = CultureSearch(text, Utf16::FromUtf8(substring), Occurrence::Last);
    // Adds the matched length, not that of substring, because the two can differ in a culture
    // search.
    return match ? Units(text, match->start + match->length, static_cast<std::int32_t>(text.size()))
                 : std::string();
}

// Reaches from the first opening text to the last closing one, so nested pairs stay inside:
// "f(a(b)c)" with "(" and ")" gives "a(b)c". When both delimiters are the same and it occurs once,
// both searches find it and the result is empty.
std::string StringExtensions::GetBetween(std::string_view s, std::string_view first,
                                         std::string_view second) {
    const std::u16string text = Utf16::FromUtf8(s);
    const std::optional<Match> opening = CultureSearch(text, Utf16::FromUtf8(first), Occurrence::First);
    if (!opening) return {};
    const std::optional<Match> closing = CultureSearch(text, Utf16::FromUtf8(second), Occurrence::Last);
    if (!closing) return {};
    return Units(text, opening->start + opening->length, closing->start);
}

namespace {

// Gives each character one slot, so that the methods below can move characters without breaking
// their bytes. The byte count is an upper limit for the number of code points, so the reserve is
// enough.
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    points.reserve(text.size());
    ForEachCharacter(text, [&](char32_t c) { points.push_back(c); });
    return points;
}

std::string FromCodePoints(std::u32string_view points) {
    std::string text;
    text.reserve(points.size());
    for (char32_t c : points) AppendCodePoint(text, c);
    return text;
}

// The order of UTF-16 code units: supplementary characters (their lead surrogates) sort between
// U+D7FF and U+E000.
std::uint32_t Utf16Order(char32_t c) {
    // Moves the supplementary range down to 0xD800 and the rest of the BMP above it: U+10FFFF maps
    // to 0x10D7FF, still below the 0x10E000 of U+E000. Comparing plain code points would put
    // U+E000 before U+10000, the reverse of UTF-16.
    if (c < 0xD800) return c;
    if (c >= 0x10000) return 0xD800 + (c - 0x10000);
    return c + 0x100000;
}

}  // namespace

std::string StringExtensions::Deinterleave(const std::string& s) {
    if (s.empty()) return s;
    const std::u32string points = CodePoints(s);
    std::u32string reordered;
    reordered.reserve(points.size());
    // Even positions come first, then odd ones: "abcde" becomes "ace" followed by "bd".
    for (std::size_t k = 0; k < points.size(); k += 2) reordered.push_back(points[k]);
    for (std::size_t k = 1; k < points.size(); k += 2) reordered.push_back(points[k]);
    return FromCodePoints(reordered);
}

std::optional<std::string> StringExtensions::Deinterleave(const char* s) {
    return UnlessNull(s, [](const std::string& text) { return Deinterleave(text); });
}

std::optional<std::string> StringExtensions::Deinterleave(const std::optional<std::string>& s) {
    return UnlessNull(s, [](const std::string& text) { return Deinterleave(text); });
}

// Multi-byte sequences stay whole because code points are reversed, but a combining mark ends up
// in front of the letter it followed.
std::string StringExtensions::Reverse(std::string_view s) {
    std::u32string points = CodePoints(s);
    std::reverse(points.begin(), points.end());
    return FromCodePoints(points);
}

std::string StringExtensions::SortCharacters(std::string_view s) {
    return SortCharacters(s, [](char32_t a, char32_t b) { return Utf16Order(a) < Utf16Order(b); });
}

std::string StringExtensions::SortCharacters(std::string_view s,
                                             const std::function<bool(char32_t, char32_t)>& less) {
    std::u32string points = CodePoints(s);
    // Stable, so characters that less treats as equal keep their order in the text. As the
    // standard library requires, less must be a strict weak ordering, so less(a, a) has to be
    // false.
    std::stable_sort(points.begin(), points.end(), less);
    return FromCodePoints(points);
}

std::string StringExtensions::Remove(std::string_view s, std::span<const char32_t> charList) {
    std::string result;
    result.reserve(s.size());
    ForEachCharacter(s, [&](char32_t c) {
        // Ill-formed bytes arrive as U+FFFD, so they are written back as that character, or
        // removed when charList contains it.
        if (std::find(charList.begin(), charList.end(), c) == charList.end()) AppendCodePoint(result, c);
    });
    return result;
}

std::string StringExtensions::Remove(std::string_view s, std::span<const std::string_view> stringList) {
    // Checked before any replacement, because ReplaceAll does not finish on an empty text.
    if (std::any_of(stringList.begin(), stringList.end(), [](std::string_view text) { return text.empty(); }))
        throw ArgumentException("A text to remove must not be empty.", "stringList");
    std::string result(s);
    // Each text is removed from what the previous ones left, so order counts: from "acb", the list
    // "ab", "c" leaves "ab", while "c", "ab" leaves nothing.
    for (std::string_view text : stringList) result = ReplaceAll(result, text, "");
    return result;
}

std::u16string StringExtensions::Caesar(std::u16string_view source, std::int16_t shift) {
    std::u16string result(source);
    // Adds modulo 65536, so the opposite shift restores the text. A shift of -1 becomes 0xFFFF,
    // and "b" (0x62) + 0xFFFF = 0x10061 is cut to 0x61, "a". The result can contain lone
    // surrogates, which UTF-8 could not carry.
    for (char16_t& unit : result) unit = static_cast<char16_t>(unit + static_cast<std::uint16_t>(shift));
    return result;
}

bool StringExtensions::EqualsRange(std::string_view s, std::span<const std::string_view> stringList) {
    // Compares byte for byte, so case matters, and an empty list gives false.
    return std::find(stringList.begin(), stringList.end(), s) != stringList.end();
}

bool StringExtensions::IsPalindrome(std::string_view s) {
    const std::u32string points = CodePoints(ToUpperInvariant(s));
    // Compares the first half with the end read backwards: of the 5 characters of "LEVEL" 2 are
    // compared, and the middle one needs no partner. Spaces and punctuation count, and an empty
    // text passes.
    return std::equal(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(points.size() / 2),
                      points.rbegin());
}

bool StringExtensions::IsLengthInRange(std::string_view s, int lowerBound, int upperBound) {
    const int length = Utf16::Length(s);
    return lowerBound <= length && length <= upperBound;
}

// Tests the form only, in ASCII whatever the culture, so a number too long for ToInt still passes.
// One line feed at the end is tolerated.
bool StringExtensions::IsNumeric(std::string_view input) {
    if (input.ends_with('\n')) input.remove_suffix(1);
    if (input.starts_with('-')) input.remove_prefix(1);
    const auto isDigits = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t point = input.find('.');
    if (point == std::string_view::npos) return !input.empty() && isDigits(input);
    const std::string_view fraction = input.substr(point + 1);
    // Digits are optional before the point but required after it: "-.5" passes and "5." does not.
    // A second point lands in the fraction, where it is no digit, so "1.2.3" fails.
    return isDigits(input.substr(0, point)) && !fraction.empty() && isDigits(fraction);
}

int StringExtensions::EditDistanceTo(std::string_view s, std::string_view t) {
    return StringUtil::EditDistance(s, t);
}

std::array<std::uint8_t, 16> StringExtensions::MD5(std::string_view s, EncodingTypes encodingType) {
    return DigestOf<16>(s, encodingType, EVP_md5(), "MD5 is not available.");
}

std::string StringExtensions::MD5AsString(std::string_view s, EncodingTypes encodingType) {
    return UpperHex(MD5(s, encodingType));
}

namespace {

std::size_t CheckedPieceCount(int count) {
    // Zero is allowed and makes SplitPieces return no pieces.
    if (count < 0) throw ArgumentOutOfRangeException("count", "Count cannot be less than zero.");
    return static_cast<std::size_t>(count);
}

std::vector<std::string> TrimmedPieces(std::string_view s, std::span<const std::string_view> separators,
                                       StringSplitOptions options, std::size_t maxPieces) {
    std::vector<std::string> result;
    for (std::string_view piece : SplitPieces(s, separators, options, maxPieces))
        result.emplace_back(StringExtensions::Trim(piece));
    return result;
}

// Each separator character as its UTF-8 text; a valid sequence never matches inside another.
std::vector<std::string> SeparatorTexts(std::u32string_view separators) {
    std::vector<std::string> texts;
    texts.reserve(separators.size());
    for (char32_t c : separators) {
        std::string text;
        // Surrogates and values above U+10FFFF have no UTF-8 form, and AppendCodePoint does not
        // check for them.
        AppendCodePoint(text, c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) ? c : U'\uFFFD');
        texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> SplitAtCharacters(std::string_view s, std::u32string_view separators,
                                           StringSplitOptions options, std::size_t maxPieces) {
    // This list owns the bytes that the views point to, so it has to live until the split is done.
    // With no separator characters both lists are empty, and SplitPieces falls back to white
    // space.
    const std::vector<std::string> texts = SeparatorTexts(separators);
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return TrimmedPieces(s, views, options, maxPieces);
}

}  // namespace

std::vector<std::string> StringExtensions::SplitAndTrim(std::string_view s, std::u32string_view separators,
                                                        StringSplitOptions options) {
    return SplitAtCharacters(s, separators, options, std::numeric_limits<std::size_t>::max());
}

std::vector<std::string> StringExtensions::SplitAndTrim(std::string_view s, std::u32string_view separators,
                                                        int count, StringSplitOptions options) {
    return SplitAtCharacters(s, separators, options, CheckedPieceCount(count));
}

std::vector<std::string> StringExtensions::SplitAndTrim(std::string_view s,
                                                        std::span<const std::string_view> separators,
                                                        int count, StringSplitOptions options) {
    return TrimmedPieces(s, separators, options, CheckedPieceCount(count));
}

std::vector<std::string> StringExtensions::SplitByPredicate(std::string_view s,
                                                            const std::function<bool(char32_t)>& predicate,
                                                            StringSplitOptions options) {
    // The predicate is not called for an empty text, so a missing one is refused only when there
    // is something to test.
    if (!s.empty()) ThrowIfNullFunction(predicate);
    const bool removeEmpty =
        (static_cast<int>(options) & static_cast<int>(StringSplitOptions::RemoveEmptyEntries)) != 0;
    std::vector<std::string> pieces;
    std::string piece;
    const auto endPiece = [&] {
        if (!removeEmpty || !piece.empty()) pieces.push_back(piece);
        piece.clear();
    };
    ForEachCharacter(s, [&](char32_t c) {
        if (predicate(c))
            endPiece();
        else
            AppendCodePoint(piece, c);
    });
    // The last piece has no separator behind it. An empty text arrives here with nothing collected
    // and gives one empty piece, or none with RemoveEmptyEntries.
    endPiece();
    return pieces;
}

std::vector<std::string> StringExtensions::SplitLines(std::string_view s,
                                                      StringSplitOptions stringSplitOptions) {
    static constexpr std::string_view LineFeed[] = {"\n"};
    std::vector<std::string> lines;
    // Only the line feed ends a line. A carriage return before it stays on the line unless
    // TrimEntries is set, since Trim treats it as white space.
    for (std::string_view line : SplitPieces(s, LineFeed, stringSplitOptions)) lines.emplace_back(line);
    return lines;
}

namespace {

bool ParseByte(std::string_view text, std::uint8_t& value) {
    int parsed = 0;
    // Parses as int first, so that 256 and -1 are seen to be out of range instead of wrapping into
    // a byte.
    if (!ParseInteger<int>(text, parsed) || parsed < 0 || parsed > 255) return false;
    value = static_cast<std::uint8_t>(parsed);
    return true;
}

bool ParseSingle(std::string_view text, float& value) {
    const Result<float> parsed = NumberParsing::ParseFloat(text);
    // Reading the value of a failed result throws, so it is taken only after the test; on failure
    // the caller's variable stays as it was.
    if (parsed) value = *parsed;
    return parsed.Ok();
}

bool ParseDouble(std::string_view text, double& value) {
    const Result<double> parsed = NumberParsing::ParseDouble(text);
    if (parsed) value = *parsed;
    return parsed.Ok();
}

}  // namespace

std::uint8_t StringExtensions::ToByte(std::optional<std::string_view> s, std::uint8_t fallbackValue) {
    return TryParse<std::uint8_t>(s, &ParseByte, fallbackValue);
}

float StringExtensions::ToFloat(std::optional<std::string_view> s, float fallbackValue) {
    return TryParse<float>(s, &ParseSingle, fallbackValue);
}

double StringExtensions::ToDouble(std::optional<std::string_view> s, double fallbackValue) {
    return TryParse<double>(s, &ParseDouble, fallbackValue);
}

std::vector<float> StringExtensions::ToFloatArray(std::string_view s, std::string_view separator,
                                                  float fallbackValue) {
    const std::vector<std::string> pieces = SplitAndTrim(s, {separator});
    std::vector<float> result;
    result.reserve(pieces.size());
    for (const std::string& piece : pieces) result.push_back(ToFloat(piece, fallbackValue));
    return result;
}

// Runs the same parser as ToByte and discards the value, so the two agree on which texts are
// valid. The integer, floating-point and date tests below pair up with their conversions in the
// same way.
bool StringExtensions::IsByte(std::optional<std::string_view> s) {
    std::uint8_t value = 0;
    return s && ParseByte(*s, value);
}

bool StringExtensions::IsInt(std::optional<std::string_view> s) {
    int value = 0;
    return s && ParseInteger<int>(*s, value);
}

bool StringExtensions::IsLong(std::optional<std::string_view> s) {
    std::int64_t value = 0;
    return s && ParseInteger<std::int64_t>(*s, value);
}

bool StringExtensions::IsFloat(std::optional<std::string_view> s) {
    float value = 0;
    return s && ParseSingle(*s, value);
}

bool StringExtensions::IsDouble(std::optional<std::string_view> s) {
    double value = 0;
    return s && ParseDouble(*s, value);
}

DateTime StringExtensions::ToDateTime(std::optional<std::string_view> s, DateTime fallbackValue) {
    if (!s) return fallbackValue;
    // ValueOr puts the fallback in place of a failure and drops its message; a caller that needs
    // the reason has to use DateTimeParsing directly.
    return DateTimeParsing::ParseDateTime(*s).ValueOr(fallbackValue);
}

TimeSpan StringExtensions::ToTimeSpan(std::optional<std::string_view> s, TimeSpan fallbackValue) {
    if (!s) return fallbackValue;
    return DateTimeParsing::ParseTimeSpan(*s).ValueOr(fallbackValue);
}

bool StringExtensions::IsDateTime(std::optional<std::string_view> s) {
    return s && DateTimeParsing::ParseDateTime(*s).Ok();
}

bool StringExtensions::IsTimeSpan(std::optional<std::string_view> s) {
    return s && DateTimeParsing::ParseTimeSpan(*s).Ok();
}

}  // namespace utility
