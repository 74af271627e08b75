#pragma once

#include <span>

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
};

}  // namespace utility
