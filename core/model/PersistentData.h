#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/PersistentCharacterData.h"
#include "core/model/PersistentStoryChapterProgress.h"
#include "core/model/PersistentStoryModeTeam.h"
#include "platform/engine/Json.h"
#include "utility/DateTime.h"
#include "utility/TimeSpan.h"

namespace core {

// The player's one save record and the rules that change it. The public fields are the stored
// form: the JSON keys are their names, in the order of the description below the class (the
// declaration order), and that order is part of the save format. Several fields are written directly by the
// menus and end-of-fight code; the rules below keep the invariants (energy 0..25, countdown 0..600 after
// AccountForTime, one entry per identifier). Main thread only.
//
// The storage framework stores it through WorthValue, ToJson and FromJson (its IStorageData lives
// above the core, so the record satisfies it by shape rather than by inheritance).
class PersistentData {
public:
    // The setting that holds the identifier of the thirtieth-hero achievement, and its default.
    static constexpr const char* ThirtiethHeroAchievementKey = "Achievements.ThirtiethHero";
    static constexpr const char* ThirtiethHeroAchievementDefault = "achievement_thirtieth_hero";

    static constexpr std::int32_t MaxEnergy = 25;
    static constexpr std::int32_t SecondsPerEnergyUnit = 600;

    // A new record stamped with the current engine's clock.
    PersistentData();
    // A new record made at `creationTimeUtc` (its clock reading goes into timestampLast).
    explicit PersistentData(utility::DateTime creationTimeUtc);

    // Unlocked heroes x 1,000,000 plus gems, in single precision: the richer of two records wins.
    float WorthValue() const;

    // --- Economy ----------------------------------------------------------------------------
    // A negative amount counts as 0; the result stays within 0..25.
    void RechargeEnergy(int energy);
    void SpendEnergy(int energy);
    // Once a second while the energy is 9 or less: the countdown moves and may yield one unit.
    void EnergyTick();
    // Credits time that passed while the game was not running (at most 6000 s, 9 units).
    void AccountForTime(int seconds);
    // Gems added (or, for a negative amount, taken away) without ever wrapping past the int32 range.
    void AddGems(int amount);

    // --- Heroes -----------------------------------------------------------------------------
    bool IsCharacterUnlocked(int identifier) const;
    // The first entry with the identifier, or nullptr.
    PersistentCharacterData* GetCharacterData(int identifier);
    const PersistentCharacterData* GetCharacterData(int identifier) const;
    // False (and no change) when the hero is already there. The record is not saved here.
    bool UnlockCharacter(int identifier, int stars);
    // A negative amount counts as 0; the total saturates at the int32 maximum.
    void AddExperiencePoints(int characterIdentifier, int experiencePoints);
    // Promotes every hero (levels 0..4) whose experience reached its threshold by one level.
    std::vector<int> PromoteCharacters();
    // The experience a hero of `level` needs for the next level; the int32 maximum past level 4.
    static std::int32_t ExperienceToNextLevel(int level);

    // --- Training ---------------------------------------------------------------------------
    void StartTraining(int characterIdentifier, utility::DateTime currentDateTime);
    // Zero or negative once the training is over.
    utility::TimeSpan RemainingTrainingTime(utility::DateTime currentDateTime) const;
    void DecreaseTrainingTime(float minutes);

    // --- Story ------------------------------------------------------------------------------
    float ChapterCompletionRatio(int chapterIdentifier) const;
    bool IsChapterCompleted(int chapterIdentifier) const;
    void ReportChapterCompletion(int chapterIdentifier, float chapterCompletionRatio);
    int CompletedChapterCount() const;
    void AddTraversedStoryNode(int nodeIdentifier);
    bool IsStoryNodeTraversed(int nodeIdentifier) const;
    bool IsStoryRewardCollected(int rewardNodeIdentifier) const;

    // --- Stored form ------------------------------------------------------------------------
    engine::Json ToJson() const;
    // A stored record: missing lists read as empty, a missing team as two empty lists, missing
    // numbers and flags as 0 and false, unknown keys are ignored. Anything that is not an object,
    // or a field of the wrong type, throws engine::JsonDecodeError.
    static PersistentData FromJson(const engine::Json& json);

    friend bool operator==(const PersistentData&, const PersistentData&) = default;

    std::optional<std::string> testData;  // not read or written by the game
    std::string language = "en";
    bool musicOn = true;
    bool soundOn = true;
    bool rateMeUsed = false;  // not read or written by the game
    std::int32_t gems = 50;
    std::int32_t lifeCapsules = 0;
    std::int32_t plutoniumCapsules = 0;
    std::int32_t currentEnergy = 10;
    std::int32_t secondsToRechargeEnergy = 0;
    std::int64_t timestampLast = 0;                           // Unix ms of the last network time
    std::int64_t timestampOfLastDailyReward = 946684800000;   // 2000-01-01 00:00 in Unix ms
    std::vector<PersistentCharacterData> unlockedCharacters;  // in unlock order
    std::int32_t trainingCharacterIdentifier = -1;            // -1: no training
    std::int64_t timestampToCompleteTraining = 0;             // Unix ms
    std::int32_t previousChapterIdentifier = 0;
    std::int32_t currentChapterIdentifier = -1;  // -1: no chapter in progress
    std::vector<std::int32_t> currentChapterTraversedNodes;
    PersistentStoryModeTeam currentChapterTeam;
    std::vector<PersistentStoryChapterProgress> chapterProgresses;
    std::vector<std::int32_t> collectedStoryRewards;
    std::int32_t prestige = 0;
    bool interstitialsOff = false;

private:
    struct Blank {};
    explicit PersistentData(Blank);

    void UnlockThirtiethHeroAchievement() const;
};

// The stored fields, in the stored order. A field added to the record is added here too.
BOOST_DESCRIBE_STRUCT(PersistentData, (),
                      (testData, language, musicOn, soundOn, rateMeUsed, gems, lifeCapsules,
                       plutoniumCapsules, currentEnergy, secondsToRechargeEnergy, timestampLast,
                       timestampOfLastDailyReward, unlockedCharacters, trainingCharacterIdentifier,
                       timestampToCompleteTraining, previousChapterIdentifier, currentChapterIdentifier,
                       currentChapterTraversedNodes, currentChapterTeam, chapterProgresses,
                       collectedStoryRewards, prestige, interstitialsOff))

}  // namespace core
