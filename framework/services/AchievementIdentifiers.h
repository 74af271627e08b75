#pragma once

#include <string>

namespace VorquelEntity {

// The games-services identifiers of the game's five achievements. Each is a setting, so a
// games-services project of its own can rename them without a new build; the defaults are ours.
class AchievementIdentifiers {
public:
    // A hero reaches level 5 (the main menu's level-up dialogs).
    static constexpr const char* LevelFiveHeroKey = "Achievements.LevelFiveHero";
    static constexpr const char* LevelFiveHeroDefault = "achievement_level_five_hero";
    // The thirtieth hero is unlocked; the player record reads this same setting.
    static constexpr const char* ThirtiethHeroKey = "Achievements.ThirtiethHero";
    static constexpr const char* ThirtiethHeroDefault = "achievement_thirtieth_hero";
    // A round won by the player at full life.
    static constexpr const char* FullLifeRoundKey = "Achievements.FullLifeRound";
    static constexpr const char* FullLifeRoundDefault = "achievement_full_life_round";
    // The end of the eighth survival combat.
    static constexpr const char* EighthSurvivalCombatKey = "Achievements.EighthSurvivalCombat";
    static constexpr const char* EighthSurvivalCombatDefault = "achievement_eighth_survival_combat";
    // The whole story completed.
    static constexpr const char* StoryCompletedKey = "Achievements.StoryCompleted";
    static constexpr const char* StoryCompletedDefault = "achievement_story_completed";

    static std::string LevelFiveHero();
    static std::string ThirtiethHero();
    static std::string FullLifeRound();
    static std::string EighthSurvivalCombat();
    static std::string StoryCompleted();
};

}  // namespace VorquelEntity
