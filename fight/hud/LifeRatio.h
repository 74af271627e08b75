#pragma once

#include <cmath>

namespace fight {

// A share of a life or gauge maximum. A maximum of 0 or less, or any share that is not a finite
// number, gives 0: no NaN or infinity reaches a bar, an anchor, the buttons' tint or a stored
// health ratio.
inline float ShareOf(float value, float maximum) {
    if (!(maximum > 0.0f)) return 0.0f;
    const float share = value / maximum;
    return std::isfinite(share) ? share : 0.0f;
}

}  // namespace fight
