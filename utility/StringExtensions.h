#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "utility/DateTime.h"
#include "utility/NumberCulture.h"
#include "utility/NumberParsing.h"
#include "utility/TimeSpan.h"

namespace utility {

class CultureInfo;

// .NET-style split options; the flags combine with |.
enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };

constexpr StringSplitOptions operator|(StringSplitOptions a, StringSplitOptions b) {
    return static_cast<StringSplitOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// Text helpers. Text is UTF-8; every length, index and count is in UTF-16 code units, and a cut
// never leaves half a surrogate pair. "Invariant" case mapping is ICU's simple one-to-one mapping
// per code point (a sharp s stays one character), except that dotless i does not upper-case to I
// and dotted capital I does not lower-case to i, as on the game's platform.
class StringExtensions {
public:
    StringExtensions() = delete;

    enum class EncodingTypes { ASCII = 0, UTF8 = 1, UTF16 = 2 };

    // Both texts upper-cased (invariant), then compared code unit by code unit.
    static bool EqualsIgnoreCase(std::string_view s, std::string_view other);
    // Both texts upper-cased (invariant), then an ordinal search; the empty text is always contained.
    static bool ContainsIgnoreCase(std::string_view s, std::string_view substring);
    // Backslash-n becomes a line feed, then backslash-t a tab; nothing else is unescaped.
    static std::string UnescapeBasic(std::string_view s);

    // The first charCount code units, or the text itself when it is shorter; a null text stays
    // null. A negative charCount on a text throws ArgumentOutOfRangeException.
    static std::string Truncate(const std::string& s, int charCount);
    // A null pointer is a null text: it comes back null (nullopt), whatever charCount is.
    static std::optional<std::string> Truncate(const char* s, int charCount);
    static std::optional<std::string> Truncate(const std::optional<std::string>& s, int charCount);

    // Null or empty: itself; one code unit: upper-cased; longer: the first code unit upper-cased and
    // the rest lower-cased (invariant).
    static std::string CapitalizeStrict(const std::string& s);
    // A null pointer comes back null (nullopt).
    static std::optional<std::string> CapitalizeStrict(const char* s);
    static std::optional<std::string> CapitalizeStrict(const std::optional<std::string>& s);

    // The maximal runs of characters that are neither white space nor punctuation, in order.
    static std::vector<std::string> SplitWords(std::string_view s);
    // Each word of the text with its first character upper-cased and the rest lower-cased, joined.
    static std::string ToPascalCase(std::string_view s);
    // s split at every occurrence of any separator text (white space separates when none is
    // non-empty), empty pieces removed if the options say so, then every piece trimmed of white space.
    static std::vector<std::string> SplitAndTrim(std::string_view s,
                                                 std::span<const std::string_view> separators,
                                                 StringSplitOptions options = StringSplitOptions::None);
    static std::vector<std::string> SplitAndTrim(std::string_view s,
                                                 std::initializer_list<std::string_view> separators,
                                                 StringSplitOptions options = StringSplitOptions::None) {
        return SplitAndTrim(s, std::span<const std::string_view>(separators.begin(), separators.size()),
                            options);
    }

    // Integer parses with the integer style (surrounding white space, a leading sign of the current
    // NumberCulture, decimal digits only). They never fail: a null text, a bad text or a value
    // outside the width gives the fallback.
    static int ToInt(std::optional<std::string_view> s, int fallbackValue = 0);
    static std::int64_t ToLong(std::optional<std::string_view> s, std::int64_t fallbackValue = 0);
    // SplitAndTrim(s, {separator}), then ToInt of every piece: one element per piece.
    static std::vector<int> ToIntArray(std::string_view s, std::string_view separator, int fallbackValue = 0);

    // ASCII writes '?' for every character above U+007F; UTF16 is little-endian; neither has a
    // byte-order mark. An encoding value outside the enumeration throws InvalidOperationException.
    static std::vector<std::uint8_t> ToByteArray(std::string_view s,
                                                 EncodingTypes encoding = EncodingTypes::UTF8);
    static std::array<std::uint8_t, 32> SHA256(std::string_view s,
                                               EncodingTypes encodingType = EncodingTypes::UTF8);
    // 64 upper-case hexadecimal digits in digest order: the file name of a cached asset bundle.
    static std::string SHA256AsString(std::string_view s, EncodingTypes encodingType = EncodingTypes::UTF8);

    static std::string ToUpperInvariant(std::string_view s);
    static std::string ToLowerInvariant(std::string_view s);
    // s without its leading and trailing white space (the Unicode White_Space characters).
    static std::string_view Trim(std::string_view s);

    // Case. A "character" below is a UTF-16 code unit where the game counts, but no rule splits
    // a surrogate pair: a supplementary first character is left as it is by the capitalisers, and
    // the other rules map whole code points. Rules said to follow the current culture use
    // CultureInfo::CurrentCulture(), the device's.

    // Null or empty: itself; else the first character upper-cased (invariant, or the culture's),
    // the rest unchanged.
    static std::string Capitalize(const std::string& s);
    static std::optional<std::string> Capitalize(const char* s);
    static std::optional<std::string> Capitalize(const std::optional<std::string>& s);
    static std::string Capitalize(const std::string& s, const CultureInfo& cultureInfo);
    // As CapitalizeStrict(s), both mappings in the given culture.
    static std::string CapitalizeStrict(const std::string& s, const CultureInfo& cultureInfo);
    // Every upper-case letter lower-cased and every other letter upper-cased (current culture).
    static std::string InvertCase(std::string_view s);
    // As ToPascalCase, except that the first word is lower-cased whole.
    static std::string ToCamelCase(std::string_view s);
    // Null or empty: itself; else the first character upper-cased, then every lower-case letter
    // kept and every other character written as a space and its lower-case form (current
    // culture): "helloWorld" reads "Hello world".
    static std::string ToRegularCase(const std::string& s);
    static std::optional<std::string> ToRegularCase(const char* s);
    static std::optional<std::string> ToRegularCase(const std::optional<std::string>& s);

    // Cutting. Counts are UTF-16 code units; a cut that would fall inside a surrogate pair drops
    // the whole pair.

    // Null or empty: itself; else without the first, resp. last, charCount characters (one by
    // default), the empty text when charCount reaches the length. A negative count on a text
    // throws ArgumentOutOfRangeException.
    static std::string DropFirst(const std::string& s, int charCount = 1);
    static std::optional<std::string> DropFirst(const char* s, int charCount = 1);
    static std::optional<std::string> DropFirst(const std::optional<std::string>& s, int charCount = 1);
    static std::string DropLast(const std::string& s, int charCount = 1);
    static std::optional<std::string> DropLast(const char* s, int charCount = 1);
    static std::optional<std::string> DropLast(const std::optional<std::string>& s, int charCount = 1);
    // Null or shorter than charCount: itself; else the first charCount - length(suffix)
    // characters and the suffix, charCount characters in all, so a text exactly charCount long
    // gets the suffix too. A suffix longer than charCount then throws ArgumentOutOfRangeException.
    static std::string Truncate(const std::string& s, int charCount, std::string_view suffix);
    static std::optional<std::string> Truncate(const char* s, int charCount, std::string_view suffix);
    static std::optional<std::string> Truncate(const std::optional<std::string>& s, int charCount,
                                               std::string_view suffix);

    // Picking parts. The searches are the culture-aware ones of the game's platform, in the
    // current culture: ICU collation at tertiary strength, so canonically equivalent texts match
    // (a precomposed e with acute finds e and a combining acute) and ignorable characters such as
    // a soft hyphen are skipped; letter case and accents still count. A carriage return and line
    // feed are one unit of text there, so neither is found alone inside the pair. An empty
    // substring is found at the start by the first search and at the end by the last.

    // The text before the first occurrence of substring; the empty text when there is none.
    static std::string GetBefore(std::string_view s, std::string_view substring);
    // The text after the last occurrence; the empty text when there is none.
    static std::string GetAfter(std::string_view s, std::string_view substring);
    // From the end of the first occurrence of `first` to the start of the last occurrence of
    // `second`; the empty text when either is missing or nothing lies between them.
    static std::string GetBetween(std::string_view s, std::string_view first, std::string_view second);

    // Reordering and removal work on code points, so a surrogate pair moves as one character.

    // Null or empty: itself; else the characters at even positions, then those at odd ones.
    static std::string Deinterleave(const std::string& s);
    static std::optional<std::string> Deinterleave(const char* s);
    static std::optional<std::string> Deinterleave(const std::optional<std::string>& s);
    // The characters in reverse order.
    static std::string Reverse(std::string_view s);
    // The characters sorted by their UTF-16 code units, or by `less` (a stable sort).
    static std::string SortCharacters(std::string_view s);
    static std::string SortCharacters(std::string_view s,
                                      const std::function<bool(char32_t, char32_t)>& less);
    // s without every occurrence of each listed character.
    static std::string Remove(std::string_view s, std::span<const char32_t> charList);
    static std::string Remove(std::string_view s, std::initializer_list<char32_t> charList) {
        return Remove(s, std::span<const char32_t>(charList.begin(), charList.size()));
    }
    // Every occurrence of each listed text removed (ordinal), in list order, later removals on the
    // result of earlier ones. An empty text in the list throws ArgumentException.
    static std::string Remove(std::string_view s, std::span<const std::string_view> stringList);
    static std::string Remove(std::string_view s, std::initializer_list<std::string_view> stringList) {
        return Remove(s, std::span<const std::string_view>(stringList.begin(), stringList.size()));
    }
    // Every UTF-16 code unit shifted by `shift` modulo 65536; Caesar(Caesar(s, k), -k) is s. The
    // result is code units, not text: a shift can make surrogates that UTF-8 cannot hold.
    static std::u16string Caesar(std::u16string_view source, std::int16_t shift);

    // Tests and measures.

    // Any listed text equals s (ordinal); false for an empty list.
    static bool EqualsRange(std::string_view s, std::span<const std::string_view> stringList);
    static bool EqualsRange(std::string_view s, std::initializer_list<std::string_view> stringList) {
        return EqualsRange(s, std::span<const std::string_view>(stringList.begin(), stringList.size()));
    }
    // True for 0 or 1 characters; else the characters compared pairwise from both ends after
    // invariant upper-casing, spaces and punctuation included (a surrogate pair is one character).
    static bool IsPalindrome(std::string_view s);
    // lowerBound <= length <= upperBound, in UTF-16 code units; the bounds are not swapped.
    static bool IsLengthInRange(std::string_view s, int lowerBound, int upperBound);
    // Matches ^-?[0-9]*\.?[0-9]+$ as the platform's regular expressions do, where $ also
    // matches before a final line feed: "-12.5" and ".5" are numeric, "5.", "1e3" and "+1" not.
    static bool IsNumeric(std::string_view input);
    // StringUtil::EditDistance(s, t).
    static int EditDistanceTo(std::string_view s, std::string_view t);

    // The 16-byte MD5 digest (RFC 1321) of ToByteArray(s, encodingType), and the same as 32
    // upper-case hexadecimal digits in digest order. An encoding value outside the enumeration
    // throws InvalidOperationException.
    static std::array<std::uint8_t, 16> MD5(std::string_view s,
                                            EncodingTypes encodingType = EncodingTypes::UTF8);
    static std::string MD5AsString(std::string_view s, EncodingTypes encodingType = EncodingTypes::UTF8);

    // Splitting. SplitAndTrim with separator characters splits at any of them (white space when
    // there are none); `count` keeps at most that many pieces, the last holding the unsplit rest
    // (empty pieces the options remove do not count). A negative count throws
    // ArgumentOutOfRangeException.
    static std::vector<std::string> SplitAndTrim(std::string_view s, std::u32string_view separators,
                                                 StringSplitOptions options = StringSplitOptions::None);
    static std::vector<std::string> SplitAndTrim(std::string_view s, std::u32string_view separators,
                                                 int count,
                                                 StringSplitOptions options = StringSplitOptions::None);
    static std::vector<std::string> SplitAndTrim(std::string_view s,
                                                 std::span<const std::string_view> separators, int count,
                                                 StringSplitOptions options);
    static std::vector<std::string> SplitAndTrim(std::string_view s,
                                                 std::initializer_list<std::string_view> separators,
                                                 int count, StringSplitOptions options) {
        return SplitAndTrim(s, std::span<const std::string_view>(separators.begin(), separators.size()),
                            count, options);
    }
    // The pieces between the characters the predicate accepts, which are dropped; empty pieces
    // are left out unless the options keep them. Nothing is trimmed.
    static std::vector<std::string> SplitByPredicate(
        std::string_view s, const std::function<bool(char32_t)>& predicate,
        StringSplitOptions options = StringSplitOptions::RemoveEmptyEntries);
    // The lines of s, split at each line feed (a carriage return before it stays in its line);
    // empty lines are left out unless the options keep them.
    static std::vector<std::string> SplitLines(
        std::string_view s, StringSplitOptions stringSplitOptions = StringSplitOptions::RemoveEmptyEntries);

    // Parsing with fallbacks. None of them fails: a null text, a bad text or a value out of range
    // gives the fallback. Bytes parse as integers (current culture) into 0 .. 255; floats and
    // doubles with the floating style in the invariant culture (see NumberParsing), so "1,5" is
    // not a number and "1.5e2" is 150.

    template <class T>
    using ParsingFunc = std::function<bool(std::string_view, T&)>;
    template <class T>
    using ParsingFuncDec = std::function<bool(std::string_view, NumberStyles, const NumberCulture&, T&)>;

    static std::uint8_t ToByte(std::optional<std::string_view> s, std::uint8_t fallbackValue = 0);
    static float ToFloat(std::optional<std::string_view> s, float fallbackValue = 0);
    static double ToDouble(std::optional<std::string_view> s, double fallbackValue = 0);
    // SplitAndTrim(s, {separator}), then ToFloat of every piece: one element per piece.
    static std::vector<float> ToFloatArray(std::string_view s, std::string_view separator,
                                           float fallbackValue = 0);
    // Whether the parse of the same name takes the text.
    static bool IsByte(std::optional<std::string_view> s);
    static bool IsInt(std::optional<std::string_view> s);
    static bool IsLong(std::optional<std::string_view> s);
    static bool IsFloat(std::optional<std::string_view> s);
    static bool IsDouble(std::optional<std::string_view> s);
    // Dates in the invariant culture's forms and time spans in the current culture's (see
    // DateTimeParsing); the fallbacks are 2000-01-01 00:00:00 (kind Unspecified) and zero.
    static DateTime ToDateTime(std::optional<std::string_view> s,
                               DateTime fallbackValue = DateTime(2000, 1, 1));
    static TimeSpan ToTimeSpan(std::optional<std::string_view> s, TimeSpan fallbackValue = TimeSpan::Zero());
    static bool IsDateTime(std::optional<std::string_view> s);
    static bool IsTimeSpan(std::optional<std::string_view> s);
    // Whether the parsing function takes the text; false for a null text.
    template <class T>
    static bool IsParseable(std::optional<std::string_view> s,
                            const std::type_identity_t<ParsingFunc<T>>& parsingFunc) {
        T value{};
        return s.has_value() && parsingFunc(*s, value);
    }
    // The floating counterparts: the function is called with the floating style and the
    // invariant culture; TryParseDec gives the parsed value, or defaultValue.
    template <class T>
    static bool IsParseableDec(std::optional<std::string_view> s,
                               const std::type_identity_t<ParsingFuncDec<T>>& parsingFunc) {
        T value{};
        return s.has_value() && parsingFunc(*s, NumberStyles::Float, NumberCulture::Invariant(), value);
    }
    template <class T>
    static T TryParseDec(std::optional<std::string_view> s,
                         const std::type_identity_t<ParsingFuncDec<T>>& parsingFunc, T defaultValue) {
        T value{};
        if (s.has_value() && parsingFunc(*s, NumberStyles::Float, NumberCulture::Invariant(), value))
            return value;
        return defaultValue;
    }
};

}  // namespace utility
