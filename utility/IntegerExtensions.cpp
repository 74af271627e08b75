#include "utility/IntegerExtensions.h"

#include <algorithm>

#include "utility/Exceptions.h"

namespace utility {

int IntegerExtensions::ClampTo(int i, int min, int max) {
    const int lower = std::min(min, max);
    const int upper = std::max(min, max);
    return std::clamp(i, lower, upper);
}

int IntegerExtensions::ClampToPositive(int i) {
    return i < 0 ? 0 : i;
}

float IntegerExtensions::DivideAsFloat(int i, int divisor) {
    return static_cast<float>(i) / static_cast<float>(divisor);
}

bool IntegerExtensions::EqualsRange(int i, std::span<const int> integerList) {
    return std::find(integerList.begin(), integerList.end(), i) != integerList.end();
}

bool IntegerExtensions::InRange(int i, int min, int max) {
    return i >= std::min(min, max) && i <= std::max(min, max);
}

int IntegerExtensions::Mod(int i, int m) {
    if (m == 0) throw ArgumentOutOfRangeException("m", "The modulus must not be zero.");
    if (m == -1) return 0;  // INT_MIN % -1 would overflow; every remainder by -1 is 0
    const int remainder = i % m;
    return remainder < 0 ? remainder + m : remainder;
}

}  // namespace utility
