/*
 * Applies the rules of the player's saved progress: energy and gems, unlocked heroes and their
 * promotion, one timed training, and story chapters. The methods work directly on the fields that
 * are stored as JSON, and times are kept as Unix milliseconds. Nothing here runs on its own:
 * callers supply the ticks, the elapsed seconds and the current time. A new record starts with
 * heroes and resources, while FromJson starts from a blank one and reads the stored fields over
 * it.
 */
#include "core/model/PersistentData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/model/IAchievementSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonRecord.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "utility/DateTimeExtensions.h"
#include "utility/MathUtil.h"

namespace core {

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

constexpr int StartingHeroes[] = {1, 17, 19};
constexpr std::int32_t StartingGems = 50;
constexpr std::int32_t StartingEnergy = 10;
constexpr std::int32_t FullEnergy = 10;  // AccountForTime credits only up to here
// Longer absences count as 6000 seconds, which limits the energy one call can credit.
constexpr int MaxOfflineSeconds = 6000;
constexpr std::int64_t TrainingMilliseconds = 2 * 60 * 60 * 1000;
constexpr std::size_t ThirtiethHeroCount = 30;
// Indexed by the current level: 500 points lead from level 0 to 1, and 50000 from level 4 to 5.
// Level 5 has no entry, so promotion ends there.
constexpr std::int32_t PromotionThresholds[] = {500, 1500, 5000, 12500, 50000};

// Stored records come from outside, so their counters can hold anything: the rules do their
// arithmetic in 64 bits and bring the result back within the field instead of wrapping.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Int32Min, Int32Max));
}

std::int64_t AddSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed.
    return b > 0 ? Int64Max : Int64Min;
}

std::int64_t SubtractSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative b moves upwards, so the ends are the other way round than in
    // AddSaturating.
    return b < 0 ? Int64Max : Int64Min;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

PersistentData::PersistentData() : PersistentData(engine::UtcNow()) {}

PersistentData::PersistentData(utility::DateTime creationTimeUtc)
    : gems(StartingGems),
      currentEnergy(StartingEnergy),
      timestampLast(utility::DateTimeExtensions::ToUnixMillisecs(creationTimeUtc)) {
    for (const int identifier : StartingHeroes) unlockedCharacters.emplace_back(identifier);
}

// What a stored record starts from before its fields are read: every number 0 and every flag false.
PersistentData::PersistentData(Blank)
    : musicOn(false),
      soundOn(false),
      gems(0),
      currentEnergy(0),
      timestampOfLastDailyReward(0),
      trainingCharacterIdentifier(0),
      currentChapterIdentifier(0) {}

float PersistentData::WorthValue() const {
    // One hero outweighs any gem count below a million: three heroes and 50 gems give 3000050.
    return static_cast<float>(unlockedCharacters.size()) * 1000000.0f + static_cast<float>(gems);
}

// --- Economy --------------------------------------------------------------------------------

void PersistentData::RechargeEnergy(int energy) {
    // A negative amount counts as 0, so recharging does not subtract it. The 64-bit type also
    // keeps the addition below from overflowing.
    const std::int64_t added = std::max(energy, 0);
    currentEnergy = static_cast<std::int32_t>(std::clamp<std::int64_t>(currentEnergy + added, 0, MaxEnergy));
}

void PersistentData::SpendEnergy(int energy) {
    // Spending more than there is stops at 0 without reporting it, so a caller that must refuse
    // has to compare first.
    const std::int64_t spent = std::max(energy, 0);
    currentEnergy = static_cast<std::int32_t>(std::clamp<std::int64_t>(currentEnergy - spent, 0, MaxEnergy));
}

void PersistentData::EnergyTick() {
    // One call stands for one second. A countdown of 1 drops to 0, adds one energy and starts
    // again at SecondsPerEnergyUnit.
    std::int64_t countdown = static_cast<std::int64_t>(secondsToRechargeEnergy) - 1;
    if (countdown <= 0) {
        // No clamp here: the chronometer only ticks while the energy is 9 or less.
        currentEnergy = ToInt32(static_cast<std::int64_t>(currentEnergy) + 1);
        countdown += SecondsPerEnergyUnit;
    }
    secondsToRechargeEnergy = ToInt32(countdown);
}

void PersistentData::AccountForTime(int seconds) {
    int remaining = std::clamp(seconds, 0, MaxOfflineSeconds);
    // The comparison is strict: a remainder of exactly one unit is not credited here but taken off
    // the countdown. A countdown of at most one unit then reaches 0, and the next EnergyTick
    // grants the energy.
    while (remaining > SecondsPerEnergyUnit && currentEnergy < FullEnergy) {
        ++currentEnergy;
        remaining -= SecondsPerEnergyUnit;
    }
    // What the loop left over shortens the countdown, which stops at 0 when the energy filled up
    // early and much time remains.
    secondsToRechargeEnergy = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(secondsToRechargeEnergy) - remaining, 0, SecondsPerEnergyUnit));
}

void PersistentData::AddGems(int amount) {
    // A negative amount takes gems away. The result is held to the 32-bit range, not to 0 or more.
    gems = ToInt32(static_cast<std::int64_t>(gems) + amount);
}

// --- Heroes ---------------------------------------------------------------------------------

bool PersistentData::IsCharacterUnlocked(int identifier) const {
    return GetCharacterData(identifier) != nullptr;
}

// The pointer leads into the list of heroes, so it must not be kept across UnlockCharacter, which
// can move the elements.
PersistentCharacterData* PersistentData::GetCharacterData(int identifier) {
    const auto found = std::find_if(unlockedCharacters.begin(), unlockedCharacters.end(),
                                    [identifier](const auto& hero) { return hero.identifier == identifier; });
    return found == unlockedCharacters.end() ? nullptr : &*found;
}

const PersistentCharacterData* PersistentData::GetCharacterData(int identifier) const {
    return const_cast<PersistentData*>(this)->GetCharacterData(identifier);
}

bool PersistentData::UnlockCharacter(int identifier, int stars) {
    // Refusing a hero already present keeps identifiers unique, which GetCharacterData relies on,
    // as it returns the first match.
    if (IsCharacterUnlocked(identifier)) return false;
    unlockedCharacters.emplace_back(identifier, stars);
    // Equality makes this fire as the list grows from 29 to 30, and not again for the 31st hero.
    if (unlockedCharacters.size() == ThirtiethHeroCount) UnlockThirtiethHeroAchievement();
    return true;
}

void PersistentData::UnlockThirtiethHeroAchievement() const {
    std::string identifier = ThirtiethHeroAchievementDefault;
    // The settings are asked only when an engine exists; without one the default identifier
    // stands.
    if (engine::Engine::TryCurrent() != nullptr)
        identifier =
            engine::Settings::GetString(ThirtiethHeroAchievementKey, ThirtiethHeroAchievementDefault);
    if (IAchievementSink* sink = IAchievementSink::Current()) {
        sink->UnlockAchievement(identifier);
    } else {
        engine::Log::Warning("[PersistentData] No achievements service to unlock " + identifier + ".");
    }
}

void PersistentData::AddExperiencePoints(int characterIdentifier, int experiencePoints) {
    PersistentCharacterData* hero = GetCharacterData(characterIdentifier);
    // Points for a hero not yet unlocked are dropped, and a negative amount counts as 0 below.
    if (hero == nullptr) return;
    // No upper bound by the rules, but a 32-bit field: it stops at the maximum instead of wrapping.
    hero->experiencePoints =
        ToInt32(static_cast<std::int64_t>(hero->experiencePoints) + std::max(experiencePoints, 0));
}

std::int32_t PersistentData::ExperienceToNextLevel(int level) {
    // Levels outside the table get the largest value, in place of a threshold, to say that no next
    // level exists.
    if (level < 0 || level >= static_cast<int>(std::size(PromotionThresholds))) return Int32Max;
    return PromotionThresholds[level];
}

std::vector<int> PersistentData::PromoteCharacters() {
    std::vector<int> promoted;
    for (PersistentCharacterData& hero : unlockedCharacters) {
        // Checked by level, not only by threshold: saturated experience can reach the int32 maximum.
        if (hero.level < 0 || hero.level >= static_cast<int>(std::size(PromotionThresholds))) continue;
        // A hero rises at most one level per call and the surplus is lost: level 0 with 2000
        // points becomes level 1 with 0 points, although 2000 exceeds the next threshold of 1500
        // too.
        if (hero.experiencePoints < ExperienceToNextLevel(hero.level)) continue;
        ++hero.level;
        hero.experiencePoints = 0;
        promoted.push_back(hero.identifier);
    }
    return promoted;
}

// --- Training -------------------------------------------------------------------------------

void PersistentData::StartTraining(int characterIdentifier, utility::DateTime currentDateTime) {
    // An identifier of 0 or more means that a training is under way; a second start is ignored and
    // keeps the first hero and end time.
    if (trainingCharacterIdentifier >= 0) return;
    trainingCharacterIdentifier = characterIdentifier;
    timestampToCompleteTraining =
        AddSaturating(utility::DateTimeExtensions::ToUnixMillisecs(currentDateTime), TrainingMilliseconds);
}

utility::TimeSpan PersistentData::RemainingTrainingTime(utility::DateTime currentDateTime) const {
    const std::int64_t now = utility::DateTimeExtensions::ToUnixMillisecs(currentDateTime);
    // Negative once the end time has passed, so callers must expect a span below zero.
    const std::int64_t milliseconds = SubtractSaturating(timestampToCompleteTraining, now);
    std::int64_t ticks = 0;
    // Ticks are finer than milliseconds, so a large difference can overflow here even though the
    // subtraction fitted; the sign then picks the end.
    if (__builtin_mul_overflow(milliseconds, utility::TimeSpan::TicksPerMillisecond, &ticks))
        ticks = milliseconds > 0 ? Int64Max : Int64Min;
    return utility::TimeSpan(ticks);
}

void PersistentData::DecreaseTrainingTime(float minutes) {
    // 1.5 minutes make 90000 milliseconds. Negative minutes move the end time later instead of
    // earlier.
    const float milliseconds = minutes * 60000.0f;  // single precision, as the rule says
    if (std::isnan(milliseconds)) return;
    // Ties go to the even number: 0.5 becomes 0, and 1.5 and 2.5 both become 2.
    const double rounded = utility::MathUtil::RoundHalfToEven(static_cast<double>(milliseconds));
    // 2^63 is exact as a double; anything at or past it (or an infinity) saturates.
    constexpr double Limit = 9223372036854775808.0;
    std::int64_t amount = 0;
    if (rounded >= Limit) {
        amount = Int64Max;
    } else if (rounded < -Limit) {
        // Converting a double outside the int64 range is undefined, hence the tests before the
        // cast. The comparison is strict because -2^63 itself still fits.
        amount = Int64Min;
    } else {
        amount = static_cast<std::int64_t>(rounded);
    }
    timestampToCompleteTraining = SubtractSaturating(timestampToCompleteTraining, amount);
}

// --- Story ----------------------------------------------------------------------------------

namespace {
// A template over the list type, so that const callers get a const iterator and
// ReportChapterCompletion one it can write through.
template <class List>
auto FindChapter(List& progresses, int chapterIdentifier) {
    return std::find_if(progresses.begin(), progresses.end(), [chapterIdentifier](const auto& progress) {
        return progress.identifier == chapterIdentifier;
    });
}
}  // namespace

float PersistentData::ChapterCompletionRatio(int chapterIdentifier) const {
    const auto found = FindChapter(chapterProgresses, chapterIdentifier);
    return found == chapterProgresses.end() ? 0.0f : found->completionRatio;
}

bool PersistentData::IsChapterCompleted(int chapterIdentifier) const {
    const auto found = FindChapter(chapterProgresses, chapterIdentifier);
    return found != chapterProgresses.end() && found->isCompleted;
}

void PersistentData::ReportChapterCompletion(int chapterIdentifier, float chapterCompletionRatio) {
    // Must come before the next line, which overwrites the current chapter with -1. The value kept
    // is the current chapter, not the one passed in.
    previousChapterIdentifier = currentChapterIdentifier;
    currentChapterIdentifier = -1;
    const auto found = FindChapter(chapterProgresses, chapterIdentifier);
    if (found == chapterProgresses.end()) {
        chapterProgresses.emplace_back(chapterIdentifier, true, chapterCompletionRatio);
    } else {
        found->isCompleted = true;
        // The latest ratio replaces the earlier one even when it is lower.
        found->completionRatio = chapterCompletionRatio;
    }
}

int PersistentData::CompletedChapterCount() const {
    return static_cast<int>(std::count_if(chapterProgresses.begin(), chapterProgresses.end(),
                                          [](const auto& progress) { return progress.isCompleted; }));
}

void PersistentData::AddTraversedStoryNode(int nodeIdentifier) {
    // The check keeps each node once, in the order of first traversal.
    if (!IsStoryNodeTraversed(nodeIdentifier)) currentChapterTraversedNodes.push_back(nodeIdentifier);
}

bool PersistentData::IsStoryNodeTraversed(int nodeIdentifier) const {
    return Contains(currentChapterTraversedNodes, nodeIdentifier);
}

bool PersistentData::IsStoryRewardCollected(int rewardNodeIdentifier) const {
    return Contains(collectedStoryRewards, rewardNodeIdentifier);
}

// --- Stored form ----------------------------------------------------------------------------

engine::Json PersistentData::ToJson() const {
    return engine::RecordToJson(*this);
}

PersistentData PersistentData::FromJson(const engine::Json& json) {
    // Refused up front, so that an array or a bare number does not pass for a record whose fields
    // are merely absent.
    if (!json.is_object())
        throw engine::JsonDecodeError(std::string("A player record should be an object, not ") +
                                      json.type_name());
    // Fields the stored record lacks keep the values of a blank record: 0, false, empty lists and
    // the default language (an empty code would leave every text untranslated).
    PersistentData data{Blank{}};
    // If reading throws, the partly filled record is discarded with this local variable and the
    // caller gets none.
    engine::ReadRecordFields(json, data);
    return data;
}

}  // namespace core
