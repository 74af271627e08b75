/*
 * Runs an endless series of fights for one team, keeping the heroes and their health ratios in two
 * lists matched by index. The first member still alive is the one who fights and whose health is
 * read or changed, so FirstAliveIndex decides the target of nearly every call. RequestFight checks
 * what it needs, draws an opponent and a stage, advances the fight counter and passes the request
 * to the fight manager. The same counter picks the stage and feeds the experience formula.
 * Initialize must come first, since a run without members is refused.
 */
#include "core/modes/SurvivalModeManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "utility/Exceptions.h"
#include "utility/FloatExtensions.h"
#include "utility/IListExtensions.h"
#include "utility/IntegerExtensions.h"
#include "utility/RandomUtil.h"

namespace core {

namespace {

// Added to the team's best level: +0 with probability 1/2, +1 with 1/3, +2 with 1/6.
constexpr std::array<int, 6> FoeLevelBonus{0, 0, 0, 1, 1, 2};

}  // namespace

SurvivalModeManager::SurvivalModeManager() : FightModeManager("SurvivalModeManager") {}

void SurvivalModeManager::Initialize(std::span<const std::int32_t> characterIdentifiers) {
    // Both lists are replaced together so that index i means the same member in each.
    playerTeamCharacterIdentifiers.assign(characterIdentifiers.begin(), characterIdentifiers.end());
    playerTeamHealth.assign(characterIdentifiers.size(), 1.0f);
    currentCombat = 0;
}

int SurvivalModeManager::FirstAliveIndex() const {
    // The lists are public and could differ in length; an entry without a partner is not counted
    // as a member.
    const std::size_t count = std::min(playerTeamCharacterIdentifiers.size(), playerTeamHealth.size());
    for (std::size_t i = 0; i < count; ++i)
        if (playerTeamHealth[i] > AliveAbove) return static_cast<int>(i);
    return -1;
}

void SurvivalModeManager::RequestFight() {
    const int fighterIndex = FirstAliveIndex();
    // All refusals come before the counter moves, so a refused request neither uses up a stage nor
    // adds experience.
    if (fighterIndex < 0) {
        Refuse(TeamDefeated);
        return;
    }
    GameManager* hub = GameManager::Of(*this);
    CharacterManager* characters = hub ? hub->CharacterManager() : nullptr;
    StageManager* stages = hub ? hub->StageManager() : nullptr;
    FightManager* fight = BoundFightManager();
    if (!characters || !stages || !fight) {
        Refuse("The fight cannot be prepared: the hub has no catalogues or fight manager.");
        return;
    }
    const std::vector<std::int32_t> stageIdentifiers = stages->StageIdentifiers();
    if (stageIdentifiers.empty()) {
        // The stage is picked by position: with no stage there is nothing to pick from.
        Refuse("The stage was not loaded. There is no stage in the catalogue.");
        return;
    }

    const std::int32_t fighter = playerTeamCharacterIdentifiers[static_cast<std::size_t>(fighterIndex)];
    const std::vector<std::int32_t> heroes = characters->GetAllIdentifiers();
    // Only heroes outside the team qualify, fallen members included, so the fighter never meets a
    // team member.
    const std::int32_t opponent = utility::IListExtensions::RandomItem(heroes, [this](std::int32_t hero) {
        return std::find(playerTeamCharacterIdentifiers.begin(), playerTeamCharacterIdentifiers.end(),
                         hero) == playerTeamCharacterIdentifiers.end();
    });
    // The counter is read before it is raised, so a new run starts at the first stage. With 3
    // stages, counters 0, 1, 2, 3 give positions 0, 1, 2, 0.
    const int position =
        utility::IntegerExtensions::Mod(currentCombat, static_cast<int>(stageIdentifiers.size()));
    const std::int32_t stage = stageIdentifiers[static_cast<std::size_t>(position)];
    ++currentCombat;
    // The base is the best saved level of the whole team, not the fighter's own: levels 2, 4 and 7
    // give a foe of level 7, 8 or 9.
    fight->SetFoeCustomLevel(TeamMaximumLevel() + utility::RandomUtil::NextInRange(FoeLevelBonus));
    fight->RequestFight(fighter, opponent, stage);
}

// Undoes one advance made by RequestFight: the next request gets the same stage again, with a new
// draw of opponent and level, and the lost fight no longer earns experience.
void SurvivalModeManager::InvalidateLastCombat() {
    --currentCombat;
}

// Fallen members are passed over, so this cannot revive anyone. A ratio of 0.7 raised by 0.5 is
// stored as 1.
void SurvivalModeManager::RecoverHealth(float ratio) {
    const int index = FirstAliveIndex();
    if (index < 0) return;
    float& health = playerTeamHealth[static_cast<std::size_t>(index)];
    health = utility::FloatExtensions::ClampToUnit(health + ratio);
}

// Storing 0 takes the member out, and the next living one becomes first. A second call for the
// same fight would therefore change the wrong member.
void SurvivalModeManager::SetFirstAliveCharacterHealthRatio(float ratio) {
    const int index = FirstAliveIndex();
    if (index < 0) return;
    // The ratio comes from a fight's lives; stored above 1 it would carry more life into the next
    // fight, and grow fight after fight.
    playerTeamHealth[static_cast<std::size_t>(index)] = ratio > 0.0f ? std::min(ratio, 1.0f) : 0.0f;
}

// No living member can have the ratio -1, so the value is unambiguous.
float SurvivalModeManager::GetFirstAliveCharacterHealthRatio() const {
    const int index = FirstAliveIndex();
    return index < 0 ? -1.0f : playerTeamHealth[static_cast<std::size_t>(index)];
}

std::int32_t SurvivalModeManager::GetFirstAliveCharacterIdentifier() const {
    const int index = FirstAliveIndex();
    return index < 0 ? -1 : playerTeamCharacterIdentifiers[static_cast<std::size_t>(index)];
}

// Unlike the first-alive readings, this also reports fallen members.
utility::Tuple<std::int32_t, float> SurvivalModeManager::GetCharacterStatus(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= playerTeamCharacterIdentifiers.size() ||
        static_cast<std::size_t>(index) >= playerTeamHealth.size())
        throw utility::ArgumentOutOfRangeException("index");
    const auto at = static_cast<std::size_t>(index);
    return utility::Tuple<std::int32_t, float>(playerTeamCharacterIdentifiers[at], playerTeamHealth[at]);
}

bool SurvivalModeManager::IsTeamAbleToContinue() const {
    return FirstAliveIndex() >= 0;
}

// A missing hub and an unsaved hero both count as level 0, which lowers the mean.
std::int32_t SurvivalModeManager::SavedLevel(std::int32_t characterIdentifier) const {
    GameManager* hub = GameManager::Of(*this);
    if (!hub) return 0;
    const PersistentCharacterData* data = hub->PersistentData().GetCharacterData(characterIdentifier);
    return data ? data->level : 0;
}

// Saved levels 1, 2 and 4 give 7 / 3, about 2.33.
float SurvivalModeManager::TeamMeanLevel() const {
    int sum = 0;
    for (const std::int32_t hero : playerTeamCharacterIdentifiers) sum += SavedLevel(hero);
    return utility::IntegerExtensions::DivideAsFloat(sum,
                                                     static_cast<int>(playerTeamCharacterIdentifiers.size()));
}

std::int32_t SurvivalModeManager::TeamMaximumLevel() const {
    std::int32_t maximum = 0;
    for (const std::int32_t hero : playerTeamCharacterIdentifiers)
        maximum = std::max(maximum, SavedLevel(hero));
    return maximum;
}

// The counter rises at the request, so a fight still under way is already counted here.
std::int32_t SurvivalModeManager::CurrentExperiencePoints() const {
    return ExperienceFor(currentCombat, TeamMeanLevel());
}

std::int32_t SurvivalModeManager::ExperienceFor(std::int32_t combats, float teamMeanLevel) {
    // A team without members has no mean (NaN): it is worth the lowest band.
    const int band = std::isfinite(teamMeanLevel) ? static_cast<int>(std::floor(teamMeanLevel)) : 0;
    // 64-bit arithmetic keeps the products below from overflowing before the final clamp.
    const std::int64_t c = combats;
    // Fights beyond the fifth earn an extra. For 7 fights at a mean of 2.33, e is 2 and the band
    // is 2: 35 * 7 + 10 * 2 = 265.
    const std::int64_t e = std::max<std::int64_t>(0, c - 5);
    std::int64_t experience = 0;
    if (band == 0 || band == 1)
        experience = 20 * c + 5 * e;
    else if (band == 2 || band == 3)
        experience = 35 * c + 10 * e;
    else
        experience = 50 * c + 15 * e;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(experience, INT32_MIN, INT32_MAX));
}

}  // namespace core
