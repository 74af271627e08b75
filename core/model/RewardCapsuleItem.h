#pragma once

#include <cstdint>

#include "core/model/RewardCapsuleItemType.h"

namespace core {

// One item of a capsule: for gems, energy, heal and revive capsules the amount added to the player
// record; for a random hero the level it is granted at.
class RewardCapsuleItem {
public:
    RewardCapsuleItem(RewardCapsuleItemType type, std::int32_t amount) : itemType(type), itemAmount(amount) {}

    RewardCapsuleItemType ItemType() const { return itemType; }
    std::int32_t ItemAmount() const { return itemAmount; }

    friend bool operator==(const RewardCapsuleItem&, const RewardCapsuleItem&) = default;

private:
    RewardCapsuleItemType itemType;
    std::int32_t itemAmount;
};

}  // namespace core
