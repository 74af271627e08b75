/*
 * Gives each achievement's games-services identifier from the settings, falling back on the
 * default in the header. The getters differ only in the key and default they hand to Read, and
 * nothing is cached here.
 */
#include "framework/services/AchievementIdentifiers.h"

#include <string_view>

#include "core/model/PersistentData.h"
#include "platform/engine/Settings.h"

namespace VorquelEntity {

// The record and the framework must agree on the thirtieth hero's setting.
static_assert(std::string_view(AchievementIdentifiers::ThirtiethHeroKey) ==
              core::PersistentData::ThirtiethHeroAchievementKey);
// The defaults must match too: with no setting stored, each side falls back on its own constant,
// and a difference stops the build.
static_assert(std::string_view(AchievementIdentifiers::ThirtiethHeroDefault) ==
              core::PersistentData::ThirtiethHeroAchievementDefault);

namespace {

// The key and fallback must be null-terminated strings.
std::string Read(const char* key, const char* fallback) {
    return engine::Settings::GetString(key, fallback);
}

}  // namespace

std::string AchievementIdentifiers::LevelFiveHero() {
    return Read(LevelFiveHeroKey, LevelFiveHeroDefault);
}
std::string AchievementIdentifiers::ThirtiethHero() {
    return Read(ThirtiethHeroKey, ThirtiethHeroDefault);
}
std::string AchievementIdentifiers::FullLifeRound() {
    return Read(FullLifeRoundKey, FullLifeRoundDefault);
}
std::string AchievementIdentifiers::EighthSurvivalCombat() {
    return Read(EighthSurvivalCombatKey, EighthSurvivalCombatDefault);
}
std::string AchievementIdentifiers::StoryCompleted() {
    return Read(StoryCompletedKey, StoryCompletedDefault);
}

}  // namespace VorquelEntity
