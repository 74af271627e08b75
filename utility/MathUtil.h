#pragma once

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
};

}  // namespace utility
