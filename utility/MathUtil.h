#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace utility {

class MathUtil {
public:
    MathUtil() = delete;

    // (max - min) x 0.5 x sin(value) + (min + max) x 0.5 in single precision, value in radians:
    // a wave that swings between min and max, for pulsing widgets.
    static float BoundedSin(float min, float max, float value);

    // The two rounding rules the game names, independent of the floating-point rounding mode.
    // Both leave NaN, infinities and values too large to have a fraction unchanged.
    static double RoundHalfToEven(double value);
    static double RoundHalfAwayFromZero(double value);

    // The same test as IntegerExtensions::IsPrime.
    static bool IsPrime(int i);
    // The n-th prime, counting 2 as the first; 2 for any n below 2, -1 past the primes below
    // 2^31 - 2. Counting starts from the nearest entry of primeListEvery200000.
    static int NthPrime(int n);

    // The value of a number written in radix 2 .. 36, read from its last character with 32-bit
    // wrapping; letters in either case, a "-" first negates. A digit is not compared with the
    // radix ("9" in radix 2 is 9). A null or empty text is 0. A radix outside 2 .. 36, or any
    // other character, throws ArgumentException.
    static int ToBase10(std::optional<std::string_view> number, int radix);

    // Entry k is the (200,000 x k + 1)-th prime: 2, 2750161, ..., 2145390539.
    static const std::array<int, 526> primeListEvery200000;
};

}  // namespace utility
