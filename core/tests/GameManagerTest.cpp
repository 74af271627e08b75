/*
 * Tests the game hub as keeper of the player's record, as runner of a once-a-second chronometer,
 * and as the object other components look up. Each test gets a new engine, a hand-set clock and a
 * hub template with a time manager below it. Time requests go to a closed local port and fail, so
 * the device clock supplies the time. Those failures arrive in real time while the chronometer
 * follows stepped game time, so a test has to wait for the first and step the second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/GameManager.h"
#include "core/services/TimeManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTimeExtensions.h"

using core::GameManager;

namespace {

class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TemplateRegistry::Register("GameManager", [](engine::GameObject& root) {
            root.AddComponent<GameManager>();
            root.AddChild("TimeManager").AddComponent<core::TimeManager>();
        });
        engine::SetSystemClock(
            std::make_unique<engine::ManualSystemClock>(utility::DateTime(2026, 12, 26, 9, 0, 0)));
        // With nobody listening on this loopback port, the fallback to the device clock is
        // exercised without an outside network.
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
        // Stores a copy of each record, so later ticks on the hub's live record do not change what
        // a test reads from saved.
        GameManager::SetRecordSaver([this](const core::PersistentData& record) { saved.push_back(record); });
    }
    void TearDown() override {
        // The saver captured this fixture, and saved is destroyed before engine because it is
        // declared after it. Clearing the saver here keeps a late save from writing into a dead
        // vector.
        GameManager::SetRecordSaver(nullptr);
        engine::TemplateRegistry::Remove("GameManager");
    }
    // Steps whole seconds of game time, then lets the time answers of those seconds arrive.
    void RunSeconds(int seconds) { engine.RunFor(seconds, 0.25f); }
    // Lets a time request that went out reach its (failed) answer in real time, then hands the
    // answer over on the main thread, which takes one every 0.25 s of game time.
    void SettleAnswers() {
        core::TimeManager* time = GameManager::Instance()->TimeManager();
        // Waits at most 600 times 5 ms, about 3 s, and leaves as soon as an answer is pending. On
        // a timeout it simply goes on, and the caller's check on saved fails instead.
        for (int i = 0; i < 600 && time->PendingAnswerCount() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        engine.Step(0.25f);
    }

    testsupport::TestEngine engine;
    std::vector<core::PersistentData> saved;
};

// The address must stay the same between reads, because the tests below keep the reference while
// the chronometer changes the record.
TEST_F(Hub, TheRecordIsMadeOnFirstReadAndKept) {
    GameManager* hub = GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject().name(), "GameManager");
    EXPECT_FALSE(hub->HasPersistentData());
    core::PersistentData& record = hub->PersistentData();
    EXPECT_EQ(record.gems, 50);
    EXPECT_EQ(record.currentEnergy, 10);
    EXPECT_EQ(&hub->PersistentData(), &record);
    EXPECT_EQ(GameManager::Instance(), hub);
    EXPECT_EQ(hub->gameMode, core::PlayMode::Survival);
    EXPECT_EQ(hub->mainMenuInitialScreen, core::GameScreen::Splash);
}

TEST_F(Hub, TheHubSurvivesSceneLoads) {
    engine::SceneRegistry::Register("Next", 5, [](engine::Scene&) {});
    GameManager* hub = GameManager::Instance();
    engine.LoadScene("Next");
    engine.Step(0.1f);
    EXPECT_EQ(GameManager::Instance(), hub);
}

// With 9 units and one second left, the first tick gives the tenth unit and resets the countdown
// to 600. At 10 units the countdown stands still: five more ticks leave 600, not 595.
TEST_F(Hub, TheChronometerTicksEnergyOncePerSecond) {
    GameManager* hub = GameManager::Instance();
    core::PersistentData& record = hub->PersistentData();
    record.currentEnergy = 9;
    record.secondsToRechargeEnergy = 1;
    hub->StartTimeTracking();
    RunSeconds(1);
    EXPECT_EQ(record.currentEnergy, 10);
    EXPECT_EQ(record.secondsToRechargeEnergy, 600);
    RunSeconds(5);
    EXPECT_EQ(record.currentEnergy, 10);
    EXPECT_EQ(record.secondsToRechargeEnergy, 600);
}

// After 599 ticks one second is left, so the first unit comes on tick 600. Nine more rounds, 5400
// ticks, reach 10, and a further 600 must not make 11.
TEST_F(Hub, EnergyRisesFromZeroToTenOneUnitPer600Seconds) {
    GameManager* hub = GameManager::Instance();
    core::PersistentData& record = hub->PersistentData();
    record.currentEnergy = 0;
    record.secondsToRechargeEnergy = 600;
    hub->StartTimeTracking();
    RunSeconds(599);
    EXPECT_EQ(record.currentEnergy, 0);
    RunSeconds(1);
    EXPECT_EQ(record.currentEnergy, 1);
    RunSeconds(600 * 9);
    EXPECT_EQ(record.currentEnergy, 10);
    RunSeconds(600);
    EXPECT_EQ(record.currentEnergy, 10);
}

TEST_F(Hub, TheTimedSaveStoresTheTimeEvery30Ticks) {
    GameManager* hub = GameManager::Instance();
    hub->StartTimeTracking();
    hub->StartTimeTracking();  // a second call starts no second chronometer
    RunSeconds(29);
    // A request sent too early would need real time to fail, so this pause lets its answer show up
    // before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(hub->TimeManager()->PendingAnswerCount(), 0) << "nothing is asked for in the first 29 ticks";
    // Game time is now 29.25 s. The next second passes tick 30, the hand-over ends at 30.5 s, and
    // 29 more seconds end at 59.5 s, just short of tick 60.
    engine.Step(0.25f);
    EXPECT_TRUE(saved.empty());
    RunSeconds(1);
    SettleAnswers();
    ASSERT_EQ(saved.size(), 1u);
    const std::int64_t expected =
        utility::DateTimeExtensions::ToUnixMillisecs(utility::DateTime(2026, 12, 26, 9, 0, 0));
    // Both stamps are Unix milliseconds, so the tolerance is one second.
    EXPECT_NEAR(static_cast<double>(saved[0].timestampLast), static_cast<double>(expected), 1000.0)
        << "the device clock stands in when the server does not answer";
    RunSeconds(29);  // the hand-over above took a quarter second: this is tick 59
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(hub->TimeManager()->PendingAnswerCount(), 0);
    EXPECT_EQ(saved.size(), 1u);
    RunSeconds(1);
    SettleAnswers();
    EXPECT_EQ(saved.size(), 2u);
}

// The object is gone when DestroyImmediate returns, so a remembered pointer would be dangling;
// null shows the accessor notices. The replacement sits on a child with another name, so the
// search goes by component and not by object name.
TEST_F(Hub, AnAccessorSearchesAgainAfterItsComponentWasDestroyed) {
    GameManager* hub = GameManager::Instance();
    core::TimeManager* first = hub->TimeManager();
    ASSERT_NE(first, nullptr);
    engine.DestroyImmediate(&first->gameObject());
    EXPECT_EQ(hub->TimeManager(), nullptr);
    hub->gameObject().AddChild("Replacement").AddComponent<core::TimeManager>();
    EXPECT_NE(hub->TimeManager(), nullptr);
}

// A probe for what a hub's child component sees.
class ChildManager : public engine::Component {};

// The lookup starts at the component's own object and climbs: Managers finds the hub on its
// parent, a hub finds itself, and Loose has none above it and gets the game's instance. That
// instance is fetched first, so it is settled before a second hub exists.
TEST_F(Hub, AChildFindsTheHubAboveItElseTheGameHub) {
    GameManager* gameHub = GameManager::Instance();
    engine::GameObject& other = engine.CreateGameObject("OtherHub");
    GameManager& otherHub = other.AddComponent<GameManager>();
    ChildManager& below = other.AddChild("Managers").AddComponent<ChildManager>();
    ChildManager& elsewhere = engine.CreateGameObject("Loose").AddComponent<ChildManager>();

    EXPECT_EQ(GameManager::Of(below), &otherHub);
    EXPECT_EQ(GameManager::Of(otherHub), &otherHub);
    EXPECT_EQ(GameManager::Of(elsewhere), gameHub);
}

}  // namespace
