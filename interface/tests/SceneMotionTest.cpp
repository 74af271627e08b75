/*
 * Checks the small components that move, turn, repair or hide scene objects. Each engine test
 * builds its own engine, adds one component, advances game time with Step and reads the transform
 * or active state back. Expected values are worked out from the time stepped so far, so the
 * lengths and order of the steps matter. The noise components draw on a shared random generator,
 * which their tests seed first; the noise function itself is sampled directly, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "interface/scene/AutoOscillate.h"
#include "interface/scene/AutoPerlinPosition.h"
#include "interface/scene/AutoPositionSine.h"
#include "interface/scene/AutoRotate.h"
#include "interface/scene/NoisePosition.h"
#include "interface/scene/PerlinNoise.h"
#include "interface/scene/PositionFixer.h"
#include "interface/scene/Rotate.h"
#include "interface/scene/ShowInAppleDevices.h"
#include "platform/engine/DevicePlatform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "testsupport/TestEngine.h"
#include "utility/Random.h"

namespace {

using engine::Vector3;

constexpr float Pi = 3.14159265f;

// The difference of two angles in degrees, brought into -180..180.
float AngleDifference(float a, float b) {
    float difference = std::fmod(a - b, 360.0f);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return difference;
}

struct TimedAngleCase {
    const char* name;
    float time;
    float expectedDegrees;
};

class AutoOscillateTest : public testing::TestWithParam<TimedAngleCase> {};

// One step of the case's length brings the clock to the wanted point. The component's own swing
// and speed are left at their defaults, and the expected angles follow 30 + 5 * sin(time): 35 at
// pi / 2 and 25 at 3 * pi / 2. The step of zero length must still put the object at its centre.
TEST_P(AutoOscillateTest, SwingsAboutTheCentreAlongASine) {
    testsupport::TestEngine engine;
    auto& oscillate = engine.Spawn<interface::AutoOscillate>();
    oscillate.axis = ui::TransformAxis::Y;
    oscillate.centerAngle = 30;
    engine.Step(GetParam().time);
    EXPECT_NEAR(
        AngleDifference(oscillate.gameObject().transform().eulerAngles().y, GetParam().expectedDegrees), 0,
        1e-3f);
    // The swing is about Y alone, so X must not pick up any of it.
    EXPECT_NEAR(AngleDifference(oscillate.gameObject().transform().eulerAngles().x, 0), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Times, AutoOscillateTest,
                         testing::Values(TimedAngleCase{"AtStartTheCentre", 0.0f, 30},
                                         TimedAngleCase{"AQuarterTurnLaterTheFullSwing", Pi / 2, 35},
                                         TimedAngleCase{"HalfATurnLaterBackAtTheCentre", Pi, 30},
                                         TimedAngleCase{"ThreeQuartersLaterTheOtherSide", 3 * Pi / 2, 25}),
                         [](const testing::TestParamInfo<TimedAngleCase>& param) {
                             return std::string(param.param.name);
                         });

// The position follows centre + amplitude * sin(frequency * time): 10 + 2 * sin(2 * pi / 4) = 12
// after the first step and 10 after the second. The parent stands at x = 100, so a world-space
// write would show up as a local x far from 12.
TEST(AutoPositionSine, SetsOnlyItsAxisInItsSpace) {
    testsupport::TestEngine engine;
    engine::GameObject& parent = engine.CreateGameObject("Parent");
    parent.transform().SetPosition({100, 0, 0});
    engine::GameObject& child = engine.CreateGameObject("Child", &parent);
    child.transform().SetLocalPosition({1, 2, 3});
    auto& sine = child.AddComponent<interface::AutoPositionSine>();
    sine.axis = ui::TransformAxis::X;
    sine.space = engine::Space::Self;
    sine.centerPosition = 10;
    sine.amplitude = 2;
    sine.frequency = 2;
    engine.Step(Pi / 4);  // sin(pi / 2) = 1
    const Vector3 local = child.transform().localPosition();
    EXPECT_NEAR(local.x, 12, 1e-4f);
    EXPECT_FLOAT_EQ(local.y, 2);
    EXPECT_FLOAT_EQ(local.z, 3);
    engine.Step(Pi / 4);  // sin(pi) = 0
    EXPECT_NEAR(child.transform().localPosition().x, 10, 1e-4f);
}

// The space is left at its default, which places the object in the world. At pi / 2 the world
// height is 4 + 1 = 5, and under a parent at height 50 that makes the local height 5 - 50 = -45.
TEST(AutoPositionSine, InWorldSpaceItPlacesTheObjectWhateverItsParent) {
    testsupport::TestEngine engine;
    engine::GameObject& parent = engine.CreateGameObject("Parent");
    parent.transform().SetPosition({0, 50, 0});
    engine::GameObject& child = engine.CreateGameObject("Child", &parent);
    auto& sine = child.AddComponent<interface::AutoPositionSine>();
    sine.axis = ui::TransformAxis::Y;
    sine.centerPosition = 4;
    sine.amplitude = 1;
    engine.Step(Pi / 2);
    EXPECT_NEAR(child.transform().position().y, 5, 1e-4f);
    EXPECT_NEAR(child.transform().localPosition().y, -45, 1e-4f);
}

// One revolution per second is 360 degrees per second, so each quarter second adds 90 degrees.
TEST(AutoRotate, TurnsOnceAboutItsOwnAxisPerSecondOfGameTime) {
    testsupport::TestEngine engine;
    auto& rotate = engine.Spawn<interface::AutoRotate>();
    rotate.revolutionsPerSecond = {0, 1, 0};
    engine.Step(0.25f);
    EXPECT_NEAR(AngleDifference(rotate.gameObject().transform().eulerAngles().y, 90), 0, 1e-2f);
    engine.Step(0.25f);
    EXPECT_NEAR(AngleDifference(rotate.gameObject().transform().eulerAngles().y, 180), 0, 1e-2f);
}

// The first step turns the object to 90 degrees at normal speed. The second has the same length
// but adds nothing, which shows that the turn depends on scaled time.
TEST(AutoRotate, StandsStillAtTimeScaleZero) {
    testsupport::TestEngine engine;
    auto& rotate = engine.Spawn<interface::AutoRotate>();
    rotate.revolutionsPerSecond = {0, 1, 0};
    engine.Step(0.25f);
    engine::Time::SetTimeScale(0);
    engine.Step(0.25f);
    EXPECT_NEAR(AngleDifference(rotate.gameObject().transform().eulerAngles().y, 90), 0, 1e-2f);
}

// The speed is the component's default: from 10 degrees about Y, half a second adds 50 and gives
// 60. The start angle of 20 about X has to survive, so the turn is added to the existing angles
// and does not replace them.
TEST(Rotate, KeepsItsStartAnglesAndTurnsAHundredDegreesASecond) {
    testsupport::TestEngine engine;
    engine::GameObject& object = engine.CreateGameObject("Spinner");
    object.transform().SetEulerAngles({20, 10, 0});
    object.AddComponent<interface::Rotate>();
    engine.Step(0.5f);
    const Vector3 angles = object.transform().eulerAngles();
    EXPECT_NEAR(AngleDifference(angles.y, 60), 0, 1e-2f);
    EXPECT_NEAR(AngleDifference(angles.x, 20), 0, 1e-2f);
}

// The samples run from about -69 to 69 in x, so negative coordinates are covered too. On whole
// points this kind of noise is zero before it is scaled into 0..1, hence exactly one half. The
// last check, between whole points, rules out a function that returns one half everywhere.
TEST(PerlinNoise, StaysWithinZeroAndOneAndIsHalfOnWholePoints) {
    for (int i = -400; i <= 400; ++i) {
        const float x = static_cast<float>(i) * 0.173f;
        const float value = interface::PerlinNoise::At(x, x * 0.5f + 3.1f);
        ASSERT_GE(value, 0.0f) << x;
        ASSERT_LE(value, 1.0f) << x;
    }
    EXPECT_FLOAT_EQ(interface::PerlinNoise::At(3, 7), 0.5f);
    EXPECT_NE(interface::PerlinNoise::At(3.5f, 7.25f), 0.5f);
}

// Noise between 0 and 1 times the amplitude is added to the start, so x stays between 1 and 1 +
// amplitude and y never drops below 2, while z is not moved. The run lasts ten seconds of game
// time.
TEST(AutoPerlinPosition, DriftsOnlyToThePositiveSideOfItsStartOnItsAxes) {
    testsupport::TestEngine engine;
    // Seeded before the component is added, so that whatever it draws from the shared generator is
    // the same on every run.
    utility::Random::SeedShared(7);
    engine::GameObject& object = engine.CreateGameObject("Drifter");
    object.transform().SetPosition({1, 2, 3});
    auto& drift = object.AddComponent<interface::AutoPerlinPosition>();
    float lowestX = 1e9f, highestX = -1e9f;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step(1.0f / 30.0f);
        const Vector3 position = object.transform().position();
        ASSERT_GE(position.x, 1.0f);
        ASSERT_LE(position.x, 1.0f + drift.amplitude);
        ASSERT_GE(position.y, 2.0f);
        ASSERT_FLOAT_EQ(position.z, 3.0f);
        lowestX = std::min(lowestX, position.x);
        highestX = std::max(highestX, position.x);
    }
    // The bounds above would also hold for an object that stands still; the spread of x proves
    // that it drifts.
    EXPECT_GT(highestX - lowestX, 0.1f);
    EXPECT_GE(drift.offset, -100.0f);
    EXPECT_LE(drift.offset, 100.0f);
}

// The amplitude limits the distance from the start in the XY plane, not each axis by itself, hence
// hypot. The small allowance covers rounding.
TEST(NoisePosition, JittersWithinItsAmplitudeAroundTheLocalStart) {
    testsupport::TestEngine engine;
    utility::Random::SeedShared(11);
    engine::GameObject& object = engine.CreateGameObject("Jitter");
    object.transform().SetLocalPosition({5, 6, 7});
    auto& noise = object.AddComponent<interface::NoisePosition>();
    noise.submovementAmplitude = 2;
    int framesMoved = 0;
    Vector3 last = object.transform().localPosition();
    for (int frame = 0; frame < 240; ++frame) {
        engine.Step(1.0f / 60.0f);
        const Vector3 position = object.transform().localPosition();
        const Vector3 offset = position - Vector3{5, 6, 7};
        ASSERT_LE(std::hypot(offset.x, offset.y), 2.0f + 1e-4f) << frame;
        ASSERT_FLOAT_EQ(offset.z, 0.0f);
        if (position.x != last.x || position.y != last.y) ++framesMoved;
        last = position;
    }
    // Of the 240 frames at least 201 must change the position, so a few frames without a visible
    // move are tolerated.
    EXPECT_GT(framesMoved, 200);
}

// Without variation the period is exactly one second, and all three samples fall into the first
// movement. A new target within them would change the step length.
TEST(NoisePosition, MovesAnEqualShareOfTheWayEachFrame) {
    testsupport::TestEngine engine;
    utility::Random::SeedShared(3);
    auto& noise = engine.Spawn<interface::NoisePosition>();
    noise.submovementPeriod = 1;
    noise.subMovementPeriodVariation = 0;
    // Ten frames of 0.1 s make one movement: the offset moves by a tenth of the way each frame,
    // so the steps of one movement are equal.
    engine.Step(0.1f);
    const Vector3 first = noise.offsetPosition;
    engine.Step(0.1f);
    const Vector3 second = noise.offsetPosition;
    engine.Step(0.1f);
    const Vector3 third = noise.offsetPosition;
    EXPECT_NEAR((second - first).x, (third - second).x, 1e-4f);
    EXPECT_NEAR((second - first).y, (third - second).y, 1e-4f);
}

class PositionFixerTest : public testing::Test {
protected:
    // Builds a valid rectangle of 300 by 200 at (40, 50) and sets rect, which is null until then,
    // so a test calls this before it touches rect. The rectangle is added before the fixer that
    // watches it.
    interface::PositionFixer& MakeFixer() {
        engine::GameObject& object = engine.CreateGameObject("Panel");
        rect = &object.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({300, 200});
        rect->SetAnchoredPosition({40, 50});
        return object.AddComponent<interface::PositionFixer>();
    }
    // NaN compares unequal even to itself, so the tests look for it with std::isnan and not with
    // an equality check.
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    testsupport::TestEngine engine;
    engine::RectTransform* rect = nullptr;
};

// The check falls after 0.3 s and no later than 0.4 s. One NaN axis resets the whole size: x
// becomes 2544 and the valid y of 10 becomes 0. The position is left alone.
TEST_F(PositionFixerTest, ANaNSizeIsRepairedAtTheFirstCheckAfterEnabling) {
    MakeFixer();
    rect->SetSizeDelta({NaN, 10});
    engine.Step(0.3f);
    EXPECT_TRUE(std::isnan(rect->sizeDelta().x));
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 2544);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 40);
}

// NaN in z alone is enough to reset all three coordinates, while the size keeps its value. Size
// and position are thus repaired independently.
TEST_F(PositionFixerTest, ANaNPositionPutsTheRectangleBackAtZero) {
    MakeFixer();
    rect->SetLocalPosition({3, 4, NaN});
    engine.Step(0.4f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(rect->localPosition().z, 0);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300);
}

// Two seconds in all, well past the time of the first check, so the fixer has looked at the
// rectangle and found nothing to repair.
TEST_F(PositionFixerTest, LeavesAValidRectangleUntouched) {
    MakeFixer();
    for (int frame = 0; frame < 10; ++frame) engine.Step(0.2f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 200);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 50);
}

// The 0.2 s spent before disabling must not count. If they did, the check would already have run
// 0.3 s after enabling, at 0.5 s in total; instead the size is still NaN there and is repaired
// only by 0.4 s.
TEST_F(PositionFixerTest, ADisabledFixerChecksNothingAndRestartsItsCheckWhenEnabled) {
    interface::PositionFixer& fixer = MakeFixer();
    engine.Step(0.2f);
    fixer.SetEnabled(false);
    rect->SetSizeDelta({NaN, NaN});
    engine.Step(1.0f);
    EXPECT_TRUE(std::isnan(rect->sizeDelta().x));
    fixer.SetEnabled(true);
    engine.Step(0.3f);
    EXPECT_TRUE(std::isnan(rect->sizeDelta().x));
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 2544);
}

// No platform is set here, so the test relies on the one the test engine starts with. The object
// is still active right after creation, because it is hidden only in the first frame.
TEST(ShowInAppleDevices, HidesItsObjectAtStartOnAndroid) {
    testsupport::TestEngine engine;
    auto& show = engine.Spawn<interface::ShowInAppleDevices>();
    EXPECT_TRUE(show.gameObject().activeSelf());
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(show.gameObject().activeSelf());
}

TEST(ShowInAppleDevices, KeepsItsObjectOnIos) {
    testsupport::TestEngine engine;
    // Set before the component is spawned and the first frame runs, since that frame decides
    // whether the object stays visible.
    engine::DevicePlatform::Set(engine::RuntimePlatform::IPhonePlayer);
    auto& show = engine.Spawn<interface::ShowInAppleDevices>();
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(show.gameObject().activeSelf());
}

}  // namespace
