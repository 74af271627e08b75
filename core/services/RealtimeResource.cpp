#include "core/services/RealtimeResource.h"

#include <algorithm>
#include <utility>

namespace core {

RealtimeResource::RealtimeResource(std::string resourceName, std::int32_t value, std::int32_t toCharge,
                                   std::int32_t interval, std::int32_t chargable, std::int32_t obtainable)
    : name(std::move(resourceName)),
      currentValue(value),
      secondsToCharge(toCharge),
      chargeInterval(interval),
      chargableMaximum(chargable),
      obtainableMaximum(obtainable) {}

void RealtimeResource::SetCurrentValue(std::int32_t value) {
    // max before min: a negative maximum (bad editor data) still leaves the value at 0.
    currentValue = std::max(0, std::min(value, obtainableMaximum));
}

void RealtimeResource::SetSecondsToCharge(std::int32_t value) {
    secondsToCharge = std::max(0, std::min(value, chargeInterval));
}

}  // namespace core
