/*
 * Turns an item type into its enumerator's name; the switch has no default case, so a value
 * outside the enum drops past it to the final return.
 */
#include "core/model/RewardCapsuleItemType.h"

namespace core {

const char* RewardCapsuleItemTypeName(RewardCapsuleItemType type) {
    switch (type) {
        case RewardCapsuleItemType::Gem:
            return "Gem";
        case RewardCapsuleItemType::EnergyCapsule:
            return "EnergyCapsule";
        case RewardCapsuleItemType::HealCpasule:
            return "HealCpasule";
        case RewardCapsuleItemType::PlutoniumCapsule:
            return "PlutoniumCapsule";
        case RewardCapsuleItemType::RandomCharacter:
            return "RandomCharacter";
    }
    return "Gem";
}

}  // namespace core
