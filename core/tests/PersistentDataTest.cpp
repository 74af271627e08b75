/*
 * Checks the rules of the saved player record by building one at a fixed time, writing its public
 * fields into the state a case needs, calling one operation and reading the fields back. Many
 * cases start from values that normal play would not leave, such as duplicates, negative
 * countdowns or integers at their limits, because a stored record may hold them. Energy, offline
 * time and promotion run as parameter tables, where one row is one case. The hero tests also route
 * achievements into a recording sink, which has to be installed before the unlocks and removed
 * before it is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IAchievementSink.h"
#include "core/model/PersistentData.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTime.h"
#include "utility/DateTimeExtensions.h"
#include "utility/TimeSpan.h"

using core::PersistentCharacterData;
using core::PersistentData;
using utility::DateTime;
using utility::DateTimeKind;
using utility::TimeSpan;

namespace {

constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

// An explicit UTC time keeps the tests independent of the engine clock and of the machine's time
// zone.
const DateTime Created(2026, 12, 26, 9, 30, 0, DateTimeKind::Utc);

// Gives each caller its own record, so a test may overwrite fields freely. The starting values
// that later tests count on are 50 gems, 10 energy, a countdown of 0 and the three heroes 1, 17
// and 19, in that order.
PersistentData NewRecord() {
    return PersistentData(Created);
}

TEST(PersistentDataNewRecord, HoldsTheStartingValues) {
    const PersistentData data = NewRecord();
    EXPECT_FALSE(data.testData.has_value());
    EXPECT_EQ(data.language, "en");
    EXPECT_TRUE(data.musicOn);
    EXPECT_TRUE(data.soundOn);
    EXPECT_FALSE(data.rateMeUsed);
    EXPECT_EQ(data.gems, 50);
    EXPECT_EQ(data.lifeCapsules, 0);
    EXPECT_EQ(data.plutoniumCapsules, 0);
    EXPECT_EQ(data.currentEnergy, 10);
    EXPECT_EQ(data.secondsToRechargeEnergy, 0);
    EXPECT_EQ(data.timestampLast, utility::DateTimeExtensions::ToUnixMillisecs(Created));
    // The last daily reward starts at a fixed date long before the creation time, not at the
    // creation time itself.
    EXPECT_EQ(data.timestampOfLastDailyReward,
              utility::DateTimeExtensions::ToUnixMillisecs(DateTime(2000, 1, 1, DateTimeKind::Utc)));
    // The order matters to the tests below, which reach these heroes by index: 0 is hero 1, 1 is
    // hero 17 and 2 is hero 19.
    EXPECT_EQ(data.unlockedCharacters,
              (std::vector<PersistentCharacterData>{PersistentCharacterData(1), PersistentCharacterData(17),
                                                    PersistentCharacterData(19)}));
    EXPECT_EQ(data.trainingCharacterIdentifier, -1);
    EXPECT_EQ(data.timestampToCompleteTraining, 0);
    EXPECT_EQ(data.previousChapterIdentifier, 0);
    EXPECT_EQ(data.currentChapterIdentifier, -1);
    EXPECT_TRUE(data.currentChapterTraversedNodes.empty());
    EXPECT_TRUE(data.currentChapterTeam.memberIdentifiers.empty());
    EXPECT_TRUE(data.currentChapterTeam.memberHealthRatios.empty());
    EXPECT_TRUE(data.chapterProgresses.empty());
    EXPECT_TRUE(data.collectedStoryRewards.empty());
    EXPECT_EQ(data.prestige, 0);
    EXPECT_FALSE(data.interstitialsOff);
}

TEST(PersistentDataNewRecord, IsStampedWithTheEngineClock) {
    testsupport::TestEngine engine;
    // The clock has to be replaced before the record is built, because the default constructor
    // takes its stamp from it.
    engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(DateTime(2030, 5, 1, 12, 0, 0)));
    const PersistentData data;
    EXPECT_EQ(data.timestampLast,
              utility::DateTimeExtensions::ToUnixMillisecs(DateTime(2030, 5, 1, 12, 0, 0)));
}

TEST(PersistentDataNewRecord, WorthIsHeroesTimesAMillionPlusGems) {
    PersistentData data = NewRecord();
    // Three starting heroes and 50 gems give 3 * 1,000,000 + 50. A float holds whole numbers
    // exactly up to 16,777,216, so exact comparison works here.
    EXPECT_EQ(data.WorthValue(), 3000050.0f);
    data.unlockedCharacters.clear();
    data.gems = 7;
    EXPECT_EQ(data.WorthValue(), 7.0f);
}

// --- Energy -----------------------------------------------------------------------------------

struct EnergyCase {
    // Used as the suffix of the generated test name, so GoogleTest needs it to be unique within
    // the table and made of letters and digits.
    const char* name;
    int energyBefore;
    bool recharge;  // else spend
    int amount;
    int energyAfter;
};

class EnergyChange : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyChange, StaysWithinZeroAndTwentyFive) {
    const EnergyCase& c = GetParam();
    PersistentData data = NewRecord();
    // Written directly, not through a method, so that a row can start outside 0 to 25, as the rows
    // with -10 and 40 do.
    data.currentEnergy = c.energyBefore;
    if (c.recharge) {
        data.RechargeEnergy(c.amount);
    } else {
        data.SpendEnergy(c.amount);
    }
    EXPECT_EQ(data.currentEnergy, c.energyAfter);
}

// The result is clamped to 0 to 25 and a negative amount counts as 0. The sum must not be formed
// in a plain int: 10 + Max overflows, and so does -10 - Max, which is below Min. Min as an amount
// is a case of its own because its negation does not fit an int. Clamping applies to the result
// even when the amount is 0, so 40 comes down to 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyChange,
    ::testing::Values(EnergyCase{"RechargeAboveTen", 10, true, 5, 15},
                      EnergyCase{"RechargeCapped", 10, true, 30, 25},
                      EnergyCase{"RechargeNegativeIsZero", 10, true, -5, 10},
                      EnergyCase{"RechargeHugeDoesNotWrap", 10, true, Max, 25},
                      EnergyCase{"SpendOne", 10, false, 1, 9}, EnergyCase{"SpendAtZero", 0, false, 1, 0},
                      EnergyCase{"SpendNegativeIsZero", 5, false, -3, 5},
                      EnergyCase{"SpendMinimumIsZero", 5, false, Min, 5},
                      // A stored record may hold anything: the next change brings it back in range.
                      EnergyCase{"SpendHugeFromNegative", -10, false, Max, 0},
                      EnergyCase{"RechargeFromAboveTheCap", 40, true, 0, 25}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The countdown of a new record is 0, so there is nothing to wait for: the tick takes it to -1,
// which yields a unit, and adding 600 leaves 599.
TEST(PersistentDataEnergyTick, ANewRecordThatSpentOneUnitGetsItBackOnTheFirstTick) {
    PersistentData data = NewRecord();
    data.SpendEnergy(1);
    ASSERT_EQ(data.currentEnergy, 9);
    ASSERT_EQ(data.secondsToRechargeEnergy, 0);
    data.EnergyTick();
    EXPECT_EQ(data.currentEnergy, 10);
    EXPECT_EQ(data.secondsToRechargeEnergy, 599);
}

TEST(PersistentDataEnergyTick, CountsDownAndYieldsAUnitWhenItReachesZero) {
    PersistentData data = NewRecord();
    data.currentEnergy = 3;
    data.secondsToRechargeEnergy = 2;
    data.EnergyTick();
    // Going from 2 to 1 yields nothing yet; the unit comes only with the tick that reaches 0.
    EXPECT_EQ(data.currentEnergy, 3);
    EXPECT_EQ(data.secondsToRechargeEnergy, 1);
    data.EnergyTick();
    EXPECT_EQ(data.currentEnergy, 4);
    // Here the countdown lands exactly on 0 before 600 is added, so the full 600 remains, against
    // 599 when it started at 0.
    EXPECT_EQ(data.secondsToRechargeEnergy, 600);
}

// Guards the decrement: Min - 1 does not fit an int although the final value does, so the step
// must not pass through a wrapped intermediate.
TEST(PersistentDataEnergyTick, AStoredCountdownAtTheInt32MinimumDoesNotWrap) {
    PersistentData data = NewRecord();
    data.currentEnergy = 3;
    data.secondsToRechargeEnergy = Min;
    data.EnergyTick();
    EXPECT_EQ(data.currentEnergy, 4);
    // Min - 1 + 600. One tick adds a single interval and a single unit, so the countdown stays far
    // below 0 instead of being reset.
    EXPECT_EQ(data.secondsToRechargeEnergy, Min + 599);
}

struct OfflineCase {
    const char* name;
    // Time to account for; zero and negative values are legal input.
    int seconds;
    int energyBefore;
    int countdownBefore;
    int energyAfter;
    int countdownAfter;
};

// Parameter fixture for time that passed without ticks. Its rows set both the energy and the
// countdown, since one call changes the two together.
class AccountForTime : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(AccountForTime, CreditsUnitsThenShortensTheCountdown) {
    const OfflineCase& c = GetParam();
    PersistentData data = NewRecord();
    data.currentEnergy = c.energyBefore;
    data.secondsToRechargeEnergy = c.countdownBefore;
    data.AccountForTime(c.seconds);
    EXPECT_EQ(data.currentEnergy, c.energyAfter);
    EXPECT_EQ(data.secondsToRechargeEnergy, c.countdownAfter);
}

// A unit costs 600 s and is credited only while more than 600 s are left, so exactly 600 gives
// none. Whatever is not spent on units comes off the countdown, which ends clamped to 0 to 600.
// For 601 s with 9 energy and 300 on the countdown, one unit uses 600 and the last second leaves
// 299. Units stop at 10 energy, unlike RechargeEnergy, which goes to 25, and one call gives at
// most nine: 100000 s from 0 energy ends at 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountForTime,
    ::testing::Values(OfflineCase{"TwoHoursCappedAtTenUnits", 7200, 2, 300, 10, 0},
                      OfflineCase{"OneUnitAndTheRestOffTheCountdown", 1000, 5, 100, 6, 0},
                      OfflineCase{"RestShortensTheCountdown", 601, 9, 300, 10, 299},
                      OfflineCase{"ExactlySixHundredCreditsNoUnit", 600, 5, 300, 5, 0},
                      OfflineCase{"FullEnergyOnlyMovesTheCountdown", 700, 10, 300, 10, 0},
                      OfflineCase{"AtMostNineUnits", 100000, 0, 600, 9, 0},
                      OfflineCase{"NegativeOnlyClampsTheCountdown", -50, 5, 700, 5, 600},
                      OfflineCase{"ZeroLiftsANegativeCountdown", 0, 5, -20, 5, 0},
                      OfflineCase{"StoredCountdownAtTheMinimum", 10, 5, Min, 5, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Both ends of the int range are checked, since a wrapped sum would turn a large gain into a debt
// or the reverse.
TEST(PersistentDataGems, AddingSaturatesInsteadOfWrapping) {
    PersistentData data = NewRecord();
    data.AddGems(25);
    EXPECT_EQ(data.gems, 75);
    data.AddGems(-80);
    // Unlike energy, gems have no floor at 0: 75 - 80 is kept as -5.
    EXPECT_EQ(data.gems, -5);
    data.gems = Max - 10;
    data.AddGems(100);
    EXPECT_EQ(data.gems, Max);
    // One above the minimum, so that subtracting 100 would have to pass it.
    data.gems = Min + 1;
    data.AddGems(-100);
    EXPECT_EQ(data.gems, Min);
}

// --- Heroes -----------------------------------------------------------------------------------

class RecordingSink : public core::IAchievementSink {
public:
    // Keeps the identifiers in call order, duplicates included, so a test can tell one report from
    // two.
    void UnlockAchievement(const std::string& identifier) override { unlocked.push_back(identifier); }
    std::vector<std::string> unlocked;
};

// Installs the sink for the length of one test. The current sink is shared by the whole process,
// so a test that replaces it affects what every later unlock reports to until it is set again.
class PersistentDataHeroes : public ::testing::Test {
protected:
    void SetUp() override { core::IAchievementSink::SetCurrent(&sink); }
    // Runs before the fixture's members are destroyed, so the shared pointer to the sink is
    // cleared while the sink still exists.
    void TearDown() override { core::IAchievementSink::SetCurrent(nullptr); }

    testsupport::TestEngine engine;
    RecordingSink sink;
    PersistentData data = NewRecord();
};

TEST_F(PersistentDataHeroes, UnlockAppendsOnceAndKeepsTheFirstLevel) {
    EXPECT_TRUE(data.UnlockCharacter(42, 3));
    EXPECT_FALSE(data.UnlockCharacter(42, 5));
    ASSERT_EQ(data.unlockedCharacters.size(), 4u);
    // The second request asked for level 5 and was refused, so the entry still has level 3.
    EXPECT_EQ(data.unlockedCharacters.back(), PersistentCharacterData(42, 3));
    EXPECT_TRUE(data.IsCharacterUnlocked(42));
    EXPECT_FALSE(data.IsCharacterUnlocked(43));
    EXPECT_EQ(data.GetCharacterData(43), nullptr);
}

TEST_F(PersistentDataHeroes, TheThirtiethHeroUnlocksTheAchievementOnce) {
    // Set before the unlocks, because the identifier reported for the thirtieth hero comes from
    // this setting when it is present.
    engine::Settings::SetString(PersistentData::ThirtiethHeroAchievementKey, "CgkIthirty");
    // Identifiers from 100 up do not collide with the starting heroes 1, 17 and 19. Starting from
    // 3, 26 unlocks (100 to 125) bring the list to 29. The assertion in the loop also ends the
    // test when an unlock fails, as the list would otherwise not grow and the loop might not
    // finish.
    int next = 100;
    while (data.unlockedCharacters.size() < 29) ASSERT_TRUE(data.UnlockCharacter(next++, 0));
    EXPECT_TRUE(sink.unlocked.empty());
    // Tried at 29 entries on purpose: if a repeat counted, this would be the call that reports the
    // achievement too early.
    EXPECT_FALSE(data.UnlockCharacter(100, 0)) << "a repeated unlock does not count";
    EXPECT_TRUE(sink.unlocked.empty());
    ASSERT_TRUE(data.UnlockCharacter(next++, 0));
    EXPECT_EQ(sink.unlocked, std::vector<std::string>{"CgkIthirty"});
    // The 31st hero must not report again, so the condition is reaching 30, not having at least
    // 30.
    ASSERT_TRUE(data.UnlockCharacter(next++, 0));
    EXPECT_EQ(sink.unlocked.size(), 1u);
}

TEST_F(PersistentDataHeroes, TheAchievementIdentifierDefaultsWhenNotSet) {
    // The identifier is derived from the growing size, 203 to 228, so each pass uses a new one and
    // the loop ends at 29.
    while (data.unlockedCharacters.size() < 29)
        data.UnlockCharacter(static_cast<int>(data.unlockedCharacters.size()) + 200, 0);
    data.UnlockCharacter(999, 0);
    EXPECT_EQ(sink.unlocked, std::vector<std::string>{PersistentData::ThirtiethHeroAchievementDefault});
}

TEST_F(PersistentDataHeroes, WithoutASinkTheUnlockIsLoggedAndTheHeroStillAdded) {
    // Undoes what SetUp installed, to reach the branch with no receiver. TearDown clears it again,
    // which does no harm.
    core::IAchievementSink::SetCurrent(nullptr);
    testsupport::LogCapture log(true);
    while (data.unlockedCharacters.size() < 29)
        data.UnlockCharacter(static_cast<int>(data.unlockedCharacters.size()) + 200, 0);
    EXPECT_TRUE(data.UnlockCharacter(999, 0));
    EXPECT_EQ(data.unlockedCharacters.size(), 30u);
    // The warning carries the identifier, so the log shows which achievement could not be
    // reported.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, PersistentData::ThirtiethHeroAchievementDefault));
}

TEST_F(PersistentDataHeroes, ExperienceGoesToTheFirstEntryAndNeverBelowZero) {
    // The list is now 1, 17, 19, 17. UnlockCharacter would refuse this entry, so it is added
    // directly, as a loaded record might contain it.
    data.unlockedCharacters.emplace_back(17, 2);  // a stored duplicate
    data.AddExperiencePoints(17, 120);
    data.AddExperiencePoints(17, -50);
    data.AddExperiencePoints(555, 10);  // not unlocked: no change, no entry
    // A negative amount counts as nothing: the value stays at 120 and does not drop to 70.
    EXPECT_EQ(data.unlockedCharacters[1].experiencePoints, 120);
    EXPECT_EQ(data.unlockedCharacters.back().experiencePoints, 0);
    EXPECT_EQ(data.unlockedCharacters.size(), 4u);
}

TEST_F(PersistentDataHeroes, ExperienceSaturatesAtTheInt32Maximum) {
    data.unlockedCharacters[0].experiencePoints = Max - 5;
    data.AddExperiencePoints(1, 1000);
    EXPECT_EQ(data.unlockedCharacters[0].experiencePoints, Max);
}

// One hero before and after a single promotion call; equal levels in a row mean that no promotion
// is expected.
struct PromotionCase {
    const char* name;
    int level;
    int experience;
    int levelAfter;
    int experienceAfter;
};

class Promotion : public ::testing::TestWithParam<PromotionCase> {};

TEST_P(Promotion, OneLevelAtMostPerCall) {
    const PromotionCase& c = GetParam();
    PersistentData data = NewRecord();
    // Replaces the three starting heroes, so the returned list can hold hero 7 or nothing.
    data.unlockedCharacters = {PersistentCharacterData(7, c.level)};
    data.unlockedCharacters[0].experiencePoints = c.experience;
    const std::vector<int> promoted = data.PromoteCharacters();
    EXPECT_EQ(data.unlockedCharacters[0].level, c.levelAfter);
    EXPECT_EQ(data.unlockedCharacters[0].experiencePoints, c.experienceAfter);
    // The expected return value follows from the row's levels: the hero is listed exactly when its
    // level changed.
    EXPECT_EQ(promoted, c.levelAfter != c.level ? std::vector<int>{7} : std::vector<int>{});
}

// The threshold belongs to the current level and is inclusive: 500 at level 0 promotes, 499 does
// not. Promotion sets the experience to 0, so 620 does not leave 120, and even 100000 at level 1
// gives one level only. Levels outside 0 to 4 have no next level; such heroes keep both level and
// experience, which also means a stored level of -1 or 9 must not be used to look up a threshold.
INSTANTIATE_TEST_SUITE_P(Cases, Promotion,
                         ::testing::Values(PromotionCase{"BelowTheThreshold", 0, 499, 0, 499},
                                           PromotionCase{"AtTheThreshold", 0, 500, 1, 0},
                                           PromotionCase{"ExcessIsDropped", 0, 620, 1, 0},
                                           PromotionCase{"EnoughForTwoLevelsStillOne", 1, 100000, 2, 0},
                                           PromotionCase{"LevelThreeNeeds12500", 3, 12499, 3, 12499},
                                           PromotionCase{"LevelFourToFive", 4, 50000, 5, 0},
                                           PromotionCase{"LevelFiveNeverEvenAtTheMaximum", 5, Max, 5, Max},
                                           PromotionCase{"NegativeLevelNever", -1, Max, -1, Max},
                                           PromotionCase{"LevelAboveFiveNever", 9, Max, 9, Max}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PersistentDataPromotion, ReturnsThePromotedInListOrderAndASecondCallWaits) {
    PersistentData data = NewRecord();
    data.unlockedCharacters[0].experiencePoints = 620;   // hero 1
    data.unlockedCharacters[2].experiencePoints = 1500;  // hero 19
    EXPECT_EQ(data.PromoteCharacters(), (std::vector<int>{1, 19}));
    // The first call set both heroes' experience to 0, so neither reaches a threshold again until
    // more is earned.
    EXPECT_TRUE(data.PromoteCharacters().empty());
    EXPECT_EQ(data.unlockedCharacters[0].level, 1);
}

// --- Training ---------------------------------------------------------------------------------

TEST(PersistentDataTraining, RunsTwoHoursFromTheStartAndKeepsTheFirstRequest) {
    PersistentData data = NewRecord();
    const DateTime now(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    data.StartTraining(17, now);
    EXPECT_EQ(data.trainingCharacterIdentifier, 17);
    // Two hours in milliseconds: 2 * 60 * 60 * 1000 = 7,200,000.
    EXPECT_EQ(data.timestampToCompleteTraining, utility::DateTimeExtensions::ToUnixMillisecs(now) + 7200000);
    // One hour into the first training, so the slot is still taken and the request changes neither
    // the hero nor the end time.
    data.StartTraining(19, now + TimeSpan(1, 0, 0));
    EXPECT_EQ(data.trainingCharacterIdentifier, 17);
    EXPECT_EQ(data.timestampToCompleteTraining, utility::DateTimeExtensions::ToUnixMillisecs(now) + 7200000);

    EXPECT_EQ(data.RemainingTrainingTime(now + TimeSpan(0, 30, 0)), TimeSpan(1, 30, 0));
    EXPECT_EQ(data.RemainingTrainingTime(now + TimeSpan(2, 0, 0)), TimeSpan::Zero());
    // Past the end the result turns negative instead of stopping at zero, so a caller can see how
    // long ago the training finished.
    EXPECT_EQ(data.RemainingTrainingTime(now + TimeSpan(3, 0, 0)), -TimeSpan(1, 0, 0));
}

// Minutes are multiplied by 60000 and rounded to whole milliseconds. The inputs 2.5f / 60000 and
// 3.5f / 60000 bring the product back to 2.5 and 3.5, and ties go to the even neighbour: 2 and 4.
// Rounding halves upward would give 3 for the first. A negative number of minutes moves the end
// later.
TEST(PersistentDataTraining, DecreaseRoundsTheSinglePrecisionProductHalvesToEven) {
    PersistentData data = NewRecord();
    struct Case {
        float minutes;
        std::int64_t decrease;
    };
    for (const Case c : {Case{30.0f, 1800000}, Case{2.5f / 60000.0f, 2}, Case{3.5f / 60000.0f, 4},
                         Case{-1.0f, -60000}, Case{0.1f, 6000}}) {
        // Reset on each pass, so that the decreases do not add up across the cases.
        data.timestampToCompleteTraining = 10000000;
        data.DecreaseTrainingTime(c.minutes);
        EXPECT_EQ(data.timestampToCompleteTraining, 10000000 - c.decrease) << c.minutes;
    }
}

TEST(PersistentDataTraining, ExtremeValuesSaturateWithoutWrapping) {
    PersistentData data = NewRecord();
    // Already below zero, so subtracting a huge amount would pass the 64-bit minimum if it were
    // not held there.
    data.timestampToCompleteTraining = -10;
    data.DecreaseTrainingTime(std::numeric_limits<float>::infinity());
    EXPECT_EQ(data.timestampToCompleteTraining, std::numeric_limits<std::int64_t>::min());
    data.DecreaseTrainingTime(1e30f);
    EXPECT_EQ(data.timestampToCompleteTraining, std::numeric_limits<std::int64_t>::min());
    // Not a number cannot be converted to an integer in a defined way, so it needs handling of its
    // own; the time must stay where it is.
    data.DecreaseTrainingTime(std::nanf(""));
    EXPECT_EQ(data.timestampToCompleteTraining, std::numeric_limits<std::int64_t>::min());
    // The distance from the present to the extreme end time does not fit a TimeSpan, so the result
    // stops at the type's own limits in both directions.
    EXPECT_EQ(data.RemainingTrainingTime(DateTime(2026, 1, 1)), TimeSpan::MinValue());
    data.timestampToCompleteTraining = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(data.RemainingTrainingTime(DateTime(2026, 1, 1)), TimeSpan::MaxValue());
}

// --- Story ------------------------------------------------------------------------------------

TEST(PersistentDataStory, ReportingAChapterTwiceKeepsOneEntry) {
    PersistentData data = NewRecord();
    data.currentChapterIdentifier = 3;
    data.ReportChapterCompletion(3, 0.5f);
    // The completed chapter becomes the previous one by moving the current identifier over and
    // setting the current one to -1.
    EXPECT_EQ(data.previousChapterIdentifier, 3);
    EXPECT_EQ(data.currentChapterIdentifier, -1);
    data.ReportChapterCompletion(3, 0.5f);
    // The second report moves the current identifier again, which by now is -1, while the progress
    // entry is updated in place.
    EXPECT_EQ(data.previousChapterIdentifier, -1);
    ASSERT_EQ(data.chapterProgresses.size(), 1u);
    EXPECT_EQ(data.chapterProgresses[0], core::PersistentStoryChapterProgress(3, true, 0.5f));
    EXPECT_EQ(data.ChapterCompletionRatio(3), 0.5f);
    EXPECT_TRUE(data.IsChapterCompleted(3));
}

TEST(PersistentDataStory, LookupsReadTheFirstEntryAndDefaultForUnknownChapters) {
    PersistentData data = NewRecord();
    // Two entries for chapter 2 that disagree, so the result shows which of them a lookup uses.
    data.chapterProgresses = {{2, false, 0.25f}, {2, true, 1.0f}, {4, true, 0.75f}};
    EXPECT_EQ(data.ChapterCompletionRatio(2), 0.25f);
    EXPECT_FALSE(data.IsChapterCompleted(2));
    EXPECT_EQ(data.ChapterCompletionRatio(9), 0.0f);
    EXPECT_FALSE(data.IsChapterCompleted(9));
    // Counts completed entries, not chapters judged by their first entry: the second entry of 2
    // and that of 4 make two, although IsChapterCompleted(2) is false.
    EXPECT_EQ(data.CompletedChapterCount(), 2);
    data.ReportChapterCompletion(2, 0.9f);
    // The report overwrites the first entry, the same one the lookups read. Changing the later
    // duplicate instead would leave the chapter looking unfinished.
    EXPECT_EQ(data.chapterProgresses[0], core::PersistentStoryChapterProgress(2, true, 0.9f));
    EXPECT_EQ(data.chapterProgresses.size(), 3u);
}

TEST(PersistentDataStory, TraversedNodesAndRewardsAreSets) {
    PersistentData data = NewRecord();
    data.AddTraversedStoryNode(5);
    data.AddTraversedStoryNode(8);
    data.AddTraversedStoryNode(5);
    // The repeated 5 is dropped and the order of first visits is kept.
    EXPECT_EQ(data.currentChapterTraversedNodes, (std::vector<std::int32_t>{5, 8}));
    EXPECT_TRUE(data.IsStoryNodeTraversed(8));
    EXPECT_FALSE(data.IsStoryNodeTraversed(6));
    data.collectedStoryRewards = {11};
    EXPECT_TRUE(data.IsStoryRewardCollected(11));
    // Node 5 was traversed above, so this also shows that rewards and nodes are looked up in
    // separate lists.
    EXPECT_FALSE(data.IsStoryRewardCollected(5));
}

}  // namespace
