#include "core/services/TimeManagerResult.h"

#include <cmath>

namespace core {

utility::DateTime TimeManagerResult::Epoch() {
    return utility::DateTime(1900, 1, 1, utility::DateTimeKind::Utc);
}

utility::DateTime TimeManagerResult::AsDateTime() const {
    return Epoch().AddSeconds(seconds);
}

int TimeManagerResult::CompareTo(const TimeManagerResult& other) const {
    if (seconds < other.seconds) return -1;
    if (seconds > other.seconds) return 1;
    if (seconds == other.seconds) return 0;
    // At least one NaN: NaN equals NaN and sorts before every number.
    const bool thisNaN = std::isnan(seconds);
    const bool otherNaN = std::isnan(other.seconds);
    if (thisNaN && otherNaN) return 0;
    return thisNaN ? -1 : 1;
}

}  // namespace core
