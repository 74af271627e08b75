/*
 * Checks the developer tools against the game's registered content: the frame counter, the log
 * overlay, the cheat panel and the resource tester. The fixture registers the content and fixes
 * the clock before a test loads a scene or instantiates a template. The tests then step the engine
 * at 30 frames a second where a tool needs frames, and read the result from the tool's own text,
 * canvas group or the persistent record. Shutting the engine down is left to the fixture's
 * destructor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/Scenes.h"
#include "content/dev/DevTemplates.h"
#include "content/tests/ScenarioSupport.h"
#include "core/GameManager.h"
#include "core/services/TimeManager.h"
#include "interface/devtools/CheatController.h"
#include "interface/devtools/FPSManager.h"
#include "interface/devtools/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace {

// The game's own content on the manual clock, with the time server out of reach.
class DevToolsContent : public testing::Test {
protected:
    // The engine and log members are built before this body runs, so the registration and the
    // settings below act on a live test engine.
    DevToolsContent() {
        content::RegisterAll();
        engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
            utility::DateTime(2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc)));
        // Loopback and a closed port make a time request fail on this machine, so no test depends
        // on a network.
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
    }
    // Shutdown runs in the destructor's body, while both members still exist, so the log capture
    // is still in place during it.
    ~DevToolsContent() override { engine.Shutdown(); }

    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
};

// The second lookup is compared with the first pointer, so a counter destroyed and made again by
// the scene load would fail as surely as a lost one.
TEST_F(DevToolsContent, StartUpMakesTheFrameCounterAndItOutlivesSceneLoads) {
    engine.LoadScene(0);
    engine.Step(1.0f / 30.0f);
    interface::FPSManager* counter = engine.FindObjectOfType<interface::FPSManager>();
    ASSERT_NE(counter, nullptr);
    scenario::EnsureScene("DevToolsEmptyScene");
    engine.LoadScene("DevToolsEmptyScene");
    // Forty frames of 1/30 s give about 1.33 s of game time, and a steady 1/30 s step reads as
    // 30.00.
    for (int frame = 0; frame < 40; ++frame) engine.Step(1.0f / 30.0f);
    ASSERT_EQ(engine.FindObjectOfType<interface::FPSManager>(), counter);
    ASSERT_TRUE(counter->fpsText);
    EXPECT_EQ(counter->fpsText->text(), "FPS: 30.00");
}

TEST_F(DevToolsContent, TheLogOverlayTemplateShowsTheLog) {
    // The overlay is obtained before the warning is logged. The exact comparison below also
    // requires that no other message has reached its text.
    interface::LogManager* overlay = interface::LogManager::Instance();
    ASSERT_NE(overlay, nullptr);
    engine::Log::Warning("Could not get NTP time. timed out");
    ASSERT_TRUE(overlay->text);
    EXPECT_EQ(overlay->text->text(), "Warning: Could not get NTP time. timed out\n\n");
}

TEST_F(DevToolsContent, TheCheatPanelStartsHiddenAndItsButtonsReachTheRecord) {
    engine::GameObject* panel = engine.Instantiate(interface::CheatController::PanelTag);
    ASSERT_NE(panel, nullptr);
    engine.Step(1.0f / 30.0f);
    engine::CanvasGroup* group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->interactable());

    ASSERT_TRUE(interface::CheatController::ShowPanel());
    EXPECT_EQ(group->alpha(), 1);
    // The amount is read before the click, so the test checks the gain of 1000 and does not depend
    // on what a new record holds.
    const int gems = core::GameManager::Instance()->PersistentData().gems;
    engine::GameObject* obtainGems = panel->Find("Panel/ObtainGems");
    ASSERT_NE(obtainGems, nullptr);
    obtainGems->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(core::GameManager::Instance()->PersistentData().gems, gems + 1000);

    panel->Find("Panel/Hide")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(group->alpha(), 0);
    int buttons = 0;
    // This counts direct children of Panel that carry a Button; a button nested deeper would not
    // be counted.
    for (const auto& child : panel->FindChild("Panel")->children())
        if (child->GetComponent<engine::Button>()) ++buttons;
    EXPECT_EQ(buttons, 15);
}

TEST_F(DevToolsContent, TheRealtimeResourceTesterShowsItsTwoResources) {
    engine::GameObject* tester = engine.Instantiate(content::RealtimeResourceTesterTemplate);
    ASSERT_NE(tester, nullptr);
    engine.Step(1.0f / 30.0f);
    const engine::Text* label = tester->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "SlowEnergy: 5 - \nFastEnergy: 20 - \n");
}

}  // namespace
