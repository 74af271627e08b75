#pragma once

#include <cstdint>

namespace core {

// What one item of a reward capsule grants. The names are the game's own, HealCpasule included.
enum class RewardCapsuleItemType : std::int32_t {
    Gem = 0,
    EnergyCapsule = 1,
    HealCpasule = 2,       // a heal capsule: the record's lifeCapsules
    PlutoniumCapsule = 3,  // a revive capsule: the record's plutoniumCapsules
    RandomCharacter = 4,   // a hero drawn from the catalogue when the item is opened
};

const char* RewardCapsuleItemTypeName(RewardCapsuleItemType type);

}  // namespace core
