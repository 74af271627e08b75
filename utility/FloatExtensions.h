#pragma once

namespace utility {

class FloatExtensions {
public:
    FloatExtensions() = delete;

    // 0 below 0, 1 above 1, f otherwise; NaN stays NaN.
    static float ClampToUnit(float f);
};

}  // namespace utility
