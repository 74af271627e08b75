#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/framework/FrameworkRoot.h"
#include "core/GameManager.h"
#include "core/services/TimeManager.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/SaveReader.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Json.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTimeExtensions.h"

namespace {

// Moves the device clock along with game time, as a real device's clock would.
class ClockDriver : public engine::Component {
public:
    explicit ClockDriver(engine::ManualSystemClock& driven) : clock(driven) {}

protected:
    void Update() override { clock.Advance(utility::TimeSpan::FromSeconds(engine::Time::deltaTime())); }

private:
    engine::ManualSystemClock& clock;
};

// The persistent hub, the framework root and the local file on a fresh data directory: an hour
// of play recharges the energy and the timed saves leave a newer record on disk.
TEST(HubScenario, AnHourOfPlayIsSavedToTheLocalFile) {
    // The time answers come back over a real socket: the engine gives work in flight a moment of
    // real time between frames, as the game's headless runner does.
    engine::EngineOptions options;
    options.paceAsyncWork = true;
    options.asyncWaitPerFrame = 0.05;
    testsupport::TestEngine engine(options);
    content::RegisterAll();
    const utility::DateTime start(2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc);
    auto manual = std::make_unique<engine::ManualSystemClock>(start);
    engine::ManualSystemClock& clock = *manual;
    engine::SetSystemClock(std::move(manual));
    engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
    engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());

    // Only the framework root: the start-up sequence of the first scene is tested on its own.
    engine::SceneRegistry::Register("HubScenario", 90, [](engine::Scene&) { content::BuildFrameworkRoot(); });
    engine.LoadScene("HubScenario");
    engine.Step(0.1f);
    VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
    ASSERT_NE(storage, nullptr);
    storage->Initialize();
    for (int i = 0; i < 20 && !storage->IsInitialized(); ++i) engine.Step(0.1f);
    ASSERT_TRUE(storage->IsInitialized());
    storage->SetCurrentAdapter<VorquelEntity::StandaloneEncryptedStorageAdapter>();

    core::GameManager* hub = core::GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    hub->gameObject().AddComponent<ClockDriver>(clock);
    core::PersistentData& record = hub->PersistentData();
    record.currentEnergy = 0;
    record.secondsToRechargeEnergy = 600;
    const std::int64_t stampAtStart = record.timestampLast;
    hub->StartTimeTracking();

    engine.RunFor(3000.0, 0.1f);
    engine.RunFor(1.0, 0.25f);  // the last answer's hand-over

    const auto stored = VorquelEntity::SaveReader::Read(engine.DataDirectory());
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    const auto json = engine::ParseJson(*stored);
    ASSERT_TRUE(json.Ok()) << json.Error();
    // 3000 s at one unit per 600 s, counted down from 600: five units, the sixth 600 s away at most.
    EXPECT_EQ((*json)["currentEnergy"].get<int>(), 5);
    EXPECT_GE((*json)["secondsToRechargeEnergy"].get<int>(), 1);
    EXPECT_LE((*json)["secondsToRechargeEnergy"].get<int>(), 600);
    const std::int64_t stored_stamp = (*json)["timestampLast"].get<std::int64_t>();
    EXPECT_GT(stored_stamp, stampAtStart);
    EXPECT_GE(stored_stamp, utility::DateTimeExtensions::ToUnixMillisecs(start) + 2900 * 1000);
    engine.Shutdown();
}

}  // namespace
