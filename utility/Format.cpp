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

constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadSpecifier = "Format specifier was invalid.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Precisions beyond this are refused rather than printing thousands of digits.
constexpr int MaxPrecision = 999;
// The composite syntax caps indexes and widths at this, as the game's platform does.
constexpr int MaxIndexOrWidth = 1'000'000;

// The precision of each float type in decimal digits: the digits a custom format keeps before it
// rounds, and the least digit count up to which the shortest text form stays positional (so -60
// prints as "-60", not "-6E+01", while 1e15 prints as "1E+15").
constexpr int DoublePrecision = 15;
constexpr int SinglePrecision = 7;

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
    explicit DigitReader(const NumberBuffer& read) : number(read) {}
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
            throw FormatException(BadSpecifier);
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

// What one section of a custom numeric format asks for, read before any digit is written.
// Positions count digit placeholders ('0' and '#') from the start of the section.
struct CustomLayout {
    int digitCount = 0;          // placeholders in the section
    int decimalPos = -1;         // placeholders before the decimal point
    int firstZero = 0x7FFFFFFF;  // placeholders before the first '0'
    int lastZero = 0;            // placeholders up to and including the last '0'
    bool scientific = false;     // an exponent element follows the digits
    int thousandPos = -1;        // placeholders before the latest run of commas
    int thousandCount = 0;       // commas in that run
    bool thousandSeps = false;   // the integer digits are grouped
    int scaleAdjust = 0;         // powers of ten from percent and per-mille signs and scaling commas
};

void ScanZeroPlaceholder(CustomLayout& layout) {
    if (layout.firstZero == 0x7FFFFFFF) layout.firstZero = layout.digitCount;
    ++layout.digitCount;
    layout.lastZero = layout.digitCount;
}

void ScanDecimalPoint(CustomLayout& layout) {
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
}

// Commas between integer placeholders group the digits; a run of them right before the decimal
// point scales the number instead (settled in FinishLayout).
void ScanComma(CustomLayout& layout) {
    if (layout.digitCount == 0 || layout.decimalPos >= 0) return;
    if (layout.thousandPos >= 0) {
        if (layout.thousandPos == layout.digitCount) {
            ++layout.thousandCount;
            return;
        }
        layout.thousandSeps = true;
    }
    layout.thousandPos = layout.digitCount;
    layout.thousandCount = 1;
}

// The per-mille sign (UTF-8 E2 80 B0) scales by 1000; it is copied out as a literal. `src` stands
// after its first byte.
std::size_t ScanPerMille(std::string_view format, std::size_t src, CustomLayout& layout) {
    if (format.substr(src, 2) != "\x80\xB0") return src;
    layout.scaleAdjust += 3;
    return src + 2;
}

// "E0", "E+0" and "E-0" (any number of zeros) make the format scientific; any other E is a literal.
// `src` stands after the E.
std::size_t ScanExponent(std::string_view format, std::size_t src, CustomLayout& layout) {
    const bool zeroNext = src < format.size() && format[src] == '0';
    const bool signedZeroNext =
        src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0';
    if (!zeroNext && !signedZeroNext) return src;
    while (++src < format.size() && format[src] == '0') {
    }
    layout.scientific = true;
    return src;
}

// Reads the element `ch` that stood just before src; answers where the next element starts.
std::size_t ScanElement(std::string_view format, std::size_t src, char ch, CustomLayout& layout) {
    switch (ch) {
        case '#':
            ++layout.digitCount;
            return src;
        case '0':
            ScanZeroPlaceholder(layout);
            return src;
        case '.':
            ScanDecimalPoint(layout);
            return src;
        case ',':
            ScanComma(layout);
            return src;
        case '%':
            layout.scaleAdjust += 2;
            return src;
        case '\xE2':
            return ScanPerMille(format, src, layout);
        case '\'':
        case '"':
        case '\\':
            return SkipLiteral(format, src, ch);
        case 'E':
        case 'e':
            return ScanExponent(format, src, layout);
        default:
            return src;
    }
}

void FinishLayout(CustomLayout& layout) {
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (layout.thousandPos < 0) return;
    if (layout.thousandPos == layout.decimalPos)
        layout.scaleAdjust -= layout.thousandCount * 3;  // commas right before the point divide by 1000 each
    else
        layout.thousandSeps = true;
}

CustomLayout ScanSection(std::string_view format, std::size_t section) {
    CustomLayout layout;
    std::size_t src = section;
    while (src < format.size()) {
        const char ch = format[src++];
        if (ch == ';') break;
        src = ScanElement(format, src, ch, layout);
    }
    FinishLayout(layout);
    return layout;
}

// Chooses the section that prints the number (positive, negative or zero; the zero section also
// when the rounding leaves nothing), then scales and rounds the number for it. Answers where the
// section starts, with its layout in `layout`.
std::size_t PrepareSection(NumberBuffer& number, std::string_view format, CustomLayout& layout) {
    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    while (true) {
        layout = ScanSection(format, section);
        if (number.IsZero()) {
            if (!number.floating) number.negative = false;
            number.scale = 0;
            return section;
        }
        number.scale += layout.scaleAdjust;
        RoundNumber(
            number,
            layout.scientific ? layout.digitCount : number.scale + layout.digitCount - layout.decimalPos,
            false);
        if (!number.IsZero()) return section;
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection == section) return section;
        section = zeroSection;
    }
}

// Writes one section of a custom format over a prepared number, element by element.
class CustomWriter {
public:
    CustomWriter(std::string& output, const NumberBuffer& prepared, const CustomLayout& sectionLayout)
        : out(output), number(prepared), layout(sectionLayout), digits(prepared) {
        firstZero = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
        lastZero = layout.lastZero > layout.decimalPos ? layout.decimalPos - layout.lastZero : 0;
        scientific = layout.scientific;
        if (scientific) {
            digPos = layout.decimalPos;
            adjust = 0;
        } else {
            digPos = number.scale > layout.decimalPos ? number.scale : layout.decimalPos;
            adjust = number.scale - layout.decimalPos;
        }
        if (layout.thousandSeps) PlaceSeparators();
    }

    void Write(std::string_view format, std::size_t section) {
        const std::size_t start = out.size();
        const bool withSign = number.negative && section == 0;
        if (withSign && number.scale != 0) out += '-';
        std::size_t src = section;
        while (src < format.size()) {
            const char ch = format[src++];
            if (ch == ';') break;
            src = WriteElement(format, src, ch);
        }
        // A number below one learns whether it printed anything only at the end.
        if (withSign && number.scale == 0 && out.size() > start) out.insert(start, 1, '-');
    }

private:
    // Where group separators go, counted in integer digits from the right.
    void PlaceSeparators() {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstZero > totalDigits ? firstZero : totalDigits;
        for (int groupEnd = 3; numDigits > groupEnd; groupEnd += 3) separatorPositions.push_back(groupEnd);
        separatorIndex = static_cast<int>(separatorPositions.size()) - 1;
    }

    std::size_t WriteElement(std::string_view format, std::size_t src, char ch) {
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) WriteSurplusDigits();
        switch (ch) {
            case '#':
            case '0':
                WriteDigitPlaceholder();
                return src;
            case '.':
                WriteDecimalPoint();
                return src;
            case ',':
                return src;  // the separators are placed by the digits
            case '\'':
            case '"':
                return WriteQuoted(format, src, ch);
            case '\\':
                return WriteEscaped(format, src);
            case 'E':
            case 'e':
                return WriteExponent(format, src, ch);
            default:
                out += ch;  // '%', the per-mille sign and every other character stand for themselves
                return src;
        }
    }

    void WriteSeparatorIfDue() {
        if (layout.thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorPositions[static_cast<std::size_t>(separatorIndex)] + 1) {
            out += ',';
            --separatorIndex;
        }
    }

    // More integer digits than placeholders: the first placeholder prints the surplus.
    void WriteSurplusDigits() {
        while (adjust > 0) {
            out += digits.NextOrZero();
            WriteSeparatorIfDue();
            --digPos;
            --adjust;
        }
    }

    // A '0' always prints a digit within its reach; a '#' only a significant one.
    void WriteDigitPlaceholder() {
        char ch = '\0';
        if (adjust < 0) {
            ++adjust;
            ch = digPos <= firstZero ? '0' : '\0';
        } else {
            const char c = digits.Next();
            ch = c != '\0' ? c : digPos > lastZero ? '0' : '\0';
        }
        if (ch != '\0') {
            out += ch;
            WriteSeparatorIfDue();
        }
        --digPos;
    }

    // Only the first point counts, and only when a fraction digit follows it.
    void WriteDecimalPoint() {
        if (digPos != 0 || decimalWritten) return;
        if (lastZero < 0 || (layout.decimalPos < layout.digitCount && digits.Peek() != '\0')) {
            out += '.';
            decimalWritten = true;
        }
    }

    std::size_t WriteQuoted(std::string_view format, std::size_t src, char quote) {
        while (src < format.size() && format[src] != quote) out += format[src++];
        return src < format.size() ? src + 1 : src;
    }

    std::size_t WriteEscaped(std::string_view format, std::size_t src) {
        if (src < format.size()) out += format[src++];
        return src;
    }

    // The first exponent element of a scientific format prints the exponent; any other E is
    // copied with the sign and zeros after it.
    std::size_t WriteExponent(std::string_view format, std::size_t src, char ch) {
        if (!scientific) {
            out += ch;
            if (src < format.size() && (format[src] == '+' || format[src] == '-')) out += format[src++];
            while (src < format.size() && format[src] == '0') out += format[src++];
            return src;
        }
        bool positiveSign = false;
        int minDigits = 0;
        if (src < format.size() && format[src] == '0') {
            ++minDigits;  // E0 formats as E-0
        } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
        } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
            out += ch;
            return src;
        }
        while (++src < format.size() && format[src] == '0') ++minDigits;
        const int exponent = number.IsZero() ? 0 : number.scale - layout.decimalPos;
        AppendExponent(out, exponent, ch, std::min(minDigits, 10), positiveSign);
        scientific = false;
        return src;
    }

    std::string& out;
    const NumberBuffer& number;
    const CustomLayout& layout;
    DigitReader digits;
    int firstZero = 0;  // integer places (counted left of the point) from which a '0' prints a zero
    int lastZero = 0;   // minus the fraction places up to which a '0' prints a zero
    bool scientific = false;
    int digPos = 0;  // the place of the next digit: 1 the units, 0 the first fraction digit
    int adjust = 0;  // integer digits beyond the placeholders (> 0), or placeholders beyond the digits
    std::vector<int> separatorPositions;
    int separatorIndex = -1;
    bool decimalWritten = false;
};

// A custom numeric format ("0.00", "#,##0", "0%", "0.0E+00", "pos;neg;zero") over a digit buffer.
void AppendCustom(std::string& out, NumberBuffer& number, std::string_view format) {
    CustomLayout layout;
    const std::size_t section = PrepareSection(number, format, layout);
    CustomWriter(out, number, layout).Write(format, section);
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
        if (value > MaxPrecision) throw FormatException(BadSpecifier);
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
        throw FormatException(BadSpecifier);  // round-trip is a floating-point format only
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
        NumberBuffer number =
            FloatingNumber(value, single, DigitMode::Significant, single ? SinglePrecision : DoublePrecision);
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
                                     single ? SinglePrecision : DoublePrecision);
            } else {
                number = FloatingNumber(value, single, DigitMode::Significant, precision);
            }
            break;
        default:
            throw FormatException(BadSpecifier);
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
            if (!itemFormat.empty()) throw FormatException(BadSpecifier);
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
    if (pos >= format.size() || !IsDigit(format[pos])) throw FormatException(BadFormat);
    int value = 0;
    while (pos < format.size() && IsDigit(format[pos])) {
        value = value * 10 + (format[pos++] - '0');
        if (value >= MaxIndexOrWidth) throw FormatException(BadFormat);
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
            if (!doubled) throw FormatException(BadFormat);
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
                if (format[pos] == '{') throw FormatException(BadFormat);
                ++pos;
            }
            itemFormat = format.substr(itemFormatStart, pos - itemFormatStart);
        }
        if (pos >= format.size() || format[pos] != '}') throw FormatException(BadFormat);
        ++pos;
        if (static_cast<std::size_t>(index) >= args.size()) throw FormatException(BadIndex);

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
