#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/modes/FightModeManager.h"
#include "utility/Tuple.h"

namespace core {

class FightManager;
class GameManager;

// A survival run: the team of three meets one random opponent after another, on the stages in
// catalogue order, until every member is down. The run lives in memory only. Every result of the
// fight manager is relayed as this manager's own, whatever mode asked for the fight.
class SurvivalModeManager : public FightModeManager {
public:
    SurvivalModeManager();

    static constexpr const char* TeamDefeated = "The current team is already defeated.";
    // Alive means above this; the story team's threshold is another.
    static constexpr float AliveAbove = 0.000001f;

    // A new run: the heroes at full health, no fights yet. lastBattleWasVictory is kept.
    void Initialize(std::span<const std::int32_t> characterIdentifiers);
    void RequestFight();
    // Takes back the counter of a lost fight.
    void InvalidateLastCombat();
    // The first living member's ratio raised by `ratio`, kept within 0..1.
    void RecoverHealth(float ratio);
    // The first living member's ratio, kept within 0..1 (NaN gives 0).
    void SetFirstAliveCharacterHealthRatio(float ratio);
    // -1 when nobody lives.
    float GetFirstAliveCharacterHealthRatio() const;
    std::int32_t GetFirstAliveCharacterIdentifier() const;
    // (hero, ratio) of the member at the index; an index outside the team throws
    // ArgumentOutOfRangeException.
    utility::Tuple<std::int32_t, float> GetCharacterStatus(int index) const;
    bool IsTeamAbleToContinue() const;
    std::int32_t CurrentCombat() const { return currentCombat; }
    bool LastBattleWasVictory() const { return lastBattleWasVictory; }
    // The members' saved levels (0 for a hero the record does not hold), as a float mean.
    float TeamMeanLevel() const;
    std::int32_t TeamMaximumLevel() const;
    // What the run is worth to each member so far.
    std::int32_t CurrentExperiencePoints() const;
    // The experience of `combats` fights for a team of that mean level.
    static std::int32_t ExperienceFor(std::int32_t combats, float teamMeanLevel);

    std::vector<std::int32_t> playerTeamCharacterIdentifiers;
    std::vector<float> playerTeamHealth;
    std::int32_t currentCombat = 0;
    bool lastBattleWasVictory = false;

private:
    int FirstAliveIndex() const;
    std::int32_t SavedLevel(std::int32_t characterIdentifier) const;
};

}  // namespace core
