/*
 * Builds reward capsules by random draws from fixed tables, where repeated entries set the odds,
 * or from a weighted list of item types. The two hero capsules share one template and differ only
 * in the tables passed in, while the daily generators put a single item in each capsule. The order
 * of the draws decides what a seeded run yields, so swapping two draws changes its capsules even
 * when the odds stay the same.
 */
#include "core/model/RewardCapsule.h"

#include "utility/IListExtensions.h"
#include "utility/RandomList.h"
#include "utility/RandomUtil.h"

namespace core {

namespace {

using Type = RewardCapsuleItemType;

// Each pick is one uniform draw among the listed entries, repeats included: a value listed six
// times out of ten comes with probability 0.6.
constexpr std::array<int, 10> SmallAmounts{1, 1, 1, 1, 1, 1, 2, 2, 2, 3};
constexpr std::array<int, 10> RegularHeroLevels{0, 0, 0, 0, 0, 0, 1, 1, 1, 2};
constexpr std::array<int, 6> RegularCapsuleAmounts{1, 1, 1, 2, 2, 3};
constexpr std::array<int, 10> RegularEnergy{1, 1, 1, 1, 1, 1, 3, 3, 3, 5};
// Each entry is the regular level plus 3, so levels 3, 4 and 5 keep the odds 0.6, 0.3 and 0.1.
constexpr std::array<int, 10> SpecialHeroLevels{3, 3, 3, 3, 3, 3, 4, 4, 4, 5};
constexpr std::array<int, 6> SpecialCapsuleAmounts{2, 2, 2, 4, 4, 6};
constexpr std::array<int, 10> SpecialEnergy{3, 3, 3, 3, 3, 3, 6, 6, 6, 10};
// Five of the eight entries are 150, so 300 gems come with probability 3/8.
constexpr std::array<int, 8> DailyGems{150, 150, 150, 150, 150, 300, 300, 300};
constexpr std::array<int, 6> SetGems{150, 150, 150, 200, 200, 300};
constexpr std::array<int, 6> SetEnergy{2, 2, 2, 3, 3, 5};

constexpr float HealChance = 0.7f;

// The amount is drawn before the type.
RewardCapsuleItem HealOrRevive(int amount) {
    const Type type = utility::RandomUtil::Chance(HealChance) ? Type::HealCpasule : Type::PlutoniumCapsule;
    return RewardCapsuleItem(type, amount);
}

// A hero capsule: a hero of a level drawn from `heroLevels`, a heal or revive capsule amount,
// and energy, drawn in that order.
template <class Levels, class Amounts, class Energy>
RewardCapsule HeroCapsule(const Levels& heroLevels, const Amounts& capsuleAmounts, const Energy& energy) {
    RewardCapsule capsule;
    // Separate statements fix the draw order; as arguments of one call the three draws could run
    // in any order.
    capsule.AddItem(RewardCapsuleItem(Type::RandomCharacter, utility::RandomUtil::NextInRange(heroLevels)));
    capsule.AddItem(HealOrRevive(utility::RandomUtil::NextInRange(capsuleAmounts)));
    capsule.AddItem(RewardCapsuleItem(Type::EnergyCapsule, utility::RandomUtil::NextInRange(energy)));
    return capsule;
}

RewardCapsule OneItem(RewardCapsuleItem item) {
    RewardCapsule capsule;
    capsule.AddItem(item);
    return capsule;
}

}  // namespace

RewardCapsule RewardCapsule::GenerateItemCapsule() {
    RewardCapsule capsule;
    // The two amounts are drawn independently, so one of each has probability 0.6 x 0.6 = 0.36.
    capsule.AddItem(RewardCapsuleItem(Type::HealCpasule, utility::RandomUtil::NextInRange(SmallAmounts)));
    capsule.AddItem(
        RewardCapsuleItem(Type::PlutoniumCapsule, utility::RandomUtil::NextInRange(SmallAmounts)));
    return capsule;
}

RewardCapsule RewardCapsule::GenerateRegularHeroCapsule() {
    return HeroCapsule(RegularHeroLevels, RegularCapsuleAmounts, RegularEnergy);
}

RewardCapsule RewardCapsule::GenerateSpecialHeroCapsule() {
    return HeroCapsule(SpecialHeroLevels, SpecialCapsuleAmounts, SpecialEnergy);
}

RewardCapsule RewardCapsule::GenerateDailyRewardCapsule() {
    utility::RandomList<Type> types;  // seeded from the shared generator
    // The weights sum to 100 and so read as percentages; 300 gems then have probability 0.4 x 3/8
    // = 0.15.
    types.Add(Type::Gem, 40.0f);
    types.Add(Type::PlutoniumCapsule, 25.0f);
    types.Add(Type::HealCpasule, 25.0f);
    types.Add(Type::RandomCharacter, 10.0f);
    switch (const Type type = types.NextItem()) {
        case Type::Gem:
            return OneItem(RewardCapsuleItem(type, utility::RandomUtil::NextInRange(DailyGems)));
        case Type::PlutoniumCapsule:
            return OneItem(RewardCapsuleItem(type, 1));
        case Type::HealCpasule:
            return OneItem(RewardCapsuleItem(type, 2));
        // Of the four types added above only RandomCharacter is left; its 0 is the hero's level,
        // not a count.
        default:
            return OneItem(RewardCapsuleItem(Type::RandomCharacter, 0));
    }
}

RewardCapsule RewardCapsule::GenerateDailyRewardCapsuleLast() {
    utility::RandomList<Type> types;
    // Out of a total weight of 25, gems get 15/25 = 0.6 and the hero 0.4.
    types.Add(Type::Gem, 15.0f);
    types.Add(Type::RandomCharacter, 10.0f);
    if (types.NextItem() == Type::Gem) return OneItem(RewardCapsuleItem(Type::Gem, 300));
    return OneItem(RewardCapsuleItem(Type::RandomCharacter, 0));
}

std::array<RewardCapsule, 3> RewardCapsule::GenerateDailyRewardCapsuleSet() {
    // A braced list is evaluated left to right, so the gem amount is drawn before the energy.
    std::array<RewardCapsule, 3> set{
        OneItem(RewardCapsuleItem(Type::RandomCharacter, 0)),
        OneItem(RewardCapsuleItem(Type::Gem, utility::RandomUtil::NextInRange(SetGems))),
        OneItem(RewardCapsuleItem(Type::EnergyCapsule, utility::RandomUtil::NextInRange(SetEnergy))),
    };
    utility::IListExtensions::Shuffle(set, 2);
    return set;
}

}  // namespace core
