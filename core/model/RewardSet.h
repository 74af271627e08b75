#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Json.h"

namespace core {

// A fixed reward of the story (a chapter's per-combat and final rewards, a reward node's): counts
// granted together. The game reads the fields; the setters never store a negative count.
class RewardSet {
public:
    std::int32_t EnergyCount() const { return energyCount; }
    void SetEnergyCount(std::int32_t value);
    std::int32_t GemCount() const { return gemCount; }
    void SetGemCount(std::int32_t value);
    std::int32_t PlutoniumCapsuleCount() const { return plutoniumCapsuleCount; }
    void SetPlutoniumCapsuleCount(std::int32_t value);
    std::int32_t LifeCapsuleCount() const { return lifeCapsuleCount; }
    void SetLifeCapsuleCount(std::int32_t value);

    bool IsEmpty() const {
        return energyCount == 0 && gemCount == 0 && plutoniumCapsuleCount == 0 && lifeCapsuleCount == 0;
    }

    // The stored form: the field names as keys; missing counts read as 0. A negative count in the
    // data reads as 0, as the setters store it; a field of the wrong type throws JsonDecodeError.
    engine::Json ToJson() const;
    static RewardSet FromJson(const engine::Json& json);

    friend bool operator==(const RewardSet&, const RewardSet&) = default;

    std::int32_t energyCount = 0;
    std::int32_t gemCount = 0;
    std::int32_t plutoniumCapsuleCount = 0;
    std::int32_t lifeCapsuleCount = 0;
    std::string rewardHeroString;  // editor data; not read by the game
};

}  // namespace core
