#pragma once

#include <cstdint>
#include <string>

namespace core {

// A resource that recharges with real time: one unit every chargeInterval seconds while it holds
// less than chargableMaximum. Other sources may raise it above that, up to obtainableMaximum.
class RealtimeResource {
public:
    RealtimeResource() = default;
    RealtimeResource(std::string resourceName, std::int32_t value, std::int32_t toCharge,
                     std::int32_t interval, std::int32_t chargable, std::int32_t obtainable);

    const std::string& Name() const { return name; }
    std::int32_t ChargeInterval() const { return chargeInterval; }
    std::int32_t ChargableMaximum() const { return chargableMaximum; }
    std::int32_t ObtainableMaximum() const { return obtainableMaximum; }

    std::int32_t CurrentValue() const { return currentValue; }
    // Clamped to 0..obtainableMaximum.
    void SetCurrentValue(std::int32_t value);
    std::int32_t SecondsToCharge() const { return secondsToCharge; }
    // Clamped to 0..chargeInterval.
    void SetSecondsToCharge(std::int32_t value);

    bool IsCurrentlyChargable() const { return currentValue < chargableMaximum; }

private:
    // Editor data, in the order the editor shows it.
    std::string name;
    std::int32_t currentValue = 0;
    std::int32_t secondsToCharge = 0;
    std::int32_t chargeInterval = 1;
    std::int32_t chargableMaximum = 0;
    std::int32_t obtainableMaximum = 0;
};

}  // namespace core
