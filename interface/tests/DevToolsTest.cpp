/*
 * Checks the developer overlays by running each in a small test engine: a test logs a message,
 * steps a frame or releases a key, then reads the label's text or a field of the component. A
 * component with references to fill in is put together on an inactive object and activated last.
 * Frames pass only when a test calls Step, so the number of steps before a check is part of what
 * is being tested. The hub tests also register a game manager template, since their tools read
 * shared state through it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/services/RealtimeResource.h"
#include "core/services/RealtimeResourceManager.h"
#include "core/services/TimeManager.h"
#include "interface/devtools/FPSManager.h"
#include "interface/devtools/FPSTarget.h"
#include "interface/devtools/GymChecker.h"
#include "interface/devtools/LogManager.h"
#include "interface/devtools/RealtimeResourceManagerTester.h"
#include "interface/devtools/TimeTester.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Text;

// An overlay object with its label below it, as the templates make them.
template <class T>
T& MakeOverlay(testsupport::TestEngine& engine, Text*& labelOut) {
    GameObject& root = engine.CreateGameObject("Overlay");
    // Inactive while the parts are added, so that the overlay starts up only once its label
    // exists. Activating before the label is there would let the overlay start without anything to
    // write to.
    root.SetActive(false);
    labelOut = &root.AddChild("Label").AddComponent<Text>();
    T& overlay = root.AddComponent<T>();
    root.SetActive(true);
    return overlay;
}

class LogOverlay : public testing::Test {
protected:
    testsupport::LogCapture capture{true};
    testsupport::TestEngine engine;
    // Must stay declared before the overlay reference below: members are initialised in order, and
    // MakeOverlay writes this pointer. Declared after it, the nullptr here would overwrite the
    // label just stored.
    Text* label = nullptr;
    interface::LogManager& logManager = MakeOverlay<interface::LogManager>(engine, label);
};

TEST_F(LogOverlay, ShowsEachMessageWithItsSeverityFollowedByABlankLine) {
    engine::Log::Info("Loading Rex...");
    engine::Log::Warning("Could not get NTP time. timed out");
    engine::Log::Error("[Preloader] No services");
    engine::Log::Exception("bad cast");
    engine::Log::Assert("never");
    EXPECT_EQ(label->text(),
              "Log: Loading Rex...\n\nWarning: Could not get NTP time. timed out\n\nError: [Preloader] No "
              "services\n\n"
              "Exception: bad cast\n\nAssert: never\n\n");
}

TEST_F(LogOverlay, TheNinthMessageDropsTheFirstAndAtMostEightStay) {
    for (int i = 1; i <= 8; ++i) engine::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(logManager.logTexts.size(), 8u);
    EXPECT_EQ(logManager.logTexts.front(), "Log: line 1\n\n");
    engine::Log::Warning("line 9");
    ASSERT_EQ(logManager.logTexts.size(), 8u);
    EXPECT_EQ(logManager.logTexts.front(), "Log: line 2\n\n");
    EXPECT_EQ(logManager.logTexts.back(), "Warning: line 9\n\n");
    EXPECT_EQ(label->text().find("line 1\n"), std::string::npos);
    // A reverse search limited to position 0 is a test for how the text begins, so the label has
    // to start with the oldest message still kept.
    EXPECT_EQ(label->text().rfind("Log: line 2\n\n", 0), 0u);
    for (int i = 10; i <= 30; ++i) engine::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(logManager.logTexts.size(), 8u);
    EXPECT_EQ(logManager.logTexts.front(), "Log: line 23\n\n");
}

TEST_F(LogOverlay, StopsListeningWhenDestroyed) {
    // This destroys the object that logManager refers to, so the rest of the test may look only at
    // the capture.
    engine.DestroyImmediate(&logManager.gameObject());
    engine::Log::Info("after");  // would reach a destroyed overlay
    EXPECT_TRUE(capture.Contains("after"));
}

class FrameCounter : public testing::Test {
protected:
    testsupport::LogCapture capture{true};
    testsupport::TestEngine engine;
    Text* label = nullptr;
    interface::FPSManager& counter = MakeOverlay<interface::FPSManager>(engine, label);
};

TEST_F(FrameCounter, SixtyFramesOfASixtiethAtTimeScaleOneShowSixty) {
    // The first frame sets a rate by itself, as the next test shows, so sixty more follow it to
    // check that the figure holds over a full second.
    for (int frame = 0; frame < 61; ++frame) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "FPS: 60.00");
    EXPECT_NEAR(interface::FPSManager::CurrentFPS(), 60.0f, 1e-3f);
}

TEST_F(FrameCounter, TheFirstFrameAlreadySetsARate) {
    engine.Step(1.0f / 20.0f);
    EXPECT_EQ(label->text(), "FPS: 20.00");
}

// The figure follows the time scale, so a stopped game shows 0.00 even though its frames still
// take a sixtieth of a second. That differs from a frame of no length, which leaves the label
// empty.
TEST_F(FrameCounter, AtTimeScaleZeroTheRateIsZero) {
    engine::Time::SetTimeScale(0);
    for (int frame = 0; frame < 61; ++frame) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "FPS: 0.00");
}

// A rate is frames divided by time, so a step of 0 has no rate to give: the label stays empty and
// the stored figure stays 0. The first frame with a length then gives 1 / (1/30) = 30.
TEST_F(FrameCounter, AFrameThatTookNoTimeGivesNoFigure) {
    engine.Step(0);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(counter.currentFps, 0.0f);
    engine.Step(1.0f / 30.0f);
    EXPECT_EQ(label->text(), "FPS: 30.00");
    // Ten frames without length must not raise the average: after forty more real frames the label
    // still reads 30.00, not a figure that counts the ten as frames gained.
    for (int frame = 0; frame < 10; ++frame) engine.Step(0);
    for (int frame = 0; frame < 40; ++frame) engine.Step(1.0f / 30.0f);
    EXPECT_EQ(label->text(), "FPS: 30.00");
}

// Builds its overlay by hand, because hideInBuild has to be set before activation and MakeOverlay
// returns an object that is already active.
TEST_F(FrameCounter, HiddenInBuildItNeitherCountsNorShows) {
    testsupport::TestEngine other;
    GameObject& root = other.CreateGameObject("Overlay");
    root.SetActive(false);
    Text& hiddenLabel = root.AddChild("Label").AddComponent<Text>();
    auto& hidden = root.AddComponent<interface::FPSManager>();
    hidden.hideInBuild = true;
    root.SetActive(true);
    other.Step(1.0f / 60.0f);
    EXPECT_FALSE(hiddenLabel.gameObject().activeSelf());
    EXPECT_EQ(hidden.fpsFrameCount, 0);
}

// Starting with vertical sync at 1 proves that the 0 comes from the component. The later change to
// 60 is back at 30 after one step, so the target is set again while frames run and not just at the
// start.
TEST(FPSTarget, HoldsTheTargetFrameRateWithVerticalSyncOff) {
    testsupport::TestEngine engine;
    engine::Application::SetVSyncCount(1);
    engine.Spawn<interface::FPSTarget>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
    engine::Application::SetTargetFrameRate(60);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

class HubTools : public testing::Test {
protected:
    // The members exist before this body runs, so the template is registered with the engine
    // already up, and before a test body asks for the game manager's instance.
    HubTools() {
        engine::TemplateRegistry::Register("GameManager",
                                           [](GameObject& root) { root.AddComponent<core::GameManager>(); });
    }
    ~HubTools() override { engine::TemplateRegistry::Remove("GameManager"); }

    testsupport::LogCapture capture{true};
    testsupport::TestEngine engine;
};

// The label holds the stored number as it is, without turning it into a date or a countdown. The
// second step shows that it is read again each frame, so a reset to 0 appears as "0".
TEST_F(HubTools, GymCheckerShowsTheTrainingsRawEnd) {
    core::GameManager::Instance()->PersistentData().timestampToCompleteTraining = 1'798'300'800'000;
    GameObject& object = engine.CreateGameObject("Gym");
    Text& label = object.AddComponent<Text>();
    object.AddComponent<interface::GymChecker>();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(label.text(), "1798300800000");
    core::GameManager::Instance()->PersistentData().timestampToCompleteTraining = 0;
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(label.text(), "0");
}

TEST_F(HubTools, TimeTesterShowsTheDeviceClockAtOnceAndTheAnswerWhenItComes) {
    // A clock set by hand gives the test a known date, and an unreachable network makes the time
    // manager answer from that clock. Both are set before the time manager is spawned.
    engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
        utility::DateTime(2026, 12, 26, 9, 30, 0, utility::DateTimeKind::Utc)));
    engine.application().internetReachability = engine::NetworkReachability::NotReachable;
    auto& timeManager = engine.Spawn<core::TimeManager>();
    GameObject& object = engine.CreateGameObject("TimeTester");
    object.SetActive(false);
    auto& tester = object.AddComponent<interface::TimeTester>();
    tester.timeManager = &timeManager;
    tester.netTimeText = &object.AddChild("Net").AddComponent<Text>();
    tester.localTimeText = &object.AddChild("Local").AddComponent<Text>();
    object.SetActive(true);

    // The request fills in the device time before it returns, while the network time stays empty
    // until the time manager answers during later steps.
    tester.MakeRequest();
    EXPECT_FALSE(tester.localTime.empty());
    EXPECT_TRUE(tester.netTime.empty());
    engine.Step(0.25f);
    engine.Step(0.25f);
    EXPECT_EQ(tester.netTime, tester.localTime);  // offline, the device clock answers
    engine.Step(0.25f);                           // the labels show what the frame before left
    EXPECT_EQ(tester.netTimeText->text(), tester.netTime);
    EXPECT_EQ(tester.localTimeText->text(), tester.localTime);
    // Only the year is compared, because the rest depends on how the text is formatted. A date of
    // 26 December is far enough from New Year that no time zone shift changes the year.
    EXPECT_NE(tester.localTime.find("2026"), std::string::npos) << tester.localTime;
}

// The tester keeps its link to a time manager that is gone. A request then does nothing at all, so
// even the device time stays empty, and destroying the tester afterwards must work too.
TEST_F(HubTools, TimeTesterOutlivingItsTimeManagerIsHarmless) {
    auto& timeManager = engine.Spawn<core::TimeManager>();
    GameObject& object = engine.CreateGameObject("TimeTester");
    object.SetActive(false);
    auto& tester = object.AddComponent<interface::TimeTester>();
    tester.timeManager = &timeManager;
    object.SetActive(true);
    engine.DestroyImmediate(&timeManager.gameObject());
    tester.MakeRequest();
    EXPECT_TRUE(tester.localTime.empty());
    engine.DestroyImmediate(&object);  // must not reach the destroyed time manager
}

class ResourceTester : public testing::Test {
protected:
    ResourceTester() {
        // The first number is the value shown and 125 seconds are shown as 2:05, which is how the
        // expected lines below come about. SlowEnergy stops at 5, so two presses from 3 reach its
        // bound.
        manager = &engine.Spawn<core::RealtimeResourceManager>(
            std::vector<core::RealtimeResource>{core::RealtimeResource("SlowEnergy", 3, 125, 600, 5, 5),
                                                core::RealtimeResource("FastEnergy", 0, 10, 10, 20, 30)});
        GameObject& object = engine.CreateGameObject("Tester");
        object.SetActive(false);
        tester = &object.AddComponent<interface::RealtimeResourceManagerTester>();
        tester->realtimeResourceManager = manager;
        label = &object.AddComponent<Text>();
        tester->text = label;
        object.SetActive(true);
    }
    // Releases the key first and then steps once, because the tester reads released keys during a
    // frame. On return the change is already in the manager, though not yet in the label.
    void Press(engine::KeyCode key) {
        engine::Input::ReleaseKey(key);
        engine.Step(1.0f / 60.0f);
    }

    testsupport::LogCapture capture{true};
    testsupport::TestEngine engine;
    core::RealtimeResourceManager* manager = nullptr;
    interface::RealtimeResourceManagerTester* tester = nullptr;
    Text* label = nullptr;
};

TEST_F(ResourceTester, ShowsOneLinePerResource) {
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(label->text(), "SlowEnergy: 3 - 2:05\nFastEnergy: 0 - 0:10\n");
}

// SlowEnergy goes 3, 4, 5, stays at 5, then drops to 4; FastEnergy stays at 0 and then rises to 1.
// The seven frames take about 0.12 seconds in all, so both countdowns still read as at the start.
TEST_F(ResourceTester, KeysChangeTheirResourceWithinItsBounds) {
    Press(engine::KeyCode::W);
    Press(engine::KeyCode::W);
    EXPECT_EQ(manager->GetCurrentValue("SlowEnergy"), 5);
    Press(engine::KeyCode::W);  // at the obtainable maximum
    EXPECT_EQ(manager->GetCurrentValue("SlowEnergy"), 5);
    Press(engine::KeyCode::Q);
    EXPECT_EQ(manager->GetCurrentValue("SlowEnergy"), 4);
    Press(engine::KeyCode::A);  // at 0
    EXPECT_EQ(manager->GetCurrentValue("FastEnergy"), 0);
    Press(engine::KeyCode::S);
    EXPECT_EQ(manager->GetCurrentValue("FastEnergy"), 1);
    engine.Step(1.0f / 60.0f);  // the lines are drawn before the keys are read
    EXPECT_EQ(label->text(), "SlowEnergy: 4 - 2:05\nFastEnergy: 1 - 0:10\n");
}

// The two extra steps would each add another unit if the release were still seen after its own
// frame, giving 3 instead of 1.
TEST_F(ResourceTester, AReleasedKeyCountsInOneFrameOnly) {
    Press(engine::KeyCode::S);
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(manager->GetCurrentValue("FastEnergy"), 1);
}

}  // namespace
