/*
 * Draws a running two-fighter match off screen and judges the picture by its pixels: sky, floor,
 * walls, the fighters' place, size and colour, and the touch controls. SetUp starts the game; a
 * test then changes the match, the look or the canvas, and Render draws a new picture of what is
 * current. Stage positions become screen columns through FightPainter::PlaceStage, given the same
 * view size as the frame. That placement comes from the live match, so a picture must be measured
 * before the match moves on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "platform/window/FightPainter.h"
#include "platform/window/FrameDrawer.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"

namespace window {
namespace {

using fightengine::FightEngine;
using fightengine::FightRoot;

constexpr int Width = 1280;
constexpr int Height = 720;

// Scales each channel to 0..255 before comparing, so 0.42 is held against 107 and 101 to 113 pass.
// Alpha is not compared.
bool Near(Picture::Pixel pixel, engine::Color color, int tolerance = 6) {
    return std::abs(pixel.r - std::lround(color.r * 255)) <= tolerance &&
           std::abs(pixel.g - std::lround(color.g * 255)) <= tolerance &&
           std::abs(pixel.b - std::lround(color.b * 255)) <= tolerance;
}

// A fight scene with two heroes on the default stage, its game started.
class FightDrawTest : public ::testing::Test {
protected:
    // The config is filled in before StartGame so that the match opens with these characters and
    // no delay before the fight. A failed ASSERT here keeps the test's body from running.
    void SetUp() override {
        fightengine::GlobalConfig& config = engine.Service<FightEngine>().config;
        config.characters[0] = fightengine::testkit::MakeCharacter("Aren", 800.0f, moves);
        config.characters[1] = fightengine::testkit::MakeCharacter("Brisa", 800.0f, moves);
        config.roundOptions.delayBeforeFight = 0.0f;
        fight = &engine.CreateGameObject("Fight").AddComponent<FightRoot>();
        engine.RunFrames(1);
        ASSERT_TRUE(fight->StartGame());
        engine.RunFrames(2);
    }
    Picture Render() {
        OffscreenFrame frame(Width, Height);
        // The look is handed over as a function, so a change a test makes to look before calling
        // Render shows in the picture.
        frame.Drawer().SetFightLook([this] { return look; });
        frame.Render(engine);
        return frame.Capture();
    }
    // The pixels of a hero's colour in a band of columns around a stage position.
    int HeroPixels(const Picture& picture, const char* hero, float position, int fromY, int toY) {
        const FightPainter::Placement placement =
            FightPainter::PlaceStage(fight->GetMatch(), FrameDrawer::FightView(Width, Height));
        // Takes 80 columns to either side, and rows from fromY up to but not including toY. The
        // band is not clipped to the picture, so the position has to lie at least 80 pixels inside
        // the view.
        const int centre = static_cast<int>(placement.ScreenX(position));
        const engine::Color body = FightPainter::HeroColorOf(hero);
        int count = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = centre - 80; x < centre + 80; ++x)
                if (Near(picture.At(x, y), body)) ++count;
        return count;
    }

    // Declared before engine and so destroyed after it, as the engine's config holds characters
    // made with these moves.
    fightengine::testkit::Moves moves;
    testsupport::TestEngine engine;
    FightRoot* fight = nullptr;
    // With an ambient of zeros the tests below find the floor in its plain colour, 0.42, 0.36,
    // 0.28.
    FightLook look{{0.2f, 0.4f, 0.9f, 1}, {0, 0, 0, 0}};
};

TEST_F(FightDrawTest, TheSkyAndTheFloorFillTheScreenAroundTheFighters) {
    const Picture picture = Render();
    EXPECT_TRUE(Near(picture.At(20, 20), look.sky));
    EXPECT_TRUE(Near(picture.At(Width / 2, Height - 10), {0.42f, 0.36f, 0.28f, 1}));
    EXPECT_TRUE(Near(picture.At(5, Height - 10), {0.42f, 0.36f, 0.28f, 1})) << "no wall is near";
}

TEST_F(FightDrawTest, NearAWallTheFloorBeyondItIsDarker) {
    // Both fighters backed against the left boundary (-8): the view stops at the stage's margin.
    fight->GetPlayer1()->position = -7.5f;
    fight->GetPlayer2()->position = -5.5f;
    const Picture picture = Render();
    const FightPainter::Placement placement =
        FightPainter::PlaceStage(fight->GetMatch(), FrameDrawer::FightView(Width, Height));
    EXPECT_NEAR(placement.ScreenX(-9.0f), 0.0f, 1.0f) << "the view's left edge is the margin's";
    // Ten pixels to either side of the boundary keep the samples clear of the edge itself. The two
    // floor reds, 56 and 107, are too far apart for Near to confuse.
    const int wall = static_cast<int>(placement.ScreenX(-8.0f));
    EXPECT_TRUE(Near(picture.At(wall - 10, Height - 10), {0.22f, 0.19f, 0.15f, 1}));
    EXPECT_TRUE(Near(picture.At(wall + 10, Height - 10), {0.42f, 0.36f, 0.28f, 1}));
}

struct Stage {
    const char* name;
    float halfWidth;
};

class FightCamera : public FightDrawTest, public ::testing::WithParamInterface<Stage> {};

// However wide the stage, the camera frames the two fighters: both in view, each a third of the
// view high.
TEST_P(FightCamera, FramesBothFightersLargeEnoughToPlay) {
    fightengine::StageSlot wide;
    wide.leftBoundary = -GetParam().halfWidth;
    wide.rightBoundary = GetParam().halfWidth;
    engine.Service<FightEngine>().config.stages[0] = wide;
    // SetUp has already started a game on the default stage; starting again makes the new
    // boundaries count.
    ASSERT_TRUE(fight->StartGame());
    engine.RunFrames(2);
    const Picture picture = Render();
    for (const auto& [hero, position] : {std::pair{"Aren", fight->GetPlayer1()->position},
                                         std::pair{"Brisa", fight->GetPlayer2()->position}}) {
        const FightPainter::Placement placement =
            FightPainter::PlaceStage(fight->GetMatch(), FrameDrawer::FightView(Width, Height));
        const float x = placement.ScreenX(position);
        EXPECT_GT(x, 100.0f) << hero;
        EXPECT_LT(x, Width - 100.0f) << hero;
        // The rows the figure's colour shows in, from its head to its feet.
        int top = Height, bottom = 0;
        // The body in the hero's colour, the limbs a shade darker.
        const engine::Color body = FightPainter::HeroColorOf(hero);
        // A channel of 200 in the body is 160 here, outside Near's tolerance of 6, so the body's
        // colour alone would miss the limbs.
        const engine::Color limb{body.r * 0.8f, body.g * 0.8f, body.b * 0.8f, 1};
        for (int y = 0; y < Height; ++y)
            for (int column = static_cast<int>(x) - 120; column < static_cast<int>(x) + 120; ++column)
                if (Near(picture.At(column, y), body) || Near(picture.At(column, y), limb)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // With no matching pixel, bottom - top is 0 - 720 and the check fails, so an undrawn
        // fighter cannot pass. The limit is 180 rows.
        EXPECT_GT(bottom - top, Height / 4) << hero << " is drawn too small to play";
    }
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation. The stages run from 12 to 76 units across.
INSTANTIATE_TEST_SUITE_P(Stages, FightCamera,
                         ::testing::Values(Stage{"Narrow", 6}, Stage{"Default", 8}, Stage{"Wide", 38}),
                         [](const ::testing::TestParamInfo<Stage>& stage) { return stage.param.name; });

TEST_F(FightDrawTest, BothFightersStandOnTheFloorInTheirHeroesColours) {
    // A hero colour close to a default pixel would let the counts below pass without proving
    // anything.
    ASSERT_FALSE(Near(Picture::Pixel{}, FightPainter::HeroColorOf("Aren")));
    const Picture picture = Render();
    const float first = fight->GetPlayer1()->position;
    const float second = fight->GetPlayer2()->position;
    ASSERT_LT(first, second);
    const int floorY = static_cast<int>(Height * 0.8f);
    EXPECT_GT(HeroPixels(picture, "Aren", first, 0, floorY), 200);
    EXPECT_GT(HeroPixels(picture, "Brisa", second, 0, floorY), 200);
    // Each in its own place: no colour of the other side there.
    EXPECT_EQ(HeroPixels(picture, "Brisa", first, 0, floorY), 0);
    EXPECT_EQ(HeroPixels(picture, "Aren", second, 0, floorY), 0);
}

TEST_F(FightDrawTest, AKnockedOutFighterLiesOnTheFloor) {
    const int floorY = static_cast<int>(Height * 0.8f);
    const float second = fight->GetPlayer2()->position;
    const Picture standing = Render();
    // The standing figure must show above row 516; once it lies down, its body colour may appear
    // only in the 60 rows from there to the floor line.
    EXPECT_GT(HeroPixels(standing, "Brisa", second, 0, floorY - 60), 100);
    fight->GetMatch().ForceKnockOut(2);
    engine.RunFrames(2);
    ASSERT_EQ(fight->GetPlayer2()->state, fightengine::CharacterState::KnockedOut);
    const Picture lying = Render();
    EXPECT_EQ(HeroPixels(lying, "Brisa", second, 0, floorY - 60), 0);
    EXPECT_GT(HeroPixels(lying, "Brisa", second, floorY - 60, floorY), 100);
}

TEST_F(FightDrawTest, AnAmbientLightTintsTheFloor) {
    // Green goes from 0.36 to 0.198, that is from 92 to 50 of 255, well past Near's tolerance.
    look.ambient = {1, 0, 0, 1};
    const Picture picture = Render();
    // Red light keeps the red of the floor and dims the rest to 55 %.
    EXPECT_TRUE(Near(picture.At(Width / 2, Height - 10), {0.42f, 0.36f * 0.55f, 0.28f * 0.55f, 1}));
}

TEST_F(FightDrawTest, TheTouchControlsShowWhereTheyAreTouchedAndAnswerTheirUse) {
    engine::GameObject& canvas = engine.CreateGameObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
    canvas.AddComponent<engine::Canvas>();
    fightengine::TouchControlsRig& rig = fightengine::TouchControlsRig::Build(canvas);
    rig.SetVisible(false);
    // The same pixel is read with the controls hidden and shown, and no frames are run between, so
    // the difference is the pad's doing.
    const Picture bare = Render();
    rig.SetVisible(true);
    const Picture shown = Render();
    // Button 1's pad: 190 canvas units about (1920 - 470, 1080 - 430), two thirds of that on
    // screen; a point half way out from its middle, clear of its key's letter.
    const int padX = static_cast<int>((1920 - 470) * 2 / 3.0f) - 40;
    const int padY = static_cast<int>((1080 - 430) * 2 / 3.0f);
    // The channels are added as int, giving 0 to 765; a step of 60 is 20 per channel on average.
    const auto brightness = [](Picture::Pixel pixel) { return pixel.r + pixel.g + pixel.b; };
    const int under = brightness(bare.At(padX, padY));
    const int resting = brightness(shown.At(padX, padY));
    EXPECT_GT(resting, under + 60) << "a resting pad shows, faintly";
    rig.Button(1)->Press();
    EXPECT_GT(brightness(Render().At(padX, padY)), resting + 60) << "a held pad is brighter";
    rig.Button(1)->Release();
    // The stick's knob leans with it: pushed right, its right side is the lighter.
    const int stickX = static_cast<int>(320 * 2 / 3.0f);
    const int stickY = static_cast<int>((1080 - 320) * 2 / 3.0f);
    const int reach = static_cast<int>(170 * 2 / 3.0f * 0.5f);
    rig.Stick()->SetAxis(1, 0);
    const Picture pushed = Render();
    EXPECT_GT(brightness(pushed.At(stickX + reach, stickY)),
              brightness(pushed.At(stickX - reach, stickY)) + 100);
    // Leaning the other way must swap the lighter side, which rules out a scene behind the stick
    // that is simply brighter on the right.
    rig.Stick()->SetAxis(-1, 0);
    const Picture back = Render();
    EXPECT_GT(brightness(back.At(stickX - reach, stickY)), brightness(back.At(stickX + reach, stickY)) + 100);
}

TEST(FightDraw, NothingIsDrawnOutsideAFightScene) {
    testsupport::TestEngine engine;
    OffscreenFrame frame(320, 180);
    frame.Render(engine);
    // Row 170 of 180 is where a fight's floor would be, so black there shows that none was drawn.
    EXPECT_EQ(frame.Capture().At(160, 170), (Picture::Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace window
