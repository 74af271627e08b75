#pragma once

namespace utility {

class FloatExtensions {
public:
    FloatExtensions() = delete;

    // 0 below 0, 1 above 1, f otherwise; NaN stays NaN.
    static float ClampToUnit(float f);

    // f limited to the closed range between the bounds, which may come in either order; NaN stays NaN.
    static float ClampTo(float f, float min, float max);
    // f when it is greater than 0, else 0 (NaN gives 0).
    static float ClampToPositive(float f);
    // Neither infinite nor NaN.
    static bool IsDefinite(float f);
    // Inclusive test against bounds in either order.
    static bool InRange(float f, float min, float max);
    // (f - sourceMin) x (targetMax - targetMin) / (sourceMax - sourceMin) + targetMin, unclamped.
    static float RemapTo(float f, float sourceMin, float sourceMax, float targetMin, float targetMax);
    static float RemapToUnit(float f, float sourceMin, float sourceMax);
    // The multiple of `multiple` nearest to f. From 1 up: f / multiple rounded with halves away
    // from zero. Below 1: steps of `multiple` from floor(f) until f is reached, then the nearer of
    // the last two steps, the upper one on a tie. A multiple that is not positive throws
    // ArgumentOutOfRangeException; one too small to move the running value (so that the steps
    // would never end) throws ArgumentException.
    static float RoundToNearest(float f, float multiple);
    // 1 above 0, -1 below, 0 for both zeros and NaN.
    static int Sign(float f);
    // f >= 0.5.
    static bool ToBool(float f);
    // f rounded to `digits` significant digits, halves to even; an exact power of ten keeps one
    // digit more. 0, infinities and NaN come back as they are, and so does a value that already
    // has fewer digits than asked.
    static float ToPrecision(float f, int digits);
    // f wrapped into min .. max with the remainder of the sign of its first operand; a zero width
    // gives NaN, as floating-point remainders do.
    static float WrapTo(float f, float min, float max);
    // f wrapped into [0, 1).
    static float WrapToUnit(float f);
    // percentage x 0.01 x f in single precision.
    static float ApplyPercentage(float f, int percentage);
};

}  // namespace utility
