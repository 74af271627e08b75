/*
 * Turns a number text into a float or double in two stages. Read takes the text apart by the
 * styles and culture into a NumberText; Parse joins those pieces into a plain digits-and-exponent
 * form that std::from_chars converts without any locale. The sign stays out of that form and is
 * applied to the finished value. Malformed and too large texts come back as failed results.
 */
#include "utility/NumberParsing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace utility {

namespace {

bool Has(NumberStyles styles, NumberStyles flag) {
    return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An exponent this large already makes any number of digits overflow or vanish.
constexpr std::int64_t ExponentLimit = 1'000'000;

// A number text taken apart: its sign, digits and decimal exponent.
struct NumberText {
    bool negative = false;
    std::string integral;
    std::string fraction;
    // As written in the text; Parse later lowers it by the number of fraction digits.
    std::int64_t exponent = 0;
    enum class Kind { Number, NaN, Infinity } kind = Kind::Number;
};

// Consumes at most one sign and tells whether it did; negative is only ever set, never cleared.
// Empty sign texts are skipped because every text starts with an empty one.
bool ReadSign(std::string_view& rest, const NumberCulture& culture, bool& negative) {
    if (!culture.negativeSign.empty() && rest.starts_with(culture.negativeSign)) {
        negative = true;
        rest.remove_prefix(culture.negativeSign.size());
        return true;
    }
    if (!culture.positiveSign.empty() && rest.starts_with(culture.positiveSign)) {
        rest.remove_prefix(culture.positiveSign.size());
        return true;
    }
    return false;
}

std::string_view ReadDigits(std::string_view& rest) {
    std::size_t count = 0;
    while (count < rest.size() && IsDigit(rest[count])) ++count;
    const std::string_view digits = rest.substr(0, count);
    rest.remove_prefix(count);
    return digits;
}

// Succeeds only if the whole text is consumed; on failure number may be partly filled.
bool Read(std::string_view text, NumberStyles styles, const NumberCulture& culture, NumberText& number) {
    if (Has(styles, NumberStyles::AllowLeadingWhite))
        while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    if (Has(styles, NumberStyles::AllowTrailingWhite))
        while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    // Tested before the sign is read, so a signed "NaN" finds no digits below and fails.
    if (text == "NaN") {
        number.kind = NumberText::Kind::NaN;
        return true;
    }
    std::string_view rest = text;
    if (Has(styles, NumberStyles::AllowLeadingSign)) ReadSign(rest, culture, number.negative);
    if (rest == "Infinity") {
        number.kind = NumberText::Kind::Infinity;
        return true;
    }
    number.integral = ReadDigits(rest);
    if (Has(styles, NumberStyles::AllowDecimalPoint) && !culture.numberDecimalSeparator.empty() &&
        rest.starts_with(culture.numberDecimalSeparator)) {
        rest.remove_prefix(culture.numberDecimalSeparator.size());
        number.fraction = ReadDigits(rest);
    }
    // One side of the separator may be empty: "5." and ".5" pass, "." does not.
    if (number.integral.empty() && number.fraction.empty()) return false;
    if (Has(styles, NumberStyles::AllowExponent) && !rest.empty() &&
        (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        bool negativeExponent = false;
        // The culture's signs come first, then plain "+" and "-", so "1E-5" still reads under a
        // culture with another negative sign.
        if (!ReadSign(rest, culture, negativeExponent) && !rest.empty() &&
            (rest.front() == '+' || rest.front() == '-')) {
            negativeExponent = rest.front() == '-';
            rest.remove_prefix(1);
        }
        const std::string_view digits = ReadDigits(rest);
        if (digits.empty()) return false;
        // Capping after each digit keeps the running value small, so a very long exponent cannot
        // overflow the integer.
        for (char digit : digits)
            number.exponent = std::min(number.exponent * 10 + (digit - '0'), ExponentLimit);
        if (negativeExponent) number.exponent = -number.exponent;
    }
    return rest.empty();
}

template <class T>
Result<T> Parse(std::string_view text, NumberStyles styles, const NumberCulture& culture,
                const char* typeName) {
    NumberText number;
    if (!Read(text, styles, culture, number)) return Fail("\"" + std::string(text) + "\" is not a number");
    if (number.kind == NumberText::Kind::NaN) return std::numeric_limits<T>::quiet_NaN();
    if (number.kind == NumberText::Kind::Infinity)
        return number.negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();

    const std::string digits = number.integral + number.fraction;
    // Moves the decimal point behind the last digit: "12.50e3" has digits "1250" and exponent 3 -
    // 2, giving "1250e1".
    const std::string normalized =
        digits + "e" + std::to_string(number.exponent - static_cast<std::int64_t>(number.fraction.size()));
    T value = 0;
    const auto [end, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: the place of the first significant digit tells which.
        const std::size_t first = digits.find_first_not_of('0');
        // Positive when the first significant digit stands left of the decimal point. "1e400"
        // gives 1 - 0 + 400 = 401, too large; "0.001e-400" gives 1 - 3 - 400 = -402, which becomes
        // zero.
        const std::int64_t magnitude = static_cast<std::int64_t>(number.integral.size()) -
                                       static_cast<std::int64_t>(first) + number.exponent;
        if (magnitude > 0) return Fail("\"" + std::string(text) + "\" is outside the range of a " + typeName);
        value = 0;
    } else if (error != std::errc() || end != normalized.data() + normalized.size()) {
        return Fail("\"" + std::string(text) + "\" is not a number");
    }
    // Negating last keeps the sign of a zero: "-0" and a negative underflow give -0.0.
    return number.negative ? -value : value;
}

}  // namespace

Result<float> NumberParsing::ParseFloat(std::string_view text, NumberStyles styles,
                                        const NumberCulture& culture) {
    return Parse<float>(text, styles, culture, "float");
}

Result<double> NumberParsing::ParseDouble(std::string_view text, NumberStyles styles,
                                          const NumberCulture& culture) {
    return Parse<double>(text, styles, culture, "double");
}

}  // namespace utility
