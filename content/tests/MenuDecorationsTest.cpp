/*
 * Checks that the menu's three moving decorations stand where their formulas put them at chosen
 * times. The fixture loads the main menu with a frame of zero length, the test then steps the
 * engine up to the case's time, and the transforms are compared with values worked out from the
 * formulas by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "content/tests/MenuSceneSupport.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Quaternion.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace {

// Places two cases at the emblem's turning points: at Pi / 3 seconds sin(1.5 t) is 1 and the
// height 1.75, at Pi seconds it is -1 and the height 1.45.
constexpr float Pi = 3.14159265f;

struct DecorationCase {
    std::string name;
    float seconds;  // game time since the menu was loaded
    float emblemHeight;
    // Total turn about the y axis, not wrapped: at Pi seconds it is about 282.7.
    float ringDegrees;
    // Tilt about the z axis, negative when it swings the other way.
    float lanternDegrees;
};

// The decorations of the shipped "MainMenu" scene, moved by the game loop on the manual clock.
class MenuDecorations : public ::testing::TestWithParam<DecorationCase> {
protected:
    MenuDecorations() {
        menuscene::PrepareOffline(engine, nullptr);
        core::GameManager::Instance();
        engine.LoadScene(content::MainMenuSceneName);
        engine.Step(0);  // loads the scene: the clock of the scene starts here
    }

    engine::Transform& Decoration(const char* name) {
        // Paths start at the MenuDecorations object. The check is an EXPECT because ASSERT macros
        // cannot be used in a function that returns a value.
        engine::GameObject* object = driver.Find(std::string("MenuDecorations/") + name);
        EXPECT_NE(object, nullptr) << name;
        return object->transform();
    }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
};

TEST_P(MenuDecorations, StandWhereTheirMotionPutsThemAtThatTime) {
    const DecorationCase& c = GetParam();
    // Frames of a sixtieth of a second, and the rest in one last frame.
    const int frames = static_cast<int>(c.seconds * 60.0f);
    // For Pi / 3 seconds this runs 62 whole frames, about 1.0333 s, and the step below adds the
    // remaining 0.0139 s.
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    engine.Step(c.seconds - static_cast<float>(frames) / 60.0f);
    // The expected values hold only for this exact time, so the test stops here if the steps did
    // not add up.
    ASSERT_NEAR(engine::Time::timeSinceLevelLoad(), c.seconds, 1e-4f);

    EXPECT_NEAR(Decoration("FloatingEmblem").position().y, c.emblemHeight, 1e-3f);
    EXPECT_NEAR(Decoration("FloatingEmblem").position().x, -3.0f, 1e-5f) << "only its height moves";
    // Comparing the angle between rotations makes 282.7 and -77.3 degrees equal, so the ring needs
    // no wrapping.
    EXPECT_NEAR(engine::Quaternion::Angle(Decoration("TurningRing").rotation(),
                                          engine::Quaternion::Euler(0, c.ringDegrees, 0)),
                0, 0.05f);
    EXPECT_NEAR(engine::Quaternion::Angle(Decoration("SwayingLantern").rotation(),
                                          engine::Quaternion::Euler(0, 0, c.lanternDegrees)),
                0, 0.01f);
}

// Emblem: 1.6 + 0.15 sin(1.5 t); ring: 90 degrees a second; lantern: 6 sin(1 + 1.2 t) degrees.
INSTANTIATE_TEST_SUITE_P(
    Times, MenuDecorations,
    ::testing::Values(DecorationCase{"AfterOneFrame", 1.0f / 60.0f, 1.6f + 0.15f * std::sin(1.5f / 60.0f),
                                     1.5f, 6.0f * std::sin(1.0f + 1.2f / 60.0f)},
                      DecorationCase{"AtTheEmblemsTop", Pi / 3.0f, 1.75f, 30.0f * Pi,
                                     6.0f * std::sin(1.0f + 1.2f * Pi / 3.0f)},
                      DecorationCase{"AfterTwoSeconds", 2.0f, 1.6f + 0.15f * std::sin(3.0f), 180.0f,
                                     6.0f * std::sin(1.0f + 2.4f)},
                      DecorationCase{"AtTheEmblemsLowest", Pi, 1.45f, 90.0f * Pi,
                                     6.0f * std::sin(1.0f + 1.2f * Pi)}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
