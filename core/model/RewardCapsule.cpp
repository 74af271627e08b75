#include "core/model/RewardCapsule.h"

#include "utility/IListExtensions.h"
#include "utility/RandomList.h"
#include "utility/RandomUtil.h"

namespace core {

namespace {

using Type = RewardCapsuleItemType;

// Each pick is one uniform draw among the listed entries, repeats included: a value listed six
// times out of ten comes with probability 0.6.
constexpr std::array<int, 10> kSmallAmounts{1, 1, 1, 1, 1, 1, 2, 2, 2, 3};
constexpr std::array<int, 10> kRegularHeroLevels{0, 0, 0, 0, 0, 0, 1, 1, 1, 2};
constexpr std::array<int, 6> kRegularCapsuleAmounts{1, 1, 1, 2, 2, 3};
constexpr std::array<int, 10> kRegularEnergy{1, 1, 1, 1, 1, 1, 3, 3, 3, 5};
constexpr std::array<int, 10> kSpecialHeroLevels{3, 3, 3, 3, 3, 3, 4, 4, 4, 5};
constexpr std::array<int, 6> kSpecialCapsuleAmounts{2, 2, 2, 4, 4, 6};
constexpr std::array<int, 10> kSpecialEnergy{3, 3, 3, 3, 3, 3, 6, 6, 6, 10};
constexpr std::array<int, 8> kDailyGems{150, 150, 150, 150, 150, 300, 300, 300};
constexpr std::array<int, 6> kSetGems{150, 150, 150, 200, 200, 300};
constexpr std::array<int, 6> kSetEnergy{2, 2, 2, 3, 3, 5};

constexpr float kHealChance = 0.7f;

// The amount is drawn before the type.
RewardCapsuleItem HealOrRevive(int amount) {
    const Type type = utility::RandomUtil::Chance(kHealChance) ? Type::HealCpasule : Type::PlutoniumCapsule;
    return RewardCapsuleItem(type, amount);
}

RewardCapsule OneItem(RewardCapsuleItem item) {
    RewardCapsule capsule;
    capsule.AddItem(item);
    return capsule;
}

}  // namespace

RewardCapsule RewardCapsule::GenerateItemCapsule() {
    RewardCapsule capsule;
    capsule.AddItem(RewardCapsuleItem(Type::HealCpasule, utility::RandomUtil::NextInRange(kSmallAmounts)));
    capsule.AddItem(
        RewardCapsuleItem(Type::PlutoniumCapsule, utility::RandomUtil::NextInRange(kSmallAmounts)));
    return capsule;
}

RewardCapsule RewardCapsule::GenerateRegularHeroCapsule() {
    RewardCapsule capsule;
    capsule.AddItem(
        RewardCapsuleItem(Type::RandomCharacter, utility::RandomUtil::NextInRange(kRegularHeroLevels)));
    capsule.AddItem(HealOrRevive(utility::RandomUtil::NextInRange(kRegularCapsuleAmounts)));
    capsule.AddItem(RewardCapsuleItem(Type::EnergyCapsule, utility::RandomUtil::NextInRange(kRegularEnergy)));
    return capsule;
}

RewardCapsule RewardCapsule::GenerateSpecialHeroCapsule() {
    RewardCapsule capsule;
    capsule.AddItem(
        RewardCapsuleItem(Type::RandomCharacter, utility::RandomUtil::NextInRange(kSpecialHeroLevels)));
    capsule.AddItem(HealOrRevive(utility::RandomUtil::NextInRange(kSpecialCapsuleAmounts)));
    capsule.AddItem(RewardCapsuleItem(Type::EnergyCapsule, utility::RandomUtil::NextInRange(kSpecialEnergy)));
    return capsule;
}

RewardCapsule RewardCapsule::GenerateDailyRewardCapsule() {
    utility::RandomList<Type> types;  // seeded from the shared generator
    types.Add(Type::Gem, 40.0f);
    types.Add(Type::PlutoniumCapsule, 25.0f);
    types.Add(Type::HealCpasule, 25.0f);
    types.Add(Type::RandomCharacter, 10.0f);
    switch (const Type type = types.NextItem()) {
        case Type::Gem:
            return OneItem(RewardCapsuleItem(type, utility::RandomUtil::NextInRange(kDailyGems)));
        case Type::PlutoniumCapsule:
            return OneItem(RewardCapsuleItem(type, 1));
        case Type::HealCpasule:
            return OneItem(RewardCapsuleItem(type, 2));
        default:
            return OneItem(RewardCapsuleItem(Type::RandomCharacter, 0));
    }
}

RewardCapsule RewardCapsule::GenerateDailyRewardCapsuleLast() {
    utility::RandomList<Type> types;
    types.Add(Type::Gem, 15.0f);
    types.Add(Type::RandomCharacter, 10.0f);
    if (types.NextItem() == Type::Gem) return OneItem(RewardCapsuleItem(Type::Gem, 300));
    return OneItem(RewardCapsuleItem(Type::RandomCharacter, 0));
}

std::array<RewardCapsule, 3> RewardCapsule::GenerateDailyRewardCapsuleSet() {
    std::array<RewardCapsule, 3> set{
        OneItem(RewardCapsuleItem(Type::RandomCharacter, 0)),
        OneItem(RewardCapsuleItem(Type::Gem, utility::RandomUtil::NextInRange(kSetGems))),
        OneItem(RewardCapsuleItem(Type::EnergyCapsule, utility::RandomUtil::NextInRange(kSetEnergy))),
    };
    utility::IListExtensions::Shuffle(set, 2);
    return set;
}

}  // namespace core
