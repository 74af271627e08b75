#include "utility/IntegerExtensions.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "utility/Exceptions.h"
#include "utility/MathUtil.h"
#include "utility/NumberCulture.h"
#include "utility/Utf16.h"

namespace utility {

int IntegerExtensions::ClampTo(int i, int min, int max) {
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
    return from >= 10 ? 0 : i / PowerOfTen(from);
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
    if (rounded < -2147483648.0) return INT_MIN;
    return static_cast<int>(rounded);
}

int IntegerExtensions::GetDigit(int i, int from) {
    return static_cast<int>(ShiftDigits(i, from, "from") % 10);
}

int IntegerExtensions::GetDigits(int i, int from, int digitCount) {
    if (digitCount < 0)
        throw ArgumentOutOfRangeException("digitCount", "The digit count must not be negative.");
    const std::int64_t shifted = ShiftDigits(i, from, "from");
    // Every int has at most ten digits, so a wider window keeps them all.
    return static_cast<int>(digitCount >= 10 ? shifted : shifted % PowerOfTen(digitCount));
}

}  // namespace utility
