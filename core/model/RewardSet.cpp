/*
 * Implements the clamping setters and the JSON form of a fixed reward. Reading goes through those
 * setters, so counts from data keep the same lower bound of 0 as counts set in code. The keys are
 * spelled out by hand in both directions, so a new field needs a line in ToJson and one in
 * FromJson.
 */
#include "core/model/RewardSet.h"

#include "utility/IntegerExtensions.h"

namespace core {

void RewardSet::SetEnergyCount(std::int32_t value) {
    energyCount = utility::IntegerExtensions::ClampToPositive(value);
}

void RewardSet::SetGemCount(std::int32_t value) {
    gemCount = utility::IntegerExtensions::ClampToPositive(value);
}

void RewardSet::SetPlutoniumCapsuleCount(std::int32_t value) {
    plutoniumCapsuleCount = utility::IntegerExtensions::ClampToPositive(value);
}

void RewardSet::SetLifeCapsuleCount(std::int32_t value) {
    lifeCapsuleCount = utility::IntegerExtensions::ClampToPositive(value);
}

engine::Json RewardSet::ToJson() const {
    return engine::Json{{"energyCount", energyCount},
                        {"gemCount", gemCount},
                        {"plutoniumCapsuleCount", plutoniumCapsuleCount},
                        {"lifeCapsuleCount", lifeCapsuleCount},
                        {"rewardHeroString", rewardHeroString}};
}

RewardSet RewardSet::FromJson(const engine::Json& json) {
    RewardSet set;
    // A missing key gives 0, and a stored -5 also ends up as 0 in the setter.
    set.SetEnergyCount(engine::ReadField<std::int32_t>(json, "energyCount", 0));
    set.SetGemCount(engine::ReadField<std::int32_t>(json, "gemCount", 0));
    set.SetPlutoniumCapsuleCount(engine::ReadField<std::int32_t>(json, "plutoniumCapsuleCount", 0));
    set.SetLifeCapsuleCount(engine::ReadField<std::int32_t>(json, "lifeCapsuleCount", 0));
    set.rewardHeroString = engine::ReadField<std::string>(json, "rewardHeroString", std::string());
    return set;
}

}  // namespace core
