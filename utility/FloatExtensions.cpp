/*
 * Stateless float helpers for clamping, remapping, rounding and wrapping. Most work by plain
 * comparison or arithmetic and report nothing, so a NaN or an empty range shows up in the result;
 * only rounding to a multiple throws.
 */
#include "utility/FloatExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "utility/Exceptions.h"
#include "utility/MathUtil.h"

namespace utility {

float FloatExtensions::ClampToUnit(float f) {
    if (f < 0.0f) return 0.0f;
    return f > 1.0f ? 1.0f : f;  // a NaN fails both tests and comes back as it was
}

// The bounds may come in either order: 12 clamped to (10, 0) gives 10.
float FloatExtensions::ClampTo(float f, float min, float max) {
    const float lower = std::min(min, max);
    const float upper = std::max(min, max);
    if (f < lower) return lower;
    return f > upper ? upper : f;
}

float FloatExtensions::ClampToPositive(float f) {
    // A NaN fails the comparison and becomes 0, unlike in the other clamps.
    return f > 0.0f ? f : 0.0f;
}

bool FloatExtensions::IsDefinite(float f) {
    return std::isfinite(f);
}

bool FloatExtensions::InRange(float f, float min, float max) {
    return f >= std::min(min, max) && f <= std::max(min, max);
}

// Extrapolates instead of clamping: 15 from 0..10 to 100..200 gives 250. The source bounds must
// differ, since their difference is the divisor.
float FloatExtensions::RemapTo(float f, float sourceMin, float sourceMax, float targetMin, float targetMax) {
    return (f - sourceMin) * (targetMax - targetMin) / (sourceMax - sourceMin) + targetMin;
}

float FloatExtensions::RemapToUnit(float f, float sourceMin, float sourceMax) {
    return (f - sourceMin) / (sourceMax - sourceMin);
}

float FloatExtensions::RoundToNearest(float f, float multiple) {
    // Written as a negation so that a NaN multiple is rejected too.
    if (!(multiple > 0.0f)) throw ArgumentOutOfRangeException("multiple", "The multiple must be positive.");
    if (multiple >= 1.0f) return std::round(f / multiple) * multiple;
    // Below 1 the steps start at the value's floor, not at zero. For 2.35 and 0.25 they run 2,
    // 2.25, 2.5, and 2.25 is nearer; a tie goes to the upper step.
    float upper = std::floor(f);
    float lower = upper;
    while (upper < f) {
        lower = upper;
        upper += multiple;
        // Without this check the loop would never end once a step is lost to float precision, as
        // with 1000000.5 and 0.01.
        if (upper == lower)
            throw ArgumentException("The multiple is too small to step from the value's floor to the value.",
                                    "multiple");
    }
    return f - lower < upper - f ? lower : upper;
}

int FloatExtensions::Sign(float f) {
    if (f > 0.0f) return 1;
    return f < 0.0f ? -1 : 0;
}

bool FloatExtensions::ToBool(float f) {
    return f >= 0.5f;
}

float FloatExtensions::ToPrecision(float f, int digits) {
    if (f == 0.0f || !std::isfinite(f)) return f;
    // Counts the digits before the decimal point, so scaling leaves the wanted digits as the whole
    // part. For 1234.5 and 2 digits: exponent 4, scale 0.01, scaled 12.345, rounded 12, result
    // 1200.
    const double exponent = std::ceil(std::log10(std::fabs(static_cast<double>(f))));
    const double scale = std::pow(10.0, static_cast<double>(digits) - exponent);
    const double scaled = static_cast<double>(f) * scale;
    // Every double this large is a whole number already: rounding would not change it, and the
    // conversion to 64 bits would not be defined.
    if (!(std::fabs(scaled) < 9223372036854775808.0)) return f;
    const auto rounded = static_cast<std::int64_t>(MathUtil::RoundHalfToEven(scaled));
    if (rounded == 0) return 0.0f;  // fewer digits than none: the scale may have vanished
    return static_cast<float>(static_cast<double>(rounded) / scale);
}

float FloatExtensions::WrapTo(float f, float min, float max) {
    const float range = max - min;
    // The inner fmod keeps the sign of its input, so range is added before the second one. In
    // 0..10, -1 becomes 9 and 10 becomes 0: max itself wraps to min.
    return std::fmod(range + std::fmod(f - min, range), range) + min;
}

float FloatExtensions::WrapToUnit(float f) {
    return std::fmod(std::fmod(f, 1.0f) + 1.0f, 1.0f);
}

float FloatExtensions::ApplyPercentage(float f, int percentage) {
    return static_cast<float>(percentage) * 0.01f * f;
}

}  // namespace utility
