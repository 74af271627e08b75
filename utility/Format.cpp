#include "utility/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/Utf16.h"

namespace utility {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadSpecifier = "Format specifier was invalid.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Precisions beyond this are refused rather than printing thousands of digits.
constexpr int kMaxPrecision = 999;
// The composite syntax caps indexes and widths at this, as the game's platform does.
constexpr int kMaxIndexOrWidth = 1'000'000;

// The precision of each float type in decimal digits: the digits a custom format keeps before it
// rounds, and the least digit count up to which the shortest text form stays positional (so -60
// prints as "-60", not "-6E+01", while 1e15 prints as "1E+15").
constexpr int kDoublePrecision = 15;
constexpr int kSinglePrecision = 7;

// A decimal number as a digit string: value = 0.d1d2d3... x 10^scale. No leading zeros; zero
// has no digits. Integers keep their trailing zeros (so "G" knows their length), floats do not.
struct NumberBuffer {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;

    char At(int i) const { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '\0'; }
    bool IsZero() const { return digits.empty(); }
};

// Reads a buffer's digits in order; past the last one it reads '\0'.
class DigitReader {
public:
    explicit DigitReader(const NumberBuffer& number) : number(number) {}
    char Peek() const { return number.At(index); }
    char Next() {
        const char c = Peek();
        if (c != '\0') ++index;
        return c;
    }
    // The next digit, or '0' once they have run out.
    char NextOrZero() {
        const char c = Next();
        return c != '\0' ? c : '0';
    }

private:
    const NumberBuffer& number;
    int index = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void StripTrailingZeros(NumberBuffer& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

NumberBuffer IntegerNumber(bool negative, std::uint64_t magnitude) {
    NumberBuffer number;
    number.negative = negative;
    if (magnitude != 0) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        number.digits.assign(buffer, result.ptr);
        number.scale = static_cast<int>(number.digits.size());
    }
    return number;
}

// Reads "d.ddde+x" as printed by to_chars or %e.
void ReadScientific(std::string_view text, NumberBuffer& number) {
    const std::size_t e = text.find_first_of("eE");
    for (char c : text.substr(0, e))
        if (IsDigit(c)) number.digits.push_back(c);
    std::string_view exponentText = text.substr(e + 1);
    bool negativeExponent = false;
    if (!exponentText.empty() && (exponentText.front() == '+' || exponentText.front() == '-')) {
        negativeExponent = exponentText.front() == '-';
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    number.scale = (negativeExponent ? -exponent : exponent) + 1;
    if (!number.digits.empty() && number.digits.front() == '0')
        number.digits.clear();  // only zero starts with 0
    StripTrailingZeros(number);
}

// Reads "ddd.ddd" as printed by %f.
void ReadFixed(std::string_view text, NumberBuffer& number) {
    const std::size_t dot = text.find('.');
    const int integerDigits = static_cast<int>(dot == std::string_view::npos ? text.size() : dot);
    std::string all;
    all.reserve(text.size());
    for (char c : text)
        if (IsDigit(c)) all.push_back(c);
    const std::size_t leadingZeros = all.find_first_not_of('0');
    if (leadingZeros == std::string::npos) return;  // zero
    number.digits = all.substr(leadingZeros);
    number.scale = integerDigits - static_cast<int>(leadingZeros);
    StripTrailingZeros(number);
}

template <class... Values>
std::string PrintF(const char* format, Values... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

enum class DigitMode { Shortest, Significant, Fraction };

// The decimal digits of a finite float, correctly rounded from its exact binary value (ties to
// even): its shortest round-trip digits, `count` significant digits, or `count` digits after the
// decimal point.
NumberBuffer FloatingNumber(double value, bool single, DigitMode mode, int count) {
    NumberBuffer number;
    number.floating = true;
    number.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) return number;
    switch (mode) {
        case DigitMode::Shortest: {
            char buffer[64];
            const auto result =
                single
                    ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                                    std::chars_format::scientific)
                    : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
            ReadScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), number);
            break;
        }
        case DigitMode::Significant:
            ReadScientific(PrintF("%.*e", count - 1, magnitude), number);
            break;
        case DigitMode::Fraction:
            ReadFixed(PrintF("%.*f", count, magnitude), number);
            break;
    }
    return number;
}

// Cuts the digits to `position` digits; when isCorrectlyRounded is false, a cut digit of 5 or more
// rounds the magnitude up (halves away from zero).
void RoundNumber(NumberBuffer& number, int position, bool isCorrectlyRounded) {
    int i = 0;
    while (i < position && number.At(i) != '\0') ++i;
    if (i == position && !isCorrectlyRounded && number.At(i) >= '5') {
        while (i > 0 && number.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            ++number.scale;
            number.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && number.digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        if (!number.floating) number.negative = false;  // integers have no negative zero; floats keep theirs
        number.scale = 0;
    }
    number.digits.resize(static_cast<std::size_t>(i));
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const int length = static_cast<int>(result.ptr - buffer);
    if (length < minDigits) out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(buffer, result.ptr);
}

// The integer part, grouped by thousands when asked, then `decimals` digits after the point.
void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, bool grouped) {
    DigitReader digits(number);
    if (number.scale > 0) {
        std::string integerPart;
        integerPart.reserve(static_cast<std::size_t>(number.scale));
        for (int i = 0; i < number.scale; ++i) integerPart += digits.NextOrZero();
        if (grouped) {
            const std::size_t firstGroup = integerPart.size() % 3 == 0 ? 3 : integerPart.size() % 3;
            out.append(integerPart, 0, firstGroup);
            for (std::size_t i = firstGroup; i < integerPart.size(); i += 3) {
                out += ',';
                out.append(integerPart, i, 3);
            }
        } else {
            out += integerPart;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        int position = number.scale;
        for (; position < 0 && decimals > 0; ++position, --decimals) out += '0';
        for (; decimals > 0; --decimals) out += digits.NextOrZero();
    }
}

void AppendScientific(std::string& out, const NumberBuffer& number, int digitCount, char expChar) {
    DigitReader digits(number);
    out += digits.NextOrZero();
    if (digitCount != 1) out += '.';  // E0 has no decimal point
    while (--digitCount > 0) out += digits.NextOrZero();
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char expChar) {
    int position = number.scale;
    bool scientific = false;
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    DigitReader digits(number);
    if (position > 0) {
        do out += digits.NextOrZero();
        while (--position > 0);
    } else {
        out += '0';
    }
    if (digits.Peek() != '\0' || position < 0) {
        out += '.';
        for (; position < 0; ++position) out += '0';
        for (char c = digits.Next(); c != '\0'; c = digits.Next()) out += c;
    }
    if (scientific) AppendExponent(out, number.scale - 1, expChar, 2, true);
}

// The standard numeric formats F, N, P, E and G over a digit buffer; maxDigits < 0 means the
// format's default precision.
void AppendStandard(std::string& out, NumberBuffer& number, char format, int maxDigits,
                    bool isCorrectlyRounded) {
    switch (format) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (maxDigits < 0) maxDigits = 2;
            RoundNumber(number, number.scale + maxDigits, isCorrectlyRounded);
            if (number.negative) out += '-';
            AppendFixed(out, number, maxDigits, format == 'N' || format == 'n');
            return;
        }
        case 'P':
        case 'p': {
            if (maxDigits < 0) maxDigits = 2;
            number.scale += 2;
            RoundNumber(number, number.scale + maxDigits, isCorrectlyRounded);
            if (number.negative) out += '-';
            AppendFixed(out, number, maxDigits, true);
            out += " %";
            return;
        }
        case 'E':
        case 'e': {
            if (maxDigits < 0) maxDigits = 6;
            ++maxDigits;
            RoundNumber(number, maxDigits, isCorrectlyRounded);
            if (number.negative) out += '-';
            AppendScientific(out, number, maxDigits, format);
            return;
        }
        case 'G':
        case 'g': {
            if (maxDigits < 1) maxDigits = static_cast<int>(number.digits.size());
            RoundNumber(number, maxDigits, isCorrectlyRounded);
            if (number.negative) out += '-';
            AppendGeneral(out, number, maxDigits, format == 'G' ? 'E' : 'e');
            return;
        }
        default:
            throw FormatException(kBadSpecifier);
    }
}

// The position after a quoted literal or an escaped character of a custom format, whose opening
// quote or backslash `ch` stood just before src.
std::size_t SkipLiteral(std::string_view format, std::size_t src, char ch) {
    if (ch == '\\') return src < format.size() ? src + 1 : src;
    while (src < format.size() && format[src++] != ch) {
    }
    return src;
}

// Finds where section `section` (0 positive, 1 negative, 2 zero) of a custom format starts;
// 0 when the format has no such section.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
            case '\\':
                src = SkipLiteral(format, src, ch);
                break;
            case ';':
                if (--section != 0) break;
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
}

// A custom numeric format ("0.00", "#,##0", "0%", "0.0E+00", "pos;neg;zero") over a digit buffer.
void AppendCustom(std::string& out, NumberBuffer& number, std::string_view format) {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;

    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < format.size()) {
            const char ch = format[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\xE2':
                    // The per-mille sign (UTF-8 E2 80 B0) scales by 1000; it is copied out as a literal.
                    if (format.substr(src, 2) == "\x80\xB0") {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
                case '\'':
                case '"':
                case '\\':
                    src = SkipLiteral(format, src, ch);
                    break;
                case 'E':
                case 'e':
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;  // commas right before the point divide by 1000 each
            else
                thousandSeps = true;
        }
        if (!number.IsZero()) {
            number.scale += scaleAdjust;
            const int position = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, position, false);
            if (number.IsZero()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = number.scale > decimalPos ? number.scale : decimalPos;
        adjust = number.scale - decimalPos;
    }

    // Where group separators go, counted in integer digits from the right.
    std::vector<int> separatorPositions;
    if (thousandSeps) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int groupEnd = 3; numDigits > groupEnd; groupEnd += 3) separatorPositions.push_back(groupEnd);
    }
    int separatorIndex = static_cast<int>(separatorPositions.size()) - 1;
    auto maybeSeparator = [&] {
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorPositions[separatorIndex] + 1) {
            out += ',';
            --separatorIndex;
        }
    };

    const std::size_t start = out.size();
    if (number.negative && section == 0 && number.scale != 0) out += '-';
    bool decimalWritten = false;
    DigitReader digits(number);

    std::size_t src = section;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == ';') break;
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: the first placeholder prints the surplus.
            while (adjust > 0) {
                out += digits.NextOrZero();
                maybeSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                if (adjust < 0) {
                    ++adjust;
                    ch = digPos <= firstDigit ? '0' : '\0';
                } else {
                    const char c = digits.Next();
                    ch = c != '\0' ? c : digPos > lastDigit ? '0' : '\0';
                }
                if (ch != '\0') {
                    out += ch;
                    maybeSeparator();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
                if (lastDigit < 0 || (decimalPos < digitCount && digits.Peek() != '\0')) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    if (src < format.size() && format[src] == '0') {
                        ++minDigits;  // E0 formats as E-0
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++src < format.size() && format[src] == '0') ++minDigits;
                    if (minDigits > 10) minDigits = 10;
                    const int exponent = number.IsZero() ? 0 : number.scale - decimalPos;
                    AppendExponent(out, exponent, ch, minDigits, positiveSign);
                    scientific = false;
                } else {
                    out += ch;
                    if (src < format.size()) {
                        if (format[src] == '+' || format[src] == '-') out += format[src++];
                        while (src < format.size() && format[src] == '0') out += format[src++];
                    }
                }
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    if (number.negative && section == 0 && number.scale == 0 && out.size() > start) out.insert(start, 1, '-');
}

// Splits a format into a standard letter with its precision (-1 when absent), or '\0' for a
// custom format. The empty format is "G".
char ParseFormatSpecifier(std::string_view format, int& precision) {
    precision = -1;
    if (format.empty()) return 'G';
    const char c = format[0];
    if (!IsAsciiLetter(c)) return '\0';
    int value = 0;
    std::size_t i = 1;
    for (; i < format.size() && IsDigit(format[i]); ++i) {
        value = value * 10 + (format[i] - '0');
        if (value > kMaxPrecision) throw FormatException(kBadSpecifier);
    }
    if (i < format.size()) return '\0';
    if (format.size() > 1) precision = value;
    return c;
}

void AppendDigits(std::string& out, std::uint64_t value, int base, bool lowerCase, int minDigits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
    const int length = static_cast<int>(result.ptr - buffer);
    if (length < minDigits) out.append(static_cast<std::size_t>(minDigits - length), '0');
    for (const char* p = buffer; p != result.ptr; ++p) {
        const char c = *p;
        out += !lowerCase && c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

void AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bits,
                   std::string_view itemFormat) {
    int precision = -1;
    const char format = ParseFormatSpecifier(itemFormat, precision);
    const char upper = static_cast<char>(format & ~0x20);
    if ((upper == 'G' && precision < 1) || upper == 'D') {
        if (negative) out += '-';
        AppendDigits(out, magnitude, 10, false, precision);
    } else if (upper == 'X') {
        AppendDigits(out, bits, 16, format == 'x', precision);
    } else if (upper == 'B') {
        AppendDigits(out, bits, 2, false, precision);
    } else if (upper == 'R') {
        throw FormatException(kBadSpecifier);  // round-trip is a floating-point format only
    } else {
        NumberBuffer number = IntegerNumber(negative, magnitude);
        if (format != '\0')
            AppendStandard(out, number, format, precision, false);
        else
            AppendCustom(out, number, itemFormat);
    }
}

void AppendFloating(std::string& out, double value, bool single, std::string_view itemFormat) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    int precision = -1;
    char format = ParseFormatSpecifier(itemFormat, precision);
    if (format == '\0') {
        NumberBuffer number = FloatingNumber(value, single, DigitMode::Significant,
                                             single ? kSinglePrecision : kDoublePrecision);
        AppendCustom(out, number, itemFormat);
        return;
    }
    NumberBuffer number;
    switch (format) {
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            number = FloatingNumber(value, single, DigitMode::Fraction, precision < 0 ? 2 : precision);
            break;
        case 'P':
        case 'p':
            number = FloatingNumber(value, single, DigitMode::Fraction, (precision < 0 ? 2 : precision) + 2);
            break;
        case 'E':
        case 'e':
            number =
                FloatingNumber(value, single, DigitMode::Significant, (precision < 0 ? 6 : precision) + 1);
            break;
        case 'R':
        case 'r':
            format = format == 'R' ? 'G' : 'g';
            precision = -1;
            [[fallthrough]];
        case 'G':
        case 'g':
            if (precision <= 0) {
                number = FloatingNumber(value, single, DigitMode::Shortest, 0);
                precision = std::max(static_cast<int>(number.digits.size()),
                                     single ? kSinglePrecision : kDoublePrecision);
            } else {
                number = FloatingNumber(value, single, DigitMode::Significant, precision);
            }
            break;
        default:
            throw FormatException(kBadSpecifier);
    }
    AppendStandard(out, number, format, precision, true);
}

void AppendValue(std::string& out, const FormatArg& arg, std::string_view itemFormat) {
    switch (arg.GetType()) {
        case FormatArg::Type::Null:
            return;
        case FormatArg::Type::Boolean:
            out += arg.BooleanValue() ? "True" : "False";
            return;
        case FormatArg::Type::Text:
            out += arg.TextValue();
            return;
        case FormatArg::Type::Object:
            // Dates, spans and records print their one text form; they take no format of their own.
            if (!itemFormat.empty()) throw FormatException(kBadSpecifier);
            out += arg.ObjectText();
            return;
        case FormatArg::Type::Signed: {
            const std::int64_t value = arg.SignedValue();
            const std::uint64_t magnitude =
                value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
            const int bitWidth = arg.ByteWidth() * 8;
            const std::uint64_t mask =
                bitWidth >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bitWidth) - 1;
            AppendInteger(out, value < 0, magnitude, static_cast<std::uint64_t>(value) & mask, itemFormat);
            return;
        }
        case FormatArg::Type::Unsigned:
            AppendInteger(out, false, arg.UnsignedValue(), arg.UnsignedValue(), itemFormat);
            return;
        case FormatArg::Type::Single:
            AppendFloating(out, arg.SingleValue(), true, itemFormat);
            return;
        case FormatArg::Type::Double:
            AppendFloating(out, arg.DoubleValue(), false, itemFormat);
            return;
    }
}

std::size_t SkipSpaces(std::string_view format, std::size_t pos) {
    while (pos < format.size() && format[pos] == ' ') ++pos;
    return pos;
}

int ReadNumber(std::string_view format, std::size_t& pos) {
    if (pos >= format.size() || !IsDigit(format[pos])) throw FormatException(kBadFormat);
    int value = 0;
    while (pos < format.size() && IsDigit(format[pos])) {
        value = value * 10 + (format[pos++] - '0');
        if (value >= kMaxIndexOrWidth) throw FormatException(kBadFormat);
    }
    return value;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t brace = format.find_first_of("{}", pos);
        out.append(
            format.substr(pos, brace == std::string_view::npos ? std::string_view::npos : brace - pos));
        if (brace == std::string_view::npos) break;
        pos = brace;
        const bool doubled = pos + 1 < format.size() && format[pos + 1] == format[pos];
        if (format[pos] == '}') {
            if (!doubled) throw FormatException(kBadFormat);
            out += '}';
            pos += 2;
            continue;
        }
        if (doubled) {
            out += '{';
            pos += 2;
            continue;
        }

        ++pos;
        const int index = ReadNumber(format, pos);
        pos = SkipSpaces(format, pos);
        int width = 0;
        bool leftAligned = false;
        if (pos < format.size() && format[pos] == ',') {
            pos = SkipSpaces(format, pos + 1);
            if (pos < format.size() && format[pos] == '-') {
                leftAligned = true;
                ++pos;
            }
            width = ReadNumber(format, pos);
            pos = SkipSpaces(format, pos);
        }
        std::string_view itemFormat;
        if (pos < format.size() && format[pos] == ':') {
            const std::size_t itemFormatStart = ++pos;
            while (pos < format.size() && format[pos] != '}') {
                if (format[pos] == '{') throw FormatException(kBadFormat);
                ++pos;
            }
            itemFormat = format.substr(itemFormatStart, pos - itemFormatStart);
        }
        if (pos >= format.size() || format[pos] != '}') throw FormatException(kBadFormat);
        ++pos;
        if (static_cast<std::size_t>(index) >= args.size()) throw FormatException(kBadIndex);

        const std::size_t itemStart = out.size();
        AppendValue(out, args[static_cast<std::size_t>(index)], itemFormat);
        if (width > 0) {
            const int padding = width - Utf16::Length(std::string_view(out).substr(itemStart));
            if (padding > 0) {
                if (leftAligned)
                    out.append(static_cast<std::size_t>(padding), ' ');
                else
                    out.insert(itemStart, static_cast<std::size_t>(padding), ' ');
            }
        }
    }
    return out;
}

std::string FormatValue(const FormatArg& arg, std::string_view itemFormat) {
    std::string out;
    AppendValue(out, arg, itemFormat);
    return out;
}

}  // namespace utility
