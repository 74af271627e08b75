/*
 * Runs the manager of slowly recharging resources inside a test engine and checks the three ways
 * time reaches it: the stored stamp read at start, direct accounting, and one tick per real
 * second. The device clock and the engine's steps are independent here, so a test that needs both
 * to agree moves each of them itself. Settings carry the state between manager instances, which is
 * why stamps and stored values are written before a manager is spawned. The last tests add
 * loopback servers to follow a time check from the tick to the saved stamp.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/RealtimeResource.h"
#include "core/services/RealtimeResourceManager.h"
#include "core/services/TimeManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"
#include "testsupport/DnsTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/SntpTestServer.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTime.h"
#include "utility/DateTimeExtensions.h"
#include "utility/TimeSpan.h"

namespace {

using core::RealtimeResource;
using core::RealtimeResourceManager;

// Builds the same settings key as the manager, prefix plus resource name, so tests can plant
// stored values and read saved ones.
std::string ValueKey(const std::string& name) {
    return std::string(RealtimeResourceManager::CurrentValueKeyPrefix) + name;
}
std::string ToChargeKey(const std::string& name) {
    return std::string(RealtimeResourceManager::SecondsToChargeKeyPrefix) + name;
}

// An engine whose device clock stands still until a test moves it.
class RealtimeResourceTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the test engine already exists when its
    // clock is replaced.
    RealtimeResourceTest() {
        auto manual = std::make_unique<engine::ManualSystemClock>(
            utility::DateTime(2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc));
        // The pointer is taken before the move, as the unique_ptr is empty afterwards. The engine
        // owns the clock and the fixture only borrows it.
        clock = manual.get();
        engine::SetSystemClock(std::move(manual));
    }

    // Device time in Unix seconds, the unit of the stored stamp.
    std::int64_t Now() const { return utility::DateTimeExtensions::ToUnixSeconds(engine::LocalNow()); }

    // The manager loads settings and credits the time away while it starts, so everything a test
    // wants it to find must be stored before this call. The engine owns the manager; the reference
    // ends with its game object.
    RealtimeResourceManager& Spawn(std::vector<RealtimeResource> resources, bool onlyNetTime = false) {
        return testEngine.Spawn<RealtimeResourceManager>(std::move(resources), onlyNetTime);
    }

    // Declared before the engine and therefore destroyed after it, so it is still there while the
    // engine is torn down.
    testsupport::LogCapture log{true};
    testsupport::TestEngine testEngine;
    engine::ManualSystemClock* clock = nullptr;
};

// "Energy": interval 60, chargeable up to 5, obtainable up to 10.
RealtimeResource Energy(std::int32_t value, std::int32_t toCharge) {
    // The two maxima differ so that tests can tell them apart: charging stops at 5, while a stored
    // value may go up to 10.
    return RealtimeResource("Energy", value, toCharge, 60, 5, 10);
}

struct CreditCase {
    const char* name;
    std::optional<std::string> storedStamp;  // none: no stamp stored; "{away}" below fills it in
    // Subtracted from the current time, so a negative number puts the stamp in the future.
    std::int64_t secondsAway;                // used when storedStamp is "away"
    RealtimeResource resource;
    std::int32_t expectedValue;
    std::int32_t expectedToCharge;
};

// Combines the fixture with a parameter, so each row gets a new engine and a clock at the same
// starting time.
class RealtimeResourceCreditTest : public RealtimeResourceTest,
                                   public testing::WithParamInterface<CreditCase> {};

TEST_P(RealtimeResourceCreditTest, CreditsTheTimeSinceTheStoredStampOnce) {
    const CreditCase& c = GetParam();
    if (c.storedStamp) {
        // The word "away" is replaced here because the stamp depends on the fixture's clock, which
        // does not exist yet when the table is built. Other text is stored as it stands, which
        // allows a malformed stamp.
        const std::string stamp =
            *c.storedStamp == "away" ? std::to_string(Now() - c.secondsAway) : *c.storedStamp;
        engine::Settings::SetString(RealtimeResourceManager::TimestampKey, stamp);
    }
    RealtimeResourceManager& manager = Spawn({c.resource});
    EXPECT_EQ(manager.GetCurrentValue(c.resource.Name()), c.expectedValue);
    EXPECT_EQ(manager.GetChargingTimeSeconds(c.resource.Name()), c.expectedToCharge);
    // With no stamp there is nothing to measure from, so the first start must leave one behind for
    // the next.
    if (!c.storedStamp) {
        EXPECT_EQ(engine::Settings::GetString(RealtimeResourceManager::TimestampKey), std::to_string(Now()));
    }
}

// Time away is capped at 86400 s and then divided by the interval. 130 s at 60 s per unit are 2
// units with 10 left over, and that remainder becomes the countdown. 200000 s count as 86400,
// which is 24 units of 3600. The credited value is bounded by both maxima: Gold stops at 3
// although it could charge to 10, and a value of 8 comes down to 5. A stamp that is unreadable, in
// the future or equal to now leaves value and countdown untouched.
INSTANTIATE_TEST_SUITE_P(
    TimeAway, RealtimeResourceCreditTest,
    testing::Values(CreditCase{"FirstStartStoresAStampAndCreditsNothing", std::nullopt, 0, Energy(1, 30), 1,
                               30},
                    CreditCase{"TwoMinutesTenGiveTwoUnitsAndTenSeconds", "away", 130, Energy(1, 60), 3, 10},
                    CreditCase{"CreditStopsAtTheChargeableMaximum", "away", 1000, Energy(1, 60), 5, 60},
                    CreditCase{"TheObtainableMaximumBoundsTheCredit", "away", 600,
                               RealtimeResource("Gold", 0, 60, 60, 10, 3), 3, 0},
                    CreditCase{"AValueAboveTheChargeableMaximumComesDown", "away", 10, Energy(8, 60), 5, 60},
                    CreditCase{"MoreThanADayCountsAsOneDay", "away", 200000,
                               RealtimeResource("Slow", 0, 3600, 3600, 100, 100), 24, 0},
                    CreditCase{"AStampThatIsNoNumberCreditsNothing", "yesterday", 0, Energy(1, 30), 1, 30},
                    CreditCase{"AClockSetBackCreditsNothing", "away", -500, Energy(1, 30), 1, 30},
                    CreditCase{"AStampOfNowCreditsNothing", "away", 0, Energy(1, 30), 1, 30}),
    [](const testing::TestParamInfo<CreditCase>& param) { return std::string(param.param.name); });

TEST_F(RealtimeResourceTest, AccountForTimeSplitsTheSecondsIntoUnitsAndARest) {
    RealtimeResourceManager& manager = Spawn({Energy(1, 60)});
    // Called directly with no stored stamp, so the start credits nothing and the result comes from
    // these 130 s alone.
    manager.AccountForTime(130);
    EXPECT_EQ(manager.GetCurrentValue("Energy"), 3);
    EXPECT_EQ(manager.GetChargingTimeSeconds("Energy"), 10);
}

TEST_F(RealtimeResourceTest, AccountForTimeCountsAnythingAboveADayAsOneDay) {
    RealtimeResourceManager& manager = Spawn({RealtimeResource("Slow", 0, 3600, 3600, 100, 100),
                                              RealtimeResource("Other", 0, 3600, 3600, 100, 100)});
    // One day and two hours would be 26 units of 3600 s; the cap leaves 24.
    manager.AccountForTime(86400 + 7200);
    EXPECT_EQ(manager.GetCurrentValue("Slow"), 24);
    // Exactly one day is still counted in full, and the cap applies per call, so a second call
    // adds another 24.
    manager.AccountForTime(86400);
    EXPECT_EQ(manager.GetCurrentValue("Slow"), 48);
}

TEST_F(RealtimeResourceTest, StoredValuesAreLoadedWithinTheirBounds) {
    // A stamp of now rules out any credit for time away, which would otherwise change the loaded
    // values.
    engine::Settings::SetString(RealtimeResourceManager::TimestampKey, std::to_string(Now()));
    engine::Settings::SetInt(ValueKey("Energy"), 40);
    engine::Settings::SetInt(ToChargeKey("Energy"), -3);
    RealtimeResourceManager& manager = Spawn({Energy(1, 30)});
    // The stored 40 replaces the 1 passed in and is cut to the obtainable maximum of 10. It may
    // stay above the chargeable 5, since loading alone does not bring it down.
    EXPECT_EQ(manager.GetCurrentValue("Energy"), 10);
    EXPECT_EQ(manager.GetChargingTimeSeconds("Energy"), 0);
}

TEST_F(RealtimeResourceTest, EachRealSecondCountsDownAndSixtyTicksGiveOneUnit) {
    RealtimeResourceManager& manager = Spawn({RealtimeResource("Energy", 2, 60, 60, 5, 10)});
    // Stops one tick short of the interval to show that the unit is not given early.
    for (int second = 0; second < 59; ++second) testEngine.Step(1.0f);
    EXPECT_EQ(manager.GetCurrentValue("Energy"), 2);
    EXPECT_EQ(manager.GetChargingTimeSeconds("Energy"), 1);
    testEngine.Step(1.0f);
    EXPECT_EQ(manager.GetCurrentValue("Energy"), 3);
    // The countdown starts again from the whole interval in the same tick that gives the unit.
    EXPECT_EQ(manager.GetChargingTimeSeconds("Energy"), 60);
}

TEST_F(RealtimeResourceTest, TheTickCountsRealTimeNotScaledGameTime) {
    RealtimeResourceManager& manager = Spawn({Energy(2, 60)});
    // A time scale of 0 stops scaled time altogether, so a tick that waited on it would leave the
    // countdown at 60.
    engine::Time::SetTimeScale(0);
    for (int second = 0; second < 10; ++second) testEngine.Step(1.0f);
    EXPECT_EQ(manager.GetChargingTimeSeconds("Energy"), 50);
}

TEST_F(RealtimeResourceTest, AFullResourceDoesNotCountDown) {
    // Full means the chargeable maximum of 5, not the obtainable 10, so the countdown keeps its 60
    // while the value stays there.
    RealtimeResourceManager& manager = Spawn({Energy(5, 60)});
    for (int second = 0; second < 5; ++second) testEngine.Step(1.0f);
    EXPECT_EQ(manager.GetCurrentValue("Energy"), 5);
    EXPECT_EQ(manager.GetChargingTimeSeconds("Energy"), 60);
}

TEST_F(RealtimeResourceTest, LookupsOfAMissingResourceGiveMinusOneAndNoText) {
    RealtimeResourceManager& manager = Spawn({Energy(1, 30)});
    // Differs from the stored name only in its first letter: names are matched by exact case.
    EXPECT_EQ(manager.GetResource("energy"), nullptr);
    EXPECT_EQ(manager.GetCurrentValue("energy"), -1);
    EXPECT_EQ(manager.GetChargingTimeSeconds("energy"), -1);
    EXPECT_EQ(manager.GetChargingTimeText("energy"), "");
}

struct ChargingTextCase {
    const char* name;
    RealtimeResource resource;
    const char* expected;
};

// Each row spawns one resource without a stored stamp, so the text shows the countdown exactly as
// the row gives it.
class RealtimeResourceChargingTextTest : public RealtimeResourceTest,
                                         public testing::WithParamInterface<ChargingTextCase> {};

TEST_P(RealtimeResourceChargingTextTest, ShowsMinutesAndSeconds) {
    const ChargingTextCase& c = GetParam();
    RealtimeResourceManager& manager = Spawn({c.resource});
    EXPECT_EQ(manager.GetChargingTimeText(c.resource.Name()), c.expected);
}

// Seconds are padded to two digits, so 125 s read 2:05. Hours are dropped: 3700 s are 1 h, 1 min
// and 40 s and show as 1:40. A full resource gives an empty text even with 60 s on its countdown,
// while 0 s on one that is not full still gives 0:00.
INSTANTIATE_TEST_SUITE_P(
    Texts, RealtimeResourceChargingTextTest,
    testing::Values(ChargingTextCase{"FullIsEmpty", Energy(5, 60), ""},
                    ChargingTextCase{"TwoMinutesFive", RealtimeResource("Slow", 0, 125, 600, 5, 5), "2:05"},
                    ChargingTextCase{"WholeHoursAreNotShown", RealtimeResource("Slow", 0, 3700, 7200, 5, 5),
                                     "1:40"},
                    ChargingTextCase{"NothingLeft", RealtimeResource("Slow", 0, 0, 600, 5, 5), "0:00"}),
    [](const testing::TestParamInfo<ChargingTextCase>& param) { return std::string(param.param.name); });

TEST_F(RealtimeResourceTest, DestructionStoresTheStampWithTheValuesSoTheTimeAwayIsCreditedOnce) {
    RealtimeResourceManager& first = Spawn({Energy(1, 60)});
    // Moving the clock does not make the manager count, so the same 90 s are passed to it in the
    // next step.
    clock->Advance(utility::TimeSpan::FromSeconds(90));
    first.AccountForTime(90);  // the game ran for those 90 s: 2 units and 30 s to go
    // Destroying the object makes the manager write its stamp and values; the reference first must
    // not be used after this line.
    testEngine.DestroyImmediate(&first.gameObject());
    EXPECT_EQ(engine::Settings::GetString(RealtimeResourceManager::TimestampKey), std::to_string(Now()));
    EXPECT_EQ(engine::Settings::GetInt(ValueKey("Energy")), 2);
    EXPECT_EQ(engine::Settings::GetInt(ToChargeKey("Energy")), 30);

    // The arguments repeat the initial state, but the stored 2 and 30 win. The clock has not moved
    // since the save, so nothing is credited; an old stamp would give the same 90 s again and
    // raise the value to 3.
    RealtimeResourceManager& second = Spawn({Energy(1, 60)});
    EXPECT_EQ(second.GetCurrentValue("Energy"), 2);
    EXPECT_EQ(second.GetChargingTimeSeconds("Energy"), 30);
}

TEST_F(RealtimeResourceTest, EverySceneLoadStoresTheStampAndTheValues) {
    engine::SceneRegistry::Register("RealtimeResourceTestScene", 90, [](engine::Scene&) {});
    RealtimeResourceManager& manager = Spawn({Energy(1, 60)});
    // Keeps the manager alive across the load, so what is saved comes from the scene change and
    // not from its destruction.
    testEngine.DontDestroyOnLoad(manager.gameObject());
    for (int second = 0; second < 5; ++second) testEngine.Step(1.0f);
    // Brings the device clock level with the five steps above, so the new stamp differs from the
    // one written at the start.
    clock->Advance(utility::TimeSpan::FromSeconds(5));
    testEngine.LoadScene("RealtimeResourceTestScene");
    // Lets the engine process the load, but is too short for another one-second tick, so the
    // countdown saved is 60 - 5 = 55.
    testEngine.Step(0.1f);
    EXPECT_EQ(engine::Settings::GetString(RealtimeResourceManager::TimestampKey), std::to_string(Now()));
    EXPECT_EQ(manager.LastValidTimestamp(), Now());
    EXPECT_EQ(engine::Settings::GetInt(ToChargeKey("Energy")), 55);
    EXPECT_EQ(engine::Settings::GetInt(ValueKey("Energy")), 1);
}

TEST_F(RealtimeResourceTest, ANonPositiveIntervalIsLoggedAndLeftOutOfTheCredit) {
    // 100 s are one whole interval for Energy, so it must rise from 1 to 2 even though the
    // resource before it in the list cannot be credited.
    engine::Settings::SetString(RealtimeResourceManager::TimestampKey, std::to_string(Now() - 100));
    // Seconds cannot be divided into intervals of 0, so this resource is reported and skipped and
    // keeps its value of 1.
    RealtimeResourceManager& manager = Spawn({RealtimeResource("Broken", 1, 0, 0, 5, 5), Energy(1, 60)});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Broken"));
    EXPECT_EQ(manager.GetCurrentValue("Broken"), 1);
    EXPECT_EQ(manager.GetCurrentValue("Energy"), 2);
}

// The time server check on loopback: a test name server and time server on 127.0.0.1.
class RealtimeResourceNetworkTest : public RealtimeResourceTest {
protected:
    // The servers are members and so already have their port and address here, and the settings
    // are in place before a test spawns the manager.
    RealtimeResourceNetworkTest() {
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, server.Port());
        engine::Settings::SetString(core::TimeManager::NameServersKey, names.Address());
    }

    // Declared in the derived fixture, so both servers are destroyed before the engine in the base
    // class.
    testsupport::SntpTestServer server;
    testsupport::DnsTestServer names;
};

TEST_F(RealtimeResourceNetworkTest, TheServerIsAskedEverySavingIntervalOfTicks) {
    RealtimeResourceManager& manager = Spawn({Energy(1, 60)});
    manager.savingInterval = 3;  // read when the tick routine starts: the first check still comes at 15
    for (int second = 0; second < 14; ++second) testEngine.Step(1.0f);
    // The tick routine took its first interval of 15 before the field was changed, so 14 ticks
    // bring no check yet.
    EXPECT_EQ(manager.NetworkChecks(), 0);
    testEngine.Step(1.0f);
    EXPECT_EQ(manager.NetworkChecks(), 1);
    // The request travels over a real socket, so the test waits for it to arrive before reading
    // its bytes.
    ASSERT_TRUE(server.WaitForRequests(1));
    const testsupport::SntpTestServer::Bytes request = server.RequestBytes(0);
    // An SNTP message is 48 bytes without optional fields. The assertion stops the test before a
    // shorter request is indexed.
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
    // The new interval of 3 applies from the first check on, which puts the second one at tick 18.
    for (int second = 0; second < 3; ++second) testEngine.Step(1.0f);
    EXPECT_EQ(manager.NetworkChecks(), 2);
}

TEST_F(RealtimeResourceNetworkTest, WithOnlyNetworkTimeAnAnswerStoresEverythingOnTheNextTick) {
    RealtimeResourceManager& manager = Spawn({Energy(1, 60)}, true);
    // Read right after the start, to be compared below with the stamp saved after the answer.
    const std::string firstStamp = engine::Settings::GetString(RealtimeResourceManager::TimestampKey);
    for (int second = 0; second < 15; ++second) testEngine.Step(1.0f);
    ASSERT_TRUE(server.WaitForRequests(1));
    // The clock moves before the answer is sent, so a save caused by the answer carries the later
    // time.
    clock->Advance(utility::TimeSpan::FromSeconds(15));
    server.Answer(0, testsupport::SntpTestServer::MakeAnswer(4'007'264'400u, 0));
    const std::string expected = std::to_string(Now());
    // The answer arrives in its own time, so the engine is stepped until the stamp appears rather
    // than for a fixed number of frames. The clock stands still meanwhile, which keeps the
    // expected text valid.
    ASSERT_TRUE(testsupport::PumpUntil(testEngine, [&] {
        return engine::Settings::GetString(RealtimeResourceManager::TimestampKey) == expected;
    }));
    // Shows that the wait above proved something: with equal stamps its condition would have been
    // true from the beginning.
    EXPECT_NE(firstStamp, expected);
    EXPECT_EQ(manager.LastValidTimestamp(), Now());
}

}  // namespace
