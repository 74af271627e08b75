#include "utility/MathUtil.h"

#include <cmath>

namespace utility {

float MathUtil::BoundedSin(float min, float max, float value) {
    // The sine itself is taken in double and narrowed, as the engine's single-precision sine does.
    const float sine = static_cast<float>(std::sin(static_cast<double>(value)));
    return (max - min) * 0.5f * sine + (min + max) * 0.5f;
}

double MathUtil::RoundHalfToEven(double value) {
    const double nearest = std::round(value);
    // Only an exact half lies 0.5 from round(); halving is exact, so this picks the even neighbour.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value * 0.5);
    return nearest;
}

double MathUtil::RoundHalfAwayFromZero(double value) {
    return std::round(value);
}

}  // namespace utility
