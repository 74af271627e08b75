/*
 * Checks the battle display's widgets one by one, without a fight: each test makes its own engine,
 * puts a widget in it, steps fixed frame times and compares the widget's state with worked-out
 * values. The bars are driven by tables of cases, while the alert and portrait tests share
 * fixtures that hold the engine and the widget. Expected frame counts allow one frame either way,
 * because the summed frame times are rounded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fight/hud/CharacterPortrait.h"
#include "fight/hud/GameplayAlert.h"
#include "fight/hud/GameplayBar.h"
#include "fight/hud/HeadFixer.h"
#include "fight/hud/TouchButtonAdapter.h"
#include "platform/engine/ui/Quaternion.h"
#include "platform/fightengine/HitBoxesScript.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fight/HudLayout.h"

namespace {

using fight::GameplayBar;

constexpr float Frame = 1.0f / 60.0f;

// One row: the bar starts at shown, heads for target, and must stand at expected after the given
// frames. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct EasingCase {
    const char* name;
    float shown;
    float target;
    float speed;  // maximumFillSpeed
    int frames;
    float frameTime;
    float expected;
};

class BarEasing : public ::testing::TestWithParam<EasingCase> {};

TEST_P(BarEasing, MovesAShareOfTheDistanceLeftButNoFasterThanItsSpeed) {
    const EasingCase& c = GetParam();
    testsupport::TestEngine engine;
    engine::GameObject& root = engine.CreateGameObject("Bar");
    GameplayBar& bar = hudtest::Bar(root, "LifeBar");
    bar.maximumFillSpeed = c.speed;
    // SetFillImmediate places the shown ratio; SetFillRatio then sets only the goal, and the shown
    // ratio moves as frames run.
    bar.SetFillImmediate(c.shown);
    bar.SetFillRatio(c.target);
    engine.RunFrames(c.frames, c.frameTime);
    // The tolerance is smaller than the 0.00025 between the two near-target rows, so one halving
    // cannot pass for two.
    EXPECT_NEAR(bar.currentfillRatio, c.expected, 1e-4f);
    // The fill's right anchor shows the eased ratio between the bar's empty and full positions.
    const auto* rect = bar.fill->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.0f);
    // Empty stands at 0.192 and full at 0.992, so a ratio of 0.5 puts the anchor at 0.592.
    EXPECT_NEAR(rect->anchorMax().x, 0.192f + 0.8f * c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarEasing,
    ::testing::Values(
        // From full to empty at 60 frames a second: a tenth of the bar per second, no more.
        EasingCase{"FullToEmptyFallsATenthInASecond", 1.0f, 0.0f, 0.1f, 60, Frame, 0.9f},
        EasingCase{"EmptyToFullRisesATwentiethInHalfASecond", 0.0f, 1.0f, 0.1f, 30, Frame, 0.05f},
        // Close to the target half the distance left is less than the speed allows.
        EasingCase{"NearTheTargetHalvesTheDistance", 0.5f, 0.501f, 0.1f, 1, Frame, 0.5005f},
        EasingCase{"NearTheTargetHalvesItAgain", 0.5f, 0.501f, 0.1f, 2, Frame, 0.50075f},
        // A fast bar is held only by the share: half, then a quarter of the distance.
        EasingCase{"AFastBarHalvesEachFrame", 1.0f, 0.0f, 100.0f, 1, Frame, 0.5f},
        EasingCase{"AFastBarQuartersInTwoFrames", 1.0f, 0.0f, 100.0f, 2, Frame, 0.25f},
        EasingCase{"AtTheTargetItStays", 0.3f, 0.3f, 0.1f, 10, Frame, 0.3f},
        // Halving never quite arrives in floats: the last sliver, far below a pixel, is covered.
        EasingCase{"ASliverLeftIsCoveredAtOnce", 0.5f, 0.50015f, 0.1f, 1, Frame, 0.50015f},
        EasingCase{"NoFrameTimeNoMove", 1.0f, 0.0f, 0.1f, 5, 0.0f, 1.0f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Guards against a bar that stops easing for good once it has reached its target. About 58 frames
// at the cap leave 0.0033 to go, and six halvings bring that under the tolerance, so 90 frames are
// ample.
TEST(BarAtRest, FollowsTheNextRatioItIsGiven) {
    testsupport::TestEngine engine;
    GameplayBar& bar = hudtest::Bar(engine.CreateGameObject("Bar"), "LifeBar");
    bar.SetFillImmediate(1.0f);
    engine.RunFrames(30, Frame);  // long at rest
    bar.SetFillRatio(0.9f);
    engine.RunFrames(90, Frame);  // a tenth at a tenth a second, and the last stretch halving
    EXPECT_NEAR(bar.currentfillRatio, 0.9f, 1e-4f);
    const auto* rect = bar.fill->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->anchorMax().x, 0.192f + 0.8f * 0.9f, 1e-4f);
}

struct RatioCase {
    const char* name;
    float given;
    float kept;
};

class BarRatio : public ::testing::TestWithParam<RatioCase> {};

// Both ways in are checked: SetFillRatio through the goal it stores, SetFillImmediate through the
// ratio shown. The clamped results are exact, so no tolerance is needed.
TEST_P(BarRatio, IsKeptWithinZeroAndOne) {
    const RatioCase& c = GetParam();
    testsupport::TestEngine engine;
    GameplayBar& bar = hudtest::Bar(engine.CreateGameObject("Bar"), "LifeBar");
    bar.SetFillRatio(c.given);
    EXPECT_EQ(bar.FillRatio(), c.kept);
    bar.SetFillImmediate(c.given);
    EXPECT_EQ(bar.currentfillRatio, c.kept);
}

// Not-a-number has its own row because it fails every ordered comparison: a clamp that only
// compares with 0 and 1 would let it through. It must come out as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarRatio,
    ::testing::Values(RatioCase{"Inside", 0.25f, 0.25f}, RatioCase{"BelowZero", -0.5f, 0.0f},
                      RatioCase{"AboveOne", 1.5f, 1.0f},
                      RatioCase{"Infinity", std::numeric_limits<float>::infinity(), 1.0f},
                      RatioCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class AlertLine : public ::testing::Test {
protected:
    AlertLine() : alert(hudtest::Alert(engine.CreateGameObject("Display"), "MainAlert")) {}

    // Runs frames until the label shows another text; the frames it took.
    int FramesUntilTheTextChanges(int limit = 600) {
        // A copy, because the label's text is replaced while the loop runs.
        const std::string before = alert.text->text();
        for (int frames = 1; frames <= limit; ++frames) {
            engine.Step(Frame);
            if (alert.text->text() != before) return frames;
        }
        return -1;
    }
    // Runs frames until the message showing has run its time; the frames it took.
    int FramesUntilTheMessageEnds(int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            engine.Step(Frame);
            if (!alert.MessageActive()) return frames;
        }
        return -1;
    }

    // Must stay above the alert: members are initialised in this order, and the alert is made in
    // this engine.
    testsupport::TestEngine engine;
    fight::GameplayAlert& alert;
};

TEST_F(AlertLine, ThreeAlertsAtOnceShowTheFirstTwoAtDoubleSpeed) {
    alert.EnqueueMessage("Round 1");
    alert.EnqueueMessage("2 Hit Combo");
    alert.EnqueueMessage("3 Hit Combo");
    engine.Step(Frame);
    EXPECT_EQ(alert.text->text(), "Round 1");
    EXPECT_EQ(alert.animator->TriggerCount("Show"), 1);
    // 1.25 s each while another waits (75 frames, and the frame that shows the next), then 2.5 s;
    // the sums of frame times may take one frame more.
    EXPECT_NEAR(FramesUntilTheTextChanges(), 76, 1);
    EXPECT_EQ(alert.text->text(), "2 Hit Combo");
    // The third message still waits here, so the second plays at double speed as the first did.
    EXPECT_FLOAT_EQ(alert.animator->speed(), 2.0f);
    EXPECT_NEAR(FramesUntilTheTextChanges(), 76, 1);
    EXPECT_EQ(alert.text->text(), "3 Hit Combo");
    // Nothing waits behind the last message, so it gets its full 2.5 s, 150 frames. The three
    // together take about 302.
    EXPECT_NEAR(FramesUntilTheMessageEnds(), 150, 1);
    EXPECT_FLOAT_EQ(alert.animator->speed(), 1.0f);
    EXPECT_EQ(alert.animator->TriggerCount("Show"), 3);
}

// Hiding empties the queue and fires the hide trigger, yet the message stays active until its time
// is up. With one waiting it was due to end after about 75 frames; once the queue is empty it
// takes about 150, so the pace follows the queue while a message runs.
TEST_F(AlertLine, HidingDropsTheWaitingMessagesButTheOneShowingCountsItsTimeOut) {
    alert.EnqueueMessage("Round 1");
    alert.EnqueueMessage("2 Hit Combo");
    engine.Step(Frame);
    alert.HideAllMessages();
    EXPECT_TRUE(alert.MessageQueue().empty());
    EXPECT_EQ(alert.animator->TriggerCount("HideImmediate"), 1);
    EXPECT_TRUE(alert.MessageActive());
    // Nothing waits any more, so the one showing runs its full time.
    EXPECT_NEAR(FramesUntilTheMessageEnds(), 150, 1);
    // The line is still usable after hiding: a new message shows on the next frame.
    alert.EnqueueMessage("Final Round");
    engine.Step(Frame);
    EXPECT_EQ(alert.text->text(), "Final Round");
}

class Portrait : public ::testing::Test {
protected:
    Portrait() : portrait(Made(engine)) {}

    // Made as a template is, so its creation step sees its pictures.
    static fight::CharacterPortrait& Made(testsupport::TestEngine& engine) {
        fight::CharacterPortrait* made = nullptr;
        engine.Instantiate([&](engine::GameObject& root) { made = &hudtest::Portrait(root, "Portrait"); },
                           "Display");
        return *made;
    }

    // What is really seen, parents included; HealthBarActive tells only what was asked for.
    bool BarShown() const { return portrait.healthBar->activeInHierarchy(); }
    bool CrossShown() const { return portrait.crossOutImage->gameObject().activeInHierarchy(); }
    // 1 is full colour, 0 is grey.
    float Saturation(const engine::Ref<engine::Image>& image) const {
        return image->material()->GetFloat(fight::CharacterPortrait::SaturationProperty);
    }

    testsupport::TestEngine engine;
    fight::CharacterPortrait& portrait;
};

TEST_F(Portrait, WithoutASpriteThePictureIsFullyTransparent) {
    portrait.SetCharacterSprite(engine::Sprite::Named("Portraits/Aren"));
    EXPECT_EQ(portrait.CharacterSprite()->name, "Portraits/Aren");
    EXPECT_FLOAT_EQ(portrait.characterImage->color().a, 1.0f);
    portrait.SetCharacterSprite(std::nullopt);
    EXPECT_FALSE(portrait.CharacterSprite().has_value());
    EXPECT_FLOAT_EQ(portrait.characterImage->color().a, 0.0f);
}

// The bar shows only when it is asked for and the portrait is not crossed out. Crossing out leaves
// the request standing, so HealthBarActive stays true while the bar is hidden. In the last part
// the cross is gone and the bar is hidden by the request alone.
TEST_F(Portrait, CrossedOutItLosesItsColourAndItsBarEvenWhenTheBarIsMeantToShow) {
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(CrossShown());
    EXPECT_FLOAT_EQ(Saturation(portrait.characterImage), 1.0f);
    portrait.SetCrossedOut(true);
    EXPECT_TRUE(portrait.HealthBarActive());
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(CrossShown());
    EXPECT_FLOAT_EQ(Saturation(portrait.characterImage), 0.0f);
    EXPECT_FLOAT_EQ(Saturation(portrait.backgroundImage), 0.0f);
    portrait.SetCrossedOut(false);
    portrait.SetHealthBarActive(false);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(CrossShown());
}

// With one shared material, crossing out the second portrait would turn the first grey as well.
TEST_F(Portrait, EachPortraitTintsAMaterialOfItsOwn) {
    fight::CharacterPortrait& other = Made(engine);
    other.SetCrossedOut(true);
    EXPECT_FLOAT_EQ(Saturation(portrait.characterImage), 1.0f);
    EXPECT_FLOAT_EQ(Saturation(other.characterImage), 0.0f);
}

// Out-of-range values are pulled to the nearest end, 3 to 1 and -1 to 0, and not-a-number reads
// back as 0. The left anchor stays at 0, so the fill grows from the left edge.
TEST_F(Portrait, TheHealthRatioIsTheFillsAnchorKeptWithinZeroAndOne) {
    portrait.SetHealthRatio(0.4f);
    EXPECT_FLOAT_EQ(portrait.HealthRatio(), 0.4f);
    EXPECT_FLOAT_EQ(portrait.healthBarFill->anchorMin().x, 0.0f);
    portrait.SetHealthRatio(3.0f);
    EXPECT_FLOAT_EQ(portrait.HealthRatio(), 1.0f);
    portrait.SetHealthRatio(-1.0f);
    EXPECT_FLOAT_EQ(portrait.HealthRatio(), 0.0f);
    portrait.SetHealthRatio(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(portrait.HealthRatio(), 0.0f);
}

// Only the alpha changes, 0.75 against 0.25. These values are exact in binary, so the colours can
// be compared without a tolerance.
TEST(TouchButtonTint, IsBrightWhileEnabledAndFaintWhileNot) {
    testsupport::TestEngine engine;
    engine::GameObject& button = engine.CreateGameObject("Button-3");
    auto& animator = button.AddComponent<fightengine::ButtonSpriteAnimator>();
    auto& adapter = button.AddChild("Tint").AddComponent<fight::TouchButtonAdapter>();
    adapter.buttonAnimator = &animator;
    adapter.SetButtonEnabled(true);
    EXPECT_EQ(animator.NeutralColor(), (engine::Color{0.75f, 0.75f, 0.75f, 0.75f}));
    adapter.SetButtonEnabled(false);
    EXPECT_EQ(animator.NeutralColor(), (engine::Color{0.75f, 0.75f, 0.75f, 0.25f}));
}

// Twenty frames that each added to the last turn would reach 300 degrees; the head must stand at
// 15.
TEST(HeadFixerTurn, TurnsTheHeadOnceOnTopOfEachFramesPose) {
    testsupport::TestEngine engine;
    // The hit boxes are built before the fixer is added, so the head is there to be found when the
    // fixer looks for it.
    engine::GameObject& fighter = engine.Instantiate(
        [](engine::GameObject& root) {
            fightengine::HitBoxesScript::Build(root);
            root.AddComponent<fight::HeadFixer>().angle = 15.0f;
        },
        "Fighter");
    const auto* fixer = fighter.GetComponent<fight::HeadFixer>();
    // Stops the test here if no head was found, since the lines below dereference it.
    ASSERT_TRUE(fixer->headTransform);
    EXPECT_EQ(fixer->headTransform->gameObject().name(), "Head");
    engine.RunFrames(20, Frame);
    const engine::Quaternion turned = fixer->headTransform->localRotation();
    EXPECT_NEAR(engine::Quaternion::Angle(turned, engine::Quaternion::identity()), 15.0f, 0.01f);
    // About the head's own Z axis.
    const engine::Vector3 side = turned * engine::Vector3{1.0f, 0.0f, 0.0f};
    // A turn about Z keeps the X axis in its plane, so z stays 0; 15 degrees about Y would give a
    // z of about 0.26 in size.
    EXPECT_NEAR(side.z, 0.0f, 1e-5f);
}

// With no head to find, the reference stays empty and the 15 degrees must not land on the
// fighter's own transform instead.
TEST(HeadFixerTurn, AModelWithoutHitBoxesIsLeftAlone) {
    testsupport::TestEngine engine;
    engine::GameObject& fighter = engine.CreateGameObject("Fighter");
    auto& fixer = fighter.AddComponent<fight::HeadFixer>();
    fixer.angle = 15.0f;
    engine.RunFrames(3, Frame);
    EXPECT_FALSE(fixer.headTransform);
    EXPECT_EQ(fighter.transform().localRotation(), engine::Quaternion::identity());
}

}  // namespace
