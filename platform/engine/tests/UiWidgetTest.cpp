/*
 * Checks canvas groups, toggles, buttons, images, animators, gradients and curves through their
 * public calls. Tests that need game objects make their own TestEngine, so no state passes between
 * them; the gradient and curve tests work on plain values without an engine. The parameterised
 * tests read rows that hold the inputs and the expected result side by side, and a new case is one
 * more row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/AnimationCurve.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Gradient.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"

using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using testsupport::TestEngine;

namespace {

// ---- Input through canvas groups ----------------------------------------------------------

struct GroupCase {
    // Becomes the suffix of the test's name, so it must be unique within its table and made of
    // characters GoogleTest accepts there, with no spaces or dashes.
    const char* name;
    bool outerInteractable;
    bool outerBlocks;
    bool innerIgnoresParents;
    bool innerInteractable;
    bool buttonInteractable;
    bool buttonActive;
    // The expected answer of Button::TakesInput once all the settings above are applied.
    bool takesInput;
};

class InputThroughGroups : public ::testing::TestWithParam<GroupCase> {};

// Builds Screen > Panel > Button with a group on each of the upper two. Groups are walked from the
// button upwards, so Panel's group is asked before Screen's, and Panel can end the walk before
// Screen is reached.
TEST_P(InputThroughGroups, AnElementTakesInputOnlyWhenEveryGroupLetsItThrough) {
    const GroupCase& c = GetParam();
    TestEngine engine;
    GameObject& outer = engine.CreateGameObject("Screen");
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    outerGroup.SetInteractable(c.outerInteractable);
    outerGroup.SetBlocksRaycasts(c.outerBlocks);
    GameObject& panel = outer.AddChild("Panel");
    auto& innerGroup = panel.AddComponent<CanvasGroup>();
    innerGroup.SetIgnoreParentGroups(c.innerIgnoresParents);
    innerGroup.SetInteractable(c.innerInteractable);
    GameObject& object = panel.AddChild("Button");
    auto& button = object.AddComponent<engine::Button>();
    button.SetInteractable(c.buttonInteractable);
    // Turns off only the button's own object. Both groups stay open, so the ButtonInactive row
    // shows that activity counts apart from the groups.
    object.SetActive(c.buttonActive);
    EXPECT_EQ(button.TakesInput(), c.takesInput);
}

// Each row that expects false closes exactly one gate of the AllOpen row, so a failure points at
// that gate. InnerIgnoresAClosedOuter closes both outer gates and still expects true, because the
// walk stops at the panel.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputThroughGroups,
    ::testing::Values(GroupCase{"AllOpen", true, true, false, true, true, true, true},
                      GroupCase{"OuterNotInteractable", false, true, false, true, true, true, false},
                      GroupCase{"OuterNotBlocking", true, false, false, true, true, true, false},
                      GroupCase{"InnerNotInteractable", true, true, false, false, true, true, false},
                      GroupCase{"InnerIgnoresAClosedOuter", false, false, true, true, true, true, true},
                      GroupCase{"ButtonNotInteractable", true, true, false, true, false, true, false},
                      GroupCase{"ButtonInactive", true, true, false, true, true, false, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Alpha is independent of the input gates. The two groups give 0.5 * 0.5 = 0.25 for the button;
// setting the outer one to 0 makes the product 0, yet TakesInput must stay true.
TEST(UiCanvasGroup, AnInvisibleGroupStillTakesInputAndAlphasMultiply) {
    TestEngine engine;
    GameObject& outer = engine.CreateGameObject("Outer");
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = outer.AddChild("Inner");
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& button = inner.AddChild("Button").AddComponent<engine::Button>();
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button.gameObject()), 0.25f);
    outer.GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(button.TakesInput());
}

// ---- Toggle, button, image ------------------------------------------------------------------

TEST(UiToggle, RaisesOnlyWhenTheValueChangesFromCodeOrAPress) {
    TestEngine engine;
    auto& toggle = engine.Spawn<engine::Toggle>();
    utility::EventRecorder<bool> changes(toggle.onValueChanged);
    // A fresh toggle is on, so this assignment changes nothing and must raise no event.
    toggle.SetIsOn(true);  // already on
    EXPECT_EQ(changes.Count(), 0u);
    toggle.SetIsOn(false);
    // The press flips the value from false back to true, which is the second recorded change.
    toggle.Click();
    // Changes the value silently: the count stays at 2 while isOn turns false, so the last record
    // (true) no longer matches the state.
    toggle.SetIsOnWithoutNotify(false);
    ASSERT_EQ(changes.Count(), 2u);
    EXPECT_EQ(std::get<0>(changes.Records()[0]), false);
    EXPECT_EQ(std::get<0>(changes.Records()[1]), true);
    EXPECT_FALSE(toggle.isOn());
}

// Logs calls in one vector, with -1 for the method without an argument, so a single comparison
// shows both which methods ran and in what order.
class Counter : public engine::Component {
public:
    std::vector<int> calls;
    void Pressed(int index) { calls.push_back(index); }
    void Plain() { calls.push_back(-1); }
};

TEST(UiButton, BindingsCallTheirTargetWithTheBoundArgumentWhileItLives) {
    TestEngine engine;
    auto& button = engine.Spawn<engine::Button>();
    auto& target = engine.Spawn<Counter>();
    // The two Bind overloads attach to different events. Click raises onClick before
    // onClickArgument, hence -1 before 2; binding them in the opposite order would give the same
    // result.
    button.Bind(target, &Counter::Plain);
    button.Bind(target, &Counter::Pressed, 2);
    button.Click();
    EXPECT_EQ(target.calls, (std::vector<int>{-1, 2}));
    // From here on `target` is a dangling reference and must not be read. The last click therefore
    // has no expectation after it; the test passes by getting through the call.
    engine.DestroyImmediate(&target.gameObject());
    button.Click();  // the target is gone: nothing to call, and no dangling call either
}

TEST(UiImage, FillAmountStaysWithinZeroToOne) {
    TestEngine engine;
    auto& image = engine.Spawn<engine::Image>();
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

// ---- Animator ---------------------------------------------------------------------------------

TEST(UiAnimator, KeepsNamedParametersOfEachType) {
    TestEngine engine;
    auto& animator = engine.Spawn<engine::Animator>();
    EXPECT_FALSE(animator.GetBool("Shown"));  // never set: the default
    animator.SetBool("Shown", true);
    // 16777217 is 2^24 + 1, which a float would round to 16777216. The animator stores numbers as
    // double, so the int comes back unchanged.
    animator.SetInteger("Stage", 16777217);  // beyond a float's exact range
    animator.SetFloat("Speed", 0.25f);
    EXPECT_TRUE(animator.GetBool("Shown"));
    EXPECT_EQ(animator.GetInteger("Stage"), 16777217);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.25f);
    // "Shown" is stored as a bool holding 1, but a lookup must match the type as well as the name,
    // so the int read finds nothing.
    EXPECT_EQ(animator.GetInteger("Shown"), 0);  // another type's read gives its default

    animator.SetTrigger("Show");
    // Firing a trigger that is already set still counts, which is why the count below is 2.
    // Resetting clears the set state but not the count.
    animator.SetTrigger("Show");
    EXPECT_TRUE(animator.IsTriggerSet("Show"));
    animator.ResetTrigger("Show");
    EXPECT_FALSE(animator.IsTriggerSet("Show"));
    EXPECT_EQ(animator.TriggerCount("Show"), 2);
}

// ---- Gradient and curve -----------------------------------------------------------------------

struct GradientCase {
    const char* name;
    engine::Gradient::Mode mode;
    float time;
    Color expected;
};

class GradientEvaluate : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientEvaluate, BlendsOrStepsBetweenItsKeys) {
    engine::Gradient gradient;
    // Keys are given out of time order, so the gradient has to sort them. Colour runs from red at
    // 0 to green at 1, while alpha has its own key times: 1 up to 0.5, then down to 0 at 1.
    gradient.SetKeys({{Color{0, 1, 0, 1}, 1.0f}, {Color{1, 0, 0, 1}, 0.0f}}, {{1, 0.5f}, {0, 1}});
    gradient.SetMode(GetParam().mode);
    const Color color = gradient.Evaluate(GetParam().time);
    const Color& expected = GetParam().expected;
    EXPECT_NEAR(color.r, expected.r, 1e-6f);
    EXPECT_NEAR(color.g, expected.g, 1e-6f);
    EXPECT_NEAR(color.b, expected.b, 1e-6f);
    EXPECT_NEAR(color.a, expected.a, 1e-6f);
}

using Mode = engine::Gradient::Mode;
// In Blend mode at 0.75, colour is three quarters of the way to green and alpha halfway from 1 to
// 0, giving 0.5. Fixed mode takes the next key's value: at 0.25 that is green with the alpha key
// at 0.5, at 0.75 green with the alpha key at 1. Times outside 0 to 1 give the end values.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientEvaluate,
    ::testing::Values(GradientCase{"BlendAtTheStart", Mode::Blend, 0.0f, {1, 0, 0, 1}},
                      GradientCase{"BlendAQuarterIn", Mode::Blend, 0.25f, {0.75f, 0.25f, 0, 1}},
                      GradientCase{"BlendThreeQuartersIn", Mode::Blend, 0.75f, {0.25f, 0.75f, 0, 0.5f}},
                      GradientCase{"BlendPastTheEnd", Mode::Blend, 2.0f, {0, 1, 0, 0}},
                      GradientCase{"BlendBeforeTheStart", Mode::Blend, -1.0f, {1, 0, 0, 1}},
                      GradientCase{"FixedAQuarterIn", Mode::Fixed, 0.25f, {0, 1, 0, 1}},
                      GradientCase{"FixedThreeQuartersIn", Mode::Fixed, 0.75f, {0, 1, 0, 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct CurveCase {
    const char* name;
    engine::AnimationCurve curve;
    float time;
    float expected;
};

class CurveEvaluate : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluate, FollowsTheKeysAndHoldsTheEnds) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

const float Infinity = std::numeric_limits<float>::infinity();
// EaseInOut at a quarter gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. In FadeInAndOut, time 3 is
// midway between the keys at 1 and 5, whose facing tangents are flat, so the value is midway
// between 1 and 0. Step holds the left value at 0.9 because that key's out tangent is infinite.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluate,
    ::testing::Values(
        CurveCase{"LinearMiddle", engine::AnimationCurve::Linear(0, 0, 2, 1), 0.5f, 0.25f},
        CurveCase{"BeforeTheFirstKey", engine::AnimationCurve::Linear(1, 3, 2, 5), 0.0f, 3.0f},
        CurveCase{"AfterTheLastKey", engine::AnimationCurve::Linear(1, 3, 2, 5), 9.0f, 5.0f},
        CurveCase{"EaseInOutHalfway", engine::AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"EaseInOutQuarter", engine::AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"Empty", engine::AnimationCurve{}, 0.5f, 0.0f},
        CurveCase{"Step", engine::AnimationCurve({{0, 1, 0, Infinity}, {1, 0, 0, 0}}), 0.9f, 1.0f},
        CurveCase{"FadeInAndOut", engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 0, 0}, {5, 0, 0, 0}}), 3.0f,
                  0.5f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
