#pragma once

#include <array>
#include <vector>

#include "core/model/RewardCapsuleItem.h"

namespace core {

// A bundle of items the player gets at once, with the generators that draw the shop's and the
// daily reward's capsules. Every draw goes through the shared generator (or a generator seeded
// from it) in the order the items are listed, so a seeded run draws the same capsules.
class RewardCapsule {
public:
    // The shop's small capsule: heal capsules, then revive capsules, 1 to 3 of each.
    static RewardCapsule GenerateItemCapsule();
    // The shop's medium capsule: a hero at level 0 to 2, heal or revive capsules, energy.
    static RewardCapsule GenerateRegularHeroCapsule();
    // The shop's big capsule: a hero at level 3 to 5, heal or revive capsules, energy.
    static RewardCapsule GenerateSpecialHeroCapsule();
    // The daily reward's ordinary capsule: one item drawn by weight.
    static RewardCapsule GenerateDailyRewardCapsule();
    // The daily reward's last capsule: 300 gems or a hero at level 0.
    static RewardCapsule GenerateDailyRewardCapsuleLast();
    // A hero, gems and energy, one capsule each, in shuffled order.
    static std::array<RewardCapsule, 3> GenerateDailyRewardCapsuleSet();

    const std::vector<RewardCapsuleItem>& Items() const { return items; }
    void AddItem(RewardCapsuleItem item) { items.push_back(item); }
    auto begin() const { return items.cbegin(); }
    auto end() const { return items.cend(); }

    friend bool operator==(const RewardCapsule&, const RewardCapsule&) = default;

private:
    std::vector<RewardCapsuleItem> items;  // in the order the generator added them
};

}  // namespace core
