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

    // The cosine twin of BoundedSin.
    static float BoundedCos(float min, float max, float value);
    // (targetMax - targetMin) x (value - sourceMin) / (sourceMax - sourceMin) + targetMin, in single
    // precision and without clamping.
    static float Remap(float sourceMin, float sourceMax, float targetMin, float targetMax, float value);
    // Both chances clamped to 0 .. 1, then a + (1 - a) x b: at least one of two independent events.
    static float ProbabilityOr(float a, float b);

    // The greatest common divisor of the magnitudes by Euclid's loop; GCD(0, b) is |b|. The
    // smallest int has no magnitude of its own and throws ArgumentOutOfRangeException.
    static int GCD(int a, int b);
    // b x (a / GCD(a, b)) with 32-bit wrapping; LCM(0, 0) throws ArgumentException.
    static int LCM(int a, int b);
    // Binet's formula in double, truncated: 1, 1, 2, 3, 5, 8 for n = 0 .. 5, exact up to n = 45.
    // An n whose number does not fit an int throws ArgumentOutOfRangeException.
    static int NthFibonacci(int n);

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
