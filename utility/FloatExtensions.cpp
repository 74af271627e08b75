#include "utility/FloatExtensions.h"

namespace utility {

float FloatExtensions::ClampToUnit(float f) {
    if (f < 0.0f) return 0.0f;
    return f > 1.0f ? 1.0f : f;  // a NaN fails both tests and comes back as it was
}

}  // namespace utility
