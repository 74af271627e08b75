#pragma once

#include <cstdint>

#include "utility/EnumName.h"

namespace core {

// What one item of a reward capsule grants. The names are the game's own, HealCpasule included.
enum class RewardCapsuleItemType : std::int32_t {
    Gem = 0,
    EnergyCapsule = 1,
    HealCpasule = 2,       // a heal capsule: the record's lifeCapsules
    PlutoniumCapsule = 3,  // a revive capsule: the record's plutoniumCapsules
    RandomCharacter = 4,   // a hero drawn from the catalogue when the item is opened
};

BOOST_DESCRIBE_ENUM(RewardCapsuleItemType, Gem, EnergyCapsule, HealCpasule, PlutoniumCapsule, RandomCharacter)

// A value no item type has reads as a gem, the type's default.
inline const char* RewardCapsuleItemTypeName(RewardCapsuleItemType type) {
    return utility::EnumName(type, "Gem");
}

}  // namespace core
