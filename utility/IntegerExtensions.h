#pragma once

#include <span>
#include <string>
#include <vector>

namespace utility {

class IntegerExtensions {
public:
    IntegerExtensions() = delete;

    // i limited to the closed range between the bounds, which may come in either order.
    static int ClampTo(int i, int min, int max);
    static int ClampToPositive(int i);
    // Both converted to float and divided in single precision: a zero divisor gives an infinity or NaN.
    static float DivideAsFloat(int i, int divisor);
    static bool EqualsRange(int i, std::span<const int> integerList);
    // Inclusive test against bounds in either order.
    static bool InRange(int i, int min, int max);
    // The truncating remainder made non-negative by adding m: for m > 0 the result is in 0 .. m - 1.
    // A zero modulus is a caller error and throws ArgumentOutOfRangeException.
    static int Mod(int i, int m);

    // The length of the decimal text of i in the current culture, less one for a negative value:
    // the number of digits when the negative sign is one character; 0 has 1 digit.
    static int DigitCount(int i);
    static bool IsEven(int i);
    static bool IsOdd(int i);
    static float ToFloat(int i);
    // percentage x 0.01 x i in single precision, rounded to the nearest integer with halves to
    // even; a product beyond the int range gives the nearest end of the range.
    static int ApplyPercentage(int i, int percentage);
    // The decimal digit of i at position `from` (0 = units), negative for a negative i; positions
    // past the tenth digit hold 0. A negative position throws ArgumentOutOfRangeException.
    static int GetDigit(int i, int from);
    // The digitCount digits of i starting at position `from`, as a number with the sign of i.
    static int GetDigits(int i, int from, int digitCount);

    // Trial division by 2, 3 and the numbers 6k - 1 and 6k + 1 up to the square root; exact for
    // every int, the largest included.
    static bool IsPrime(int i);
    // The smallest prime above i, searched among the odd numbers below i + 1000 (below 2^31 - 2
    // near the top of the range): 2 for any i below 2, -1 when the window holds none.
    static int NextPrime(int i);
    // The largest prime below i, searched among the odd numbers above i - 1000: -1 for i <= 2.
    static int PreviousPrime(int i);
    // The prime factors in ascending order, with repetition; empty for 1. Only positive numbers
    // have them: 0 or less throws ArgumentOutOfRangeException.
    static std::vector<int> GetPrimeFactors(int i);

    // i less its remainder by `multiple`: the multiple next to i towards zero.
    static int FitToMultiple(int i, int multiple);
    // A triangle wave between 0 and m: 0, 1, .., m - 1, m, m - 1, .., 1, 0, 1, ...
    static int CyclicMod(int i, int m);
    // i wrapped into min .. max - 1.
    static int WrapTo(int i, int min, int max);
    // min + CyclicMod(i, max - min): the wave of i itself, shifted up by min.
    static int CycleTo(int i, int min, int max);
    // These four work in 64 bits, so that no quotient or width overflows, and give the result in
    // 32 bits as the game's unchecked arithmetic would. A zero multiple, modulus or width throws
    // ArgumentOutOfRangeException.

    // Roman numerals: "Z" for 0, a leading "-" for negative values; from 4,000 up the thousands
    // are written in parentheses ("(IV)"), from 4,000,000 up the millions in double ones ("((V))").
    static std::string ToRomanNumeral(int i);
    // The digits of i in radix 2 .. 36 (upper-case letters), with a leading "-" when negative; a
    // radix outside that range throws ArgumentException.
    static std::string ToBase(int i, int radix);
    // The smallest int has no magnitude of its own: ToRomanNumeral and ToBase throw
    // ArgumentOutOfRangeException for it.
};

}  // namespace utility
