/*
 * Stateless helpers for int: limits, remainders and waves, digits, primes, and text in Roman
 * numerals or another radix. FitToMultiple, CyclicMod, WrapTo and CycleTo share one path:
 * CheckedWidth rejects a zero divisor, the arithmetic runs in 64 bits, and Wrap32 brings the
 * result back to int. GetDigit and GetDigits both go through ShiftDigits, and the two text
 * functions call ThrowIfSmallest before they negate. DigitCount also depends on the current
 * culture, through its negative sign.
 */
#include "utility/IntegerExtensions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "utility/Exceptions.h"
#include "utility/MathUtil.h"
#include "utility/NumberCulture.h"
#include "utility/Utf16.h"

namespace utility {

int IntegerExtensions::ClampTo(int i, int min, int max) {
    // std::clamp is undefined when its lower bound exceeds the upper one, so the bounds are sorted
    // first.
    const int lower = std::min(min, max);
    const int upper = std::max(min, max);
    return std::clamp(i, lower, upper);
}

int IntegerExtensions::ClampToPositive(int i) {
    return i < 0 ? 0 : i;
}

float IntegerExtensions::DivideAsFloat(int i, int divisor) {
    return static_cast<float>(i) / static_cast<float>(divisor);
}

bool IntegerExtensions::EqualsRange(int i, std::span<const int> integerList) {
    return std::find(integerList.begin(), integerList.end(), i) != integerList.end();
}

bool IntegerExtensions::InRange(int i, int min, int max) {
    return i >= std::min(min, max) && i <= std::max(min, max);
}

int IntegerExtensions::Mod(int i, int m) {
    if (m == 0) throw ArgumentOutOfRangeException("m", "The modulus must not be zero.");
    if (m == -1) return 0;  // INT_MIN % -1 would overflow; every remainder by -1 is 0
    // A C++ remainder takes the sign of i: Mod(-7, 3) starts from -1 and ends at 2.
    const int remainder = i % m;
    return remainder < 0 ? remainder + m : remainder;
}

namespace {

// 10^exponent for 0 .. 18, the powers a 64-bit quotient can use.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int k = 0; k < exponent; ++k) power *= 10;
    return power;
}

// i / 10^from, truncating; 0 once the position lies past every digit an int can have.
std::int64_t ShiftDigits(int i, int from, const char* paramName) {
    if (from < 0) throw ArgumentOutOfRangeException(paramName, "The digit position must not be negative.");
    // The early 0 also keeps PowerOfTen within 64 bits, which a large position would overflow.
    return from >= 10 ? 0 : i / PowerOfTen(from);
}

std::int64_t CheckedWidth(std::int64_t width, const char* paramName) {
    if (width == 0) throw ArgumentOutOfRangeException(paramName, "The modulus must not be zero.");
    return width;
}

// The triangle wave in 64 bits; a 32-bit modulus keeps every intermediate far from overflow.
std::int64_t TriangleWave(std::int64_t i, std::int64_t m) {
    // An even quotient means a rising slope, an odd one a falling slope. With m = 4, i = 5 has
    // quotient 1 and remainder 1, giving 4 - 1 = 3; i = 8 has quotient 2 and remainder 0, giving
    // 0.
    const std::int64_t quotient = i / m;
    std::int64_t remainder = i - quotient * m;
    if (remainder < 0) remainder += m;
    return quotient % 2 != 0 ? m - remainder : remainder;
}

void ThrowIfSmallest(int i, const char* paramName) {
    // Negating INT_MIN overflows an int, so callers run this check before they take a magnitude.
    if (i == INT_MIN)
        throw ArgumentOutOfRangeException(paramName, "The value must be greater than the smallest integer.");
}

void AppendRoman(std::string& text, int value) {
    struct Numeral {
        int value;
        const char* letters;
    };
    // The entries must stay in descending order, subtractive pairs included, because the scan
    // below takes the first one that fits: 1994 becomes M, CM, XC, IV.
    static constexpr Numeral Numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                           {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                           {5, "V"},    {4, "IV"},   {1, "I"}};
    while (value > 0) {
        // The largest int holds 2147 millions, so the recursive call gets a value below 4000 and
        // goes no deeper. 4,500,000 gives "((IV))" here, and the remaining 500,000 gives "(D)" on
        // the next pass.
        if (value >= 4'000'000) {
            text += "((";
            AppendRoman(text, value / 1'000'000);
            text += "))";
            value %= 1'000'000;
        } else if (value >= 4000) {
            text += '(';
            AppendRoman(text, value / 1000);
            text += ')';
            value %= 1000;
        } else {
            // value is at least 1 here, so the scan stops at the last entry at the latest.
            const Numeral* numeral = Numerals;
            while (numeral->value > value) ++numeral;
            text += numeral->letters;
            value -= numeral->value;
        }
    }
}

// The game's arithmetic wraps modulo 2^32; C++20 narrowing does the same.
int Wrap32(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

}  // namespace

int IntegerExtensions::DigitCount(int i) {
    const int digits = static_cast<int>(std::to_string(i).size()) - (i < 0 ? 1 : 0);
    if (i >= 0) return digits;
    return digits + Utf16::Length(NumberCulture::Current().negativeSign) - 1;
}

bool IntegerExtensions::IsEven(int i) {
    return (i & 1) == 0;
}

bool IntegerExtensions::IsOdd(int i) {
    // The lowest bit also works for negative values, where i % 2 == 1 would miss -3, whose
    // remainder is -1.
    return (i & 1) != 0;
}

float IntegerExtensions::ToFloat(int i) {
    return static_cast<float>(i);
}

int IntegerExtensions::ApplyPercentage(int i, int percentage) {
    const float product = static_cast<float>(percentage) * 0.01f * static_cast<float>(i);
    const double rounded = MathUtil::RoundHalfToEven(product);
    // Converting a float outside the int range is undefined; the nearest end is what a caller means.
    if (rounded >= 2147483648.0) return INT_MAX;
    // Strictly below, because -2147483648 itself still fits an int.
    if (rounded < -2147483648.0) return INT_MIN;
    return static_cast<int>(rounded);
}

int IntegerExtensions::GetDigit(int i, int from) {
    return static_cast<int>(ShiftDigits(i, from, "from") % 10);
}

int IntegerExtensions::GetDigits(int i, int from, int digitCount) {
    if (digitCount < 0)
        throw ArgumentOutOfRangeException("digitCount", "The digit count must not be negative.");
    // GetDigits(98765, 1, 3) shifts to 9876 and keeps 876. A digitCount of 0 takes the remainder
    // by 1, which is 0.
    const std::int64_t shifted = ShiftDigits(i, from, "from");
    // Every int has at most ten digits, so a wider window keeps them all.
    return static_cast<int>(digitCount >= 10 ? shifted : shifted % PowerOfTen(digitCount));
}

bool IntegerExtensions::IsPrime(int i) {
    if (i <= 1) return false;
    if (i <= 3) return true;
    if (i % 2 == 0 || i % 3 == 0) return false;
    // The square root of an int is exact enough in double for its floor to be right.
    const int limit = static_cast<int>(std::sqrt(static_cast<double>(i)));
    // Beyond 3, primes lie next to a multiple of 6, so k and k + 2 cover the candidates: 49 has
    // limit 7 and is caught by k + 2 = 7.
    for (int k = 5; k <= limit; k += 6)
        if (i % k == 0 || i % (k + 2) == 0) return false;
    return true;
}

int IntegerExtensions::NextPrime(int i) {
    if (i < 2) return 2;
    // In 64 bits, so that neither the window's end nor the candidates wrap past the largest int.
    std::int64_t end = static_cast<std::int64_t>(i) + 1000;
    // The loop excludes end, so the last number tested near the top is 2147483645.
    if (end > INT_MAX) end = INT_MAX - 1;
    for (std::int64_t candidate = (i % 2 == 0) ? i + 1LL : i + 2LL; candidate < end; candidate += 2)
        if (IsPrime(static_cast<int>(candidate))) return static_cast<int>(candidate);
    return -1;
}

int IntegerExtensions::PreviousPrime(int i) {
    if (i <= 2) return -1;
    if (i == 3) return 2;
    if (i <= 5) return 3;
    // The floor of 2 keeps the odd candidates at 3 or above.
    const int end = std::max(i - 1000, 2);
    for (int candidate = (i % 2 == 0) ? i - 1 : i - 2; candidate > end; candidate -= 2)
        if (IsPrime(candidate)) return candidate;
    return -1;
}

std::vector<int> IntegerExtensions::GetPrimeFactors(int i) {
    if (i <= 0) throw ArgumentOutOfRangeException("i", "Only positive numbers have prime factors.");
    std::vector<int> factors;
    while (i % 2 == 0) {
        factors.push_back(2);
        i /= 2;
    }
    // The square of a divisor is taken in 64 bits: near the largest int it would overflow.
    for (std::int64_t divisor = 3; divisor * divisor <= i; divisor += 2) {
        // Dividing each factor out completely means a composite divisor such as 9 no longer
        // divides i when its turn comes.
        while (i % divisor == 0) {
            factors.push_back(static_cast<int>(divisor));
            i /= static_cast<int>(divisor);
        }
    }
    // What remains has no divisor up to its square root, so it is prime: 84 gives 2, 2, 3 and
    // leaves 7.
    if (i > 1) factors.push_back(i);
    return factors;
}

int IntegerExtensions::FitToMultiple(int i, int multiple) {
    const std::int64_t m = CheckedWidth(multiple, "multiple");
    return Wrap32(i - i % m);
}

int IntegerExtensions::CyclicMod(int i, int m) {
    return Wrap32(TriangleWave(i, CheckedWidth(m, "m")));
}

int IntegerExtensions::WrapTo(int i, int min, int max) {
    const std::int64_t width = CheckedWidth(static_cast<std::int64_t>(max) - min, "max");
    // The inner remainder can be negative; adding width and reducing again corrects that. For i =
    // -1 in 0 .. 5 it goes -1, 4, 4.
    return Wrap32(min + (width + (static_cast<std::int64_t>(i) - min) % width) % width);
}

int IntegerExtensions::CycleTo(int i, int min, int max) {
    const std::int64_t width = CheckedWidth(static_cast<std::int64_t>(max) - min, "max");
    return Wrap32(min + TriangleWave(i, width));
}

std::string IntegerExtensions::ToRomanNumeral(int i) {
    ThrowIfSmallest(i, "i");
    if (i == 0) return "Z";
    std::string text;
    if (i < 0) text += '-';
    AppendRoman(text, i < 0 ? -i : i);
    return text;
}

std::string IntegerExtensions::ToBase(int i, int radix) {
    if (radix < 2 || radix > 36) throw ArgumentException("The specified radix must be between 2 and 36");
    ThrowIfSmallest(i, "i");
    if (i == 0) return "0";
    static constexpr char Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string reversed;
    // Digits come out lowest first, so the sign is appended last and the text is reversed: -10 in
    // radix 2 builds "0101-" and returns "-1010".
    for (int magnitude = i < 0 ? -i : i; magnitude > 0; magnitude /= radix)
        reversed += Digits[magnitude % radix];
    if (i < 0) reversed += '-';
    return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace utility
