#include "utility/RandomUtil.h"

namespace utility {

bool RandomUtil::Chance(float probability) {
    return static_cast<float>(Random::Shared().NextDouble()) < probability;
}

}  // namespace utility
