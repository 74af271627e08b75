/*
 * Builds small interface trees in a test engine, draws them off screen and checks the result,
 * mostly by single pixels, and for layout groups and presses by asking the frame's layout.
 * Positions are set from the parent's middle with y upwards, while pictures count from the
 * upper-left corner with y downwards. On the usual 960 x 540 picture a canvas child at (x, y)
 * therefore has its middle at (480 + x / 2, 270 - y / 2). Objects must be set up before the frame
 * is rendered, and the layout may be asked only afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Quaternion.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "platform/window/FrameDrawer.h"
#include "platform/window/Picture.h"
#include "platform/window/UiRenderer.h"
#include "testsupport/TestEngine.h"

namespace window {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// A 1920 x 1080 canvas with a grey screen background, drawn at half size unless a test says so.
class UiRenderTest : public ::testing::Test {
protected:
    // The sorting order, not the order of creation, decides which canvas lies on top.
    GameObject& MakeCanvas(const char* name, int sortingOrder) {
        GameObject& canvas = engine.CreateGameObject(name);
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        return canvas;
    }
    // Leaves the anchors and pivot at their defaults in the middle, so position is the offset
    // between the two middles. It adds the RectTransform itself and is meant for an object that
    // has none yet.
    static engine::RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    // With the anchors on opposite corners the size delta is what is added to the parent's size,
    // so {0, 0} makes the rectangle exactly the parent's.
    static engine::RectTransform& Stretch(GameObject& object) {
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return rect;
    }
    // The grey of 0.5 reads as 128 in a picture. Tests look for that value where nothing else
    // should be drawn, which tells bare background from the black of an undrawn pixel.
    GameObject& Screen() {
        GameObject& canvas = MakeCanvas("Canvas", 0);
        GameObject& background = canvas.AddChild("Background");
        Stretch(background);
        background.AddComponent<engine::Image>().SetColor({0.5f, 0.5f, 0.5f, 1});
        return canvas;
    }
    // Each call lays out and draws the engine's current objects into a new frame, so a test can
    // change something and call it again to compare. The default is half the canvas's size.
    Picture Render(int width = 960, int height = 540) {
        OffscreenFrame frame(width, height);
        frame.Render(engine);
        return frame.Capture();
    }
    // Counts the pixels of a screen box brighter than a threshold on every channel.
    static int BrightPixels(const Picture& picture, int x0, int y0, int x1, int y1, int threshold = 200) {
        // x1 and y1 are left out of the box, and a channel equal to the threshold does not count.
        // Checks that expect no ink pass a threshold of 60, so that the faint edge pixels of a
        // glyph are caught as well.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Picture::Pixel pixel = picture.At(x, y);
                if (pixel.r > threshold && pixel.g > threshold && pixel.b > threshold) ++count;
            }
        return count;
    }

    testsupport::TestEngine engine;
};

::testing::AssertionResult Near(Picture::Pixel actual, Picture::Pixel expected, int tolerance = 3) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") is not near (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

TEST_F(UiRenderTest, AButtonIsDrawnInItsColourWhereItsRectangleIs) {
    GameObject& canvas = Screen();
    GameObject& button = canvas.AddChild("Play");
    // Right of centre and up: (960 + 400, 540 - 200) on the canvas, half that on the screen.
    Place(button, {400, 200}, {320, 110});
    // The box runs over 600..760 by 142.5..197.5 on the screen; the samples below lie one to two
    // pixels to either side of those edges.
    button.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    button.AddComponent<engine::Button>();
    const Picture picture = Render();
    EXPECT_TRUE(Near(picture.At(680, 170), {255, 0, 0}));
    // Just inside each edge of the 160 x 55 box centred there, and just outside.
    EXPECT_TRUE(Near(picture.At(601, 144), {255, 0, 0}));
    EXPECT_TRUE(Near(picture.At(758, 196), {255, 0, 0}));
    EXPECT_TRUE(Near(picture.At(598, 170), {128, 128, 128}));
    EXPECT_TRUE(Near(picture.At(680, 199), {128, 128, 128}));
}

TEST_F(UiRenderTest, ChildrenLayOutAgainstTheirParentsAnchorsAndPivots) {
    GameObject& canvas = Screen();
    GameObject& panel = canvas.AddChild("Panel");
    Place(panel, {0, 0}, {800, 400});
    // Anchored to the panel's upper-right corner with its pivot there: it hangs inside the corner.
    GameObject& badge = panel.AddChild("Badge");
    auto& rect = badge.AddComponent<engine::RectTransform>();
    // Both anchors on one point leave no span between them, so the size delta is the plain size,
    // 100 x 50. The pivot in the same corner puts the badge's own upper-right corner there.
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 50});
    badge.AddComponent<engine::Image>().SetColor({0, 0, 1, 1});
    const Picture picture = Render(1920, 1080);
    // The panel spans 560..1360 by 340..740 on screen; the badge its top-right 100 x 50.
    EXPECT_TRUE(Near(picture.At(1355, 345), {0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(1265, 385), {0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(1255, 345), {128, 128, 128}));
    EXPECT_TRUE(Near(picture.At(1355, 395), {128, 128, 128}));
}

TEST_F(UiRenderTest, LayoutRectanglesOutsideAnyCanvasAreDrawnOverTheCanvases) {
    Screen();
    // A screen made under a plain object, as the fight's screens are: stretched over the default
    // reference rectangle, its bar in the top-left quarter.
    GameObject& fight = engine.CreateGameObject("Fight");
    GameObject& screen = fight.AddChild("BattleGUI");
    Stretch(screen);
    GameObject& bar = screen.AddChild("LifeBar");
    auto& rect = bar.AddComponent<engine::RectTransform>();
    // Anchors from (0, 0.5) to (0.5, 1), with y upwards, take the left half and the upper half:
    // 0..480 by 0..270 on the screen.
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    bar.AddComponent<engine::Image>().SetColor({1, 0.5f, 0, 1});
    const Picture picture = Render();
    EXPECT_TRUE(Near(picture.At(10, 10), {255, 128, 0}));
    EXPECT_TRUE(Near(picture.At(470, 260), {255, 128, 0}));
    // Just past the bar's lower-right corner the canvas behind must still show, which proves the
    // screen object itself paints nothing.
    EXPECT_TRUE(Near(picture.At(490, 280), {128, 128, 128}));
}

TEST_F(UiRenderTest, AScreenOfAnotherShapeIsLetterboxed) {
    Screen();
    // 800 x 800: the 16:9 canvas is 800 x 450 in the middle, black bars above and below.
    const Picture picture = Render(800, 800);
    // The bars are (800 - 450) / 2 = 175 rows each, so the canvas fills rows 175 to 625. The
    // samples at 176 and 172 sit on either side of the upper edge, and 628 is in the lower bar.
    EXPECT_TRUE(Near(picture.At(400, 400), {128, 128, 128}));
    EXPECT_TRUE(Near(picture.At(400, 176), {128, 128, 128}));
    EXPECT_TRUE(Near(picture.At(400, 172), {0, 0, 0}));
    EXPECT_TRUE(Near(picture.At(400, 628), {0, 0, 0}));
}

TEST_F(UiRenderTest, ADialogsShadeDarkensTheScreenBelowIt) {
    // Made first, yet its higher sorting order puts it above.
    GameObject& dialogs = MakeCanvas("Dialogs", 100);
    GameObject& screen = Screen();
    GameObject& yellow = screen.AddChild("Play");
    // Its middle falls on (180, 270). The panel begins at column 205, so the sample there sees the
    // button through the shade alone.
    Place(yellow, {-600, 0}, {320, 110});
    yellow.AddComponent<engine::Image>().SetColor({1, 1, 0, 1});
    GameObject& dialog = dialogs.AddChild("MessageBoxPopup");
    Stretch(dialog);
    GameObject& shade = dialog.AddChild("Shade");
    Stretch(shade);
    // Black at 0.6 leaves 0.4 of what is below: 255 becomes 102 and the grey 128 becomes 51.
    shade.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    GameObject& panel = dialog.AddChild("Panel");
    Place(panel, {0, 0}, {1100, 700});
    // The panel comes after the shade among the dialog's children and is drawn over it, so its
    // colour must arrive undimmed.
    panel.AddComponent<engine::Image>().SetColor({0, 0.5f, 1, 1});
    const Picture picture = Render();
    EXPECT_TRUE(Near(picture.At(480, 270), {0, 128, 255}));
    EXPECT_TRUE(Near(picture.At(180, 270), {102, 102, 0}));  // the button at 40 %
    EXPECT_TRUE(Near(picture.At(900, 40), {51, 51, 51}));    // the background at 40 %
}

TEST_F(UiRenderTest, CanvasGroupsAndColoursMultiplyTheirAlphas) {
    GameObject& canvas = Screen();
    GameObject& group = canvas.AddChild("Group");
    Stretch(group);
    group.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = group.AddChild("Inner");
    Stretch(inner);
    // The two groups give 0.5 * 0.5 = 0.25, and the white square ends at 128 + 0.25 * 127, about
    // 160.
    inner.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    GameObject& white = inner.AddChild("White");
    Place(white, {0, 0}, {200, 200});
    white.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
    GameObject& alone = group.AddChild("Alone");
    Place(alone, {500, 0}, {200, 200});
    auto& aloneGroup = alone.AddComponent<engine::CanvasGroup>();
    // Cuts this object off from the 0.5 of the group above it. Only the image's own alpha of 0.5
    // remains, giving 128 + 0.5 * 127, about 191; with the parent's share it would be near 160.
    aloneGroup.SetIgnoreParentGroups(true);
    alone.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.5f});
    const Picture picture = Render();
    EXPECT_TRUE(Near(picture.At(480, 270), {160, 160, 160}));  // a quarter of white over grey
    EXPECT_TRUE(Near(picture.At(730, 270), {191, 191, 191}));  // its own half, the parents' ignored
}

TEST_F(UiRenderTest, InactiveObjectsAndDisabledImagesAreNotDrawn) {
    GameObject& canvas = Screen();
    GameObject& hidden = canvas.AddChild("Hidden");
    Place(hidden, {0, 0}, {200, 200});
    hidden.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    // Two ways of not being drawn are tested side by side: here the whole object is switched off,
    // and below only its image.
    hidden.SetActive(false);
    GameObject& off = canvas.AddChild("Off");
    Place(off, {400, 0}, {200, 200});
    auto& offImage = off.AddComponent<engine::Image>();
    offImage.SetColor({1, 0, 0, 1});
    offImage.SetEnabled(false);
    const Picture picture = Render();
    EXPECT_TRUE(Near(picture.At(480, 270), {128, 128, 128}));
    EXPECT_TRUE(Near(picture.At(680, 270), {128, 128, 128}));
}

TEST_F(UiRenderTest, WhatIsToldToHideIsNotDrawnAndWhatIsToldToShowIs) {
    GameObject& canvas = Screen();
    GameObject& hidden = canvas.AddChild("Hidden");
    Place(hidden, {0, 0}, {200, 200});
    // The flag is set on the parent, and the red image is on a child without an animator of its
    // own, so the child can vanish only through its parent.
    hidden.AddComponent<engine::Animator>().SetBool("Shown", false);
    GameObject& inside = hidden.AddChild("Inside");
    Stretch(inside);
    inside.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    GameObject& shown = canvas.AddChild("Shown");
    Place(shown, {400, 0}, {200, 200});
    // The counterpart guards against an animator hiding its object whatever the flag says.
    shown.AddComponent<engine::Animator>().SetBool("Shown", true);
    shown.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    const Picture picture = Render();
    EXPECT_TRUE(Near(picture.At(480, 270), {128, 128, 128})) << "hidden with everything below it";
    EXPECT_TRUE(Near(picture.At(680, 270), {255, 0, 0}));
}

TEST_F(UiRenderTest, AButtonThatTakesNoInputIsDimmed) {
    GameObject& canvas = Screen();
    GameObject& button = canvas.AddChild("Buy");
    Place(button, {0, 0}, {320, 110});
    button.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
    // White dimmed to 78 % is 199, and half of that with half of the 128 behind it gives about
    // 163.
    button.AddComponent<engine::Button>().SetInteractable(false);
    const Picture picture = Render();
    // 78 % grey at half alpha over the background.
    EXPECT_TRUE(Near(picture.At(480, 270), {163, 163, 163}));
}

TEST_F(UiRenderTest, AHorizontalFillShowsItsShareFromTheLeft) {
    GameObject& canvas = Screen();
    GameObject& bar = canvas.AddChild("Life");
    Place(bar, {0, 0}, {800, 100});
    auto& image = bar.AddComponent<engine::Image>();
    image.SetColor({0, 1, 0, 1});
    // The fill amount is tested together with this type and the horizontal method; the colour and
    // rectangle alone would give a full bar.
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    const Picture picture = Render();
    // The bar spans 280..680 on screen; a quarter reaches 380.
    EXPECT_TRUE(Near(picture.At(300, 270), {0, 255, 0}));
    EXPECT_TRUE(Near(picture.At(376, 270), {0, 255, 0}));
    // The samples at 376 and 384 stand four pixels to either side of the fill's end. Past it the
    // background shows, so the empty part of the bar is not painted.
    EXPECT_TRUE(Near(picture.At(384, 270), {128, 128, 128}));
}

TEST_F(UiRenderTest, ANamedSpriteWithoutAPictureShowsAPanelInTheNamesColour) {
    GameObject& canvas = Screen();
    GameObject& first = canvas.AddChild("First");
    Place(first, {-400, 0}, {256, 256});
    first.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/ButtonFrame"));
    GameObject& second = canvas.AddChild("Second");
    Place(second, {400, 0}, {256, 256});
    second.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/DialogFrame"));
    const Picture picture = Render(1920, 1080);
    // The expected colour comes from the renderer's own PanelColorOf, so the test holds the
    // drawing to that function without fixing which colour a name gets.
    auto expected = [](const std::string& name) {
        const Color color = UiRenderer::PanelColorOf(name);
        return Picture::Pixel{static_cast<std::uint8_t>(std::lround(color.r * 255)),
                              static_cast<std::uint8_t>(std::lround(color.g * 255)),
                              static_cast<std::uint8_t>(std::lround(color.b * 255)), 255};
    };
    // Inside the frame, clear of the initials in the middle.
    EXPECT_TRUE(Near(picture.At(560 - 100, 540 - 100), expected("UI/ButtonFrame"), 6));
    EXPECT_TRUE(Near(picture.At(1360 - 100, 540 - 100), expected("UI/DialogFrame"), 6));
    // The two names must give colours that differ by more than 10 on some channel, or the checks
    // above could not tell one panel from the other.
    EXPECT_FALSE(Near(expected("UI/ButtonFrame"), expected("UI/DialogFrame"), 10));
    // The initials are drawn in the middle: the centre rows differ from the plain panel.
    int differing = 0;
    // Reads 120 pixels of the middle row. The wide tolerance of 20 keeps small shading differences
    // from being counted as letters.
    for (int x = 500; x < 620; ++x)
        if (!Near(picture.At(x, 540), expected("UI/ButtonFrame"), 20)) ++differing;
    EXPECT_GT(differing, 5);
}

TEST_F(UiRenderTest, APanelUnderALabelShowsNoInitialsToClashWithIt) {
    GameObject& canvas = Screen();
    GameObject& button = canvas.AddChild("Play");
    Place(button, {0, 0}, {256, 256});
    button.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/ButtonFrame"));
    // The label spans the middle, its text written along its top edge, clear of the middle.
    GameObject& label = button.AddChild("Label");
    // The rectangle is kept in a variable because the test moves the label later on.
    auto& rect = Place(label, {0, 0}, {240, 200});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Play");
    text.SetFontSize(30);
    // The label covers rows 440 to 640, and its line of text hugs the top, above the rows 520 to
    // 560 that are examined. Whatever differs there is therefore the initials and not the label.
    text.SetAlignment(engine::TextAnchor::UpperCenter);
    const Color color = UiRenderer::PanelColorOf("UI/ButtonFrame");
    const Picture::Pixel plain{static_cast<std::uint8_t>(std::lround(color.r * 255)),
                               static_cast<std::uint8_t>(std::lround(color.g * 255)),
                               static_cast<std::uint8_t>(std::lround(color.b * 255)), 255};
    // Counts the pixels of a 120 x 40 box around the button's middle that are off the plain panel
    // colour.
    auto middleDiffers = [&](const Picture& picture) {
        int differing = 0;
        for (int y = 520; y < 560; ++y)
            for (int x = 900; x < 1020; ++x)
                if (!Near(picture.At(x, y), plain, 20)) ++differing;
        return differing;
    };
    EXPECT_EQ(middleDiffers(Render(1920, 1080)), 0);
    text.SetText("");
    EXPECT_GT(middleDiffers(Render(1920, 1080)), 50) << "an empty label leaves the initials";
    // A title along the top, as a dialog's, leaves them too.
    text.SetText("Play");
    // Moved up 100 units and cut to 40 high, the label covers rows 420 to 460 and no longer
    // reaches the middle. Having text is thus not enough to drop the initials; the label must also
    // lie over them.
    rect.SetAnchoredPosition({0, 100});
    rect.SetSizeDelta({240, 40});
    EXPECT_GT(middleDiffers(Render(1920, 1080)), 50);
}

TEST_F(UiRenderTest, ASpriteShippedAsAPictureIsDrawnFromItsFile) {
    testsupport::TempDirectory resources;
    Picture red;
    red.width = red.height = 4;
    red.channels = 4;
    // Sixteen pixels of four bytes each fill the 4 x 4 picture with a single colour, so scaling it
    // up to the gem's rectangle cannot change the value read.
    for (int i = 0; i < 16; ++i) red.pixels.insert(red.pixels.end(), {200, 10, 30, 255});
    std::filesystem::create_directories(resources.path() / "UI");
    // The sprite's name is the path below the resource root without the extension: UI/Gem is
    // looked up as UI/Gem.png. The folder has to exist before the save.
    ASSERT_TRUE(SavePng(red, resources.path() / "UI" / "Gem.png"));
    // Set only after the picture is saved, so a failed ASSERT above cannot leave the root changed.
    engine::Resources::SetRoot(resources.path());
    GameObject& canvas = Screen();
    GameObject& gem = canvas.AddChild("Gem");
    Place(gem, {0, 0}, {200, 200});
    gem.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/Gem"));
    const Picture picture = Render();
    // The root is shared by the whole process and the directory goes away with this test, so it is
    // reset before the checks for the tests that follow.
    engine::Resources::SetRoot({});
    EXPECT_TRUE(Near(picture.At(480, 270), {200, 10, 30}));
}

TEST_F(UiRenderTest, ALabelsTextIsDrawnInsideItsRectangleInItsColour) {
    // A bare canvas instead of Screen leaves black behind the text, so the bright pixels are the
    // letters and nothing else.
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& label = canvas.AddChild("Title");
    Place(label, {0, 200}, {1000, 100});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Fendrel");
    text.SetFontSize(60);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor({1, 1, 1, 1});
    const Picture picture = Render(1920, 1080);
    // The label spans 460..1460 by 290..390.
    EXPECT_GT(BrightPixels(picture, 460, 290, 1460, 390), 300);
    // Outside the label the limit drops to 60, and ten rows next to the label are left unread.
    EXPECT_EQ(BrightPixels(picture, 0, 0, 1920, 280, 60), 0);
    EXPECT_EQ(BrightPixels(picture, 0, 400, 1920, 1080, 60), 0);
    // Centred: about as much ink left of the middle as right of it.
    const int left = BrightPixels(picture, 460, 290, 960, 390);
    const int right = BrightPixels(picture, 960, 290, 1460, 390);
    // The letters are not symmetrical, so the halves may differ by a quarter of the total ink.
    EXPECT_NEAR(left, right, (left + right) / 4);
}

TEST_F(UiRenderTest, ALabelAlignedLeftStartsAtItsLeftEdge) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& label = canvas.AddChild("Gems");
    Place(label, {0, 0}, {1000, 100});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("50");
    text.SetFontSize(60);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    const Picture picture = Render(1920, 1080);
    // The label begins at column 460. The two digits must show within the first 100 columns, and
    // nothing may be lit from column 700 on, where centred text would still leave this check less
    // to prove than the first one.
    EXPECT_GT(BrightPixels(picture, 460, 490, 560, 590), 100);
    EXPECT_EQ(BrightPixels(picture, 700, 490, 1460, 590, 60), 0);
}

TEST_F(UiRenderTest, TheSizeMarkupGrowsItsPartOfTheLabel) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& label = canvas.AddChild("Count");
    Place(label, {0, 0}, {1800, 600});
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(40);
    // Reuses the one label: it changes the text, draws the whole canvas again and counts the ink.
    // The font size stays 40 for all three counts.
    auto inkOf = [&](const char* content) {
        text.SetText(content);
        return BrightPixels(Render(1920, 1080), 0, 0, 1920, 1080);
    };
    const int plain = inkOf("x3");
    const int marked = inkOf("<size=200%>x</size>3");
    EXPECT_GT(plain, 50);
    // The x at twice the size has about four times the ink.
    EXPECT_GT(marked, plain * 2);
    // The markup itself is not shown.
    EXPECT_LT(inkOf("<size=100%>x</size>3"), plain + plain / 5);
}

TEST_F(UiRenderTest, AToggleShowsWhetherItIsOn) {
    GameObject& canvas = Screen();
    GameObject& music = canvas.AddChild("Music");
    Place(music, {0, 0}, {400, 100});
    auto& toggle = music.AddComponent<engine::Toggle>();
    // The state is set without notifying, so the two pictures differ only by the toggle's value
    // and not by anything a handler might do.
    toggle.SetIsOnWithoutNotify(true);
    const Picture on = Render(1920, 1080);
    toggle.SetIsOnWithoutNotify(false);
    const Picture off = Render(1920, 1080);
    // The box's middle: 760 + 6 + 20 across, the row of the toggle's middle.
    EXPECT_TRUE(Near(on.At(800, 540), {38, 166, 64}));
    EXPECT_TRUE(Near(off.At(800, 540), {64, 64, 64}));
}

TEST_F(UiRenderTest, AnAlertLineIsUpForItsMessagesTimeAndGoesAtOnceWhenHidden) {
    GameObject& canvas = Screen();
    GameObject& line = canvas.AddChild("MainAlert");
    Place(line, {0, 0}, {400, 200});
    auto& animator = line.AddComponent<engine::Animator>();
    line.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    OffscreenFrame frame(960, 540);
    // Draws again at each call, so the pixel belongs to the moment it is asked for. The point is
    // the middle of the line's rectangle.
    auto shown = [&] {
        frame.Render(engine);
        return frame.Capture().At(480, 270);
    };
    const Picture::Pixel red{255, 0, 0, 255};
    const Picture::Pixel grey{128, 128, 128, 255};
    animator.SetTrigger("HideImmediate");
    EXPECT_TRUE(Near(shown(), grey)) << "before its first message";
    animator.SetTrigger("Show");
    EXPECT_TRUE(Near(shown(), red));
    // Time moves only through RunFor, here in steps of 0.1 s. The checks at 2.0 s and 2.6 s
    // enclose the message's 2.5 s.
    engine.RunFor(2.0, 0.1f);
    EXPECT_TRUE(Near(shown(), red)) << "2 s into its 2.5";
    engine.RunFor(0.6, 0.1f);
    EXPECT_TRUE(Near(shown(), grey)) << "its time is out";
    // A message waiting makes the one showing run at twice the speed.
    animator.SetTrigger("Show");
    animator.SetSpeed(2);
    EXPECT_TRUE(Near(shown(), red));
    // At twice the speed 2.5 s pass in 1.25 s, so the message is gone after 1.3 s; at normal speed
    // it would still be up.
    engine.RunFor(1.3, 0.1f);
    EXPECT_TRUE(Near(shown(), grey));
    // Back to normal speed, and no time is run between the last Show and the hiding, so only the
    // trigger can have taken the line away.
    animator.SetSpeed(1);
    animator.SetTrigger("Show");
    EXPECT_TRUE(Near(shown(), red));
    animator.SetTrigger("HideImmediate");
    EXPECT_TRUE(Near(shown(), grey)) << "hidden at once";
}

// Boxes are read at full size: a canvas unit is a screen pixel.
class LayoutHolderTest : public UiRenderTest {
protected:
    // Makes a new canvas at each call, without a background, so the gaps between children read as
    // black.
    GameObject& Holder(Vector2 size) {
        GameObject& holder = MakeCanvas("Canvas", 0).AddChild("Holder");
        Place(holder, {0, 0}, size);  // centred: its upper-left is (960 - w/2, 540 - h/2)
        return holder;
    }
    GameObject& Child(GameObject& holder, const std::string& name, Vector2 size) {
        GameObject& child = holder.AddChild(name);
        // Anchors and a position of its own, which a holder overrides.
        Place(child, {700, -300}, size);
        child.AddComponent<engine::Image>().SetColor({0, 0, 1, 1});
        return child;
    }
    // Valid only once the frame has been rendered. An object without an element gives a box of no
    // size at (-1, -1), which fails the comparison with a message instead of following a null
    // pointer.
    ScreenBox BoxOf(OffscreenFrame& frame, const GameObject& object) {
        const UiElement* element = frame.Layout().ElementOf(object);
        return element ? element->box : ScreenBox{-1, -1, 0, 0};
    }
};

::testing::AssertionResult Boxed(ScreenBox actual, ScreenBox expected) {
    if (std::abs(actual.x - expected.x) < 0.5f && std::abs(actual.y - expected.y) < 0.5f &&
        std::abs(actual.width - expected.width) < 0.5f && std::abs(actual.height - expected.height) < 0.5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "box (" << actual.x << ", " << actual.y << ", " << actual.width << " x " << actual.height
           << ") is not (" << expected.x << ", " << expected.y << ", " << expected.width << " x "
           << expected.height << ")";
}

TEST_F(LayoutHolderTest, AGridPutsItsActiveChildrenInCellsRowByRow) {
    GameObject& holder = Holder({700, 500});
    auto& grid = holder.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({160, 180});
    grid.SetSpacing({12, 12});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    // The first and third values are the left and top padding, as the cells are expected 10 to the
    // right of and 20 below the holder's corner.
    grid.SetPadding({10, 0, 20, 0});
    std::vector<GameObject*> tiles;
    for (int i = 0; i < 6; ++i) tiles.push_back(&Child(holder, "Tile(Clone)", {50, 50}));
    // The tiles after it move up by one: tile 2 takes the second column, tile 3 the third, and
    // tile 4 opens the second row.
    tiles[1]->SetActive(false);  // takes no cell
    OffscreenFrame frame(1920, 1080);
    frame.Render(engine);
    // The corner of the first cell comes to (620, 310). From there a column is 160 + 12 = 172
    // further right and a row 180 + 12 = 192 further down; the children's own 50 x 50 plays no
    // part.
    const float left = 960 - 350 + 10;
    const float top = 540 - 250 + 20;
    EXPECT_TRUE(Boxed(BoxOf(frame, *tiles[0]), {left, top, 160, 180}));
    EXPECT_TRUE(Boxed(BoxOf(frame, *tiles[2]), {left + 172, top, 160, 180}));
    EXPECT_TRUE(Boxed(BoxOf(frame, *tiles[3]), {left + 344, top, 160, 180}));
    EXPECT_TRUE(Boxed(BoxOf(frame, *tiles[4]), {left, top + 192, 160, 180}));
    EXPECT_TRUE(Boxed(BoxOf(frame, *tiles[5]), {left + 172, top + 192, 160, 180}));
    // Drawn there: the second row's second cell, and the gap beside it.
    const Picture picture = frame.Capture();
    EXPECT_TRUE(
        Near(picture.At(static_cast<int>(left + 172 + 80), static_cast<int>(top + 192 + 90)), {0, 0, 255}));
    // 166 is the middle of the 12 units between the first cell's end at 160 and the next one's
    // start at 172.
    EXPECT_TRUE(Near(picture.At(static_cast<int>(left + 166), static_cast<int>(top + 192 + 90)), {0, 0, 0}));
}

TEST_F(LayoutHolderTest, AGridCentresItsCellsByItsAlignment) {
    GameObject& holder = Holder({1000, 600});
    auto& grid = holder.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({20, 20});
    // Eight columns need 8 * 100 + 7 * 20 = 940 of the 1000 units, while a ninth would need 1060.
    // The alignment moves the block of used cells, not the row of eight that would fit.
    grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Flexible: as many columns as fit (8 of 120 in 1000), one row of three here.
    GameObject& first = Child(holder, "A", {10, 10});
    Child(holder, "B", {10, 10});
    GameObject& third = Child(holder, "C", {10, 10});
    OffscreenFrame frame(1920, 1080);
    frame.Render(engine);
    // Three cells and two gaps: 340 wide, centred on 960; 100 high, centred on 540.
    EXPECT_TRUE(Boxed(BoxOf(frame, first), {790, 490, 100, 100}));
    EXPECT_TRUE(Boxed(BoxOf(frame, third), {1030, 490, 100, 100}));
}

TEST_F(LayoutHolderTest, AColumnStacksItsChildrenAtTheirOwnSizes) {
    GameObject& holder = Holder({600, 800});
    auto& column = holder.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(12);
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    GameObject& first = Child(holder, "Member1", {400, 100});
    GameObject& second = Child(holder, "Member2", {200, 150});
    OffscreenFrame frame(1920, 1080);
    frame.Render(engine);
    // The holder's top is 540 - 400 = 140, where the first child starts. The second follows at 140
    // + 100 + 12 = 252, and each is centred on column 960 by its own width.
    EXPECT_TRUE(Boxed(BoxOf(frame, first), {760, 140, 400, 100}));
    EXPECT_TRUE(Boxed(BoxOf(frame, second), {860, 252, 200, 150}));
}

TEST_F(LayoutHolderTest, ARowLinesUpItsChildrenFromItsAlignedEnd) {
    GameObject& holder = Holder({800, 200});
    auto& row = holder.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildAlignment(engine::TextAnchor::MiddleRight);
    GameObject& first = Child(holder, "Star1", {100, 50});
    GameObject& second = Child(holder, "Star2", {100, 80});
    OffscreenFrame frame(1920, 1080);
    frame.Render(engine);
    // 210 wide against the right edge (1360); each centred across the row's height.
    EXPECT_TRUE(Boxed(BoxOf(frame, first), {1150, 515, 100, 50}));
    EXPECT_TRUE(Boxed(BoxOf(frame, second), {1260, 500, 100, 80}));
}

// One rotation with the screen points that must show the bar and those that must show the
// background. The points are pixels of the half-size picture.
struct Turn {
    const char* name;
    engine::Vector3 degrees;
    std::vector<std::pair<int, int>> red;   // on the bar
    std::vector<std::pair<int, int>> grey;  // off it
};

// The base fixture has no parameter of its own, so WithParamInterface adds it.
class TurnedBar : public UiRenderTest, public ::testing::WithParamInterface<Turn> {};

// A 400 x 100 red bar in the middle of the canvas, 200 x 50 on the half-size screen about
// (480, 270), turned about its pivot.
TEST_P(TurnedBar, IsDrawnTurnedAboutItsPivot) {
    GameObject& canvas = Screen();
    GameObject& bar = canvas.AddChild("Bar");
    Place(bar, {0, 0}, {400, 100});
    // The rotation goes on the object's transform, apart from the position and size that Place
    // sets on its RectTransform.
    bar.transform().SetLocalEulerAngles(GetParam().degrees);
    bar.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    const Picture picture = Render();
    for (const auto& [x, y] : GetParam().red)
        EXPECT_TRUE(Near(picture.At(x, y), {255, 0, 0})) << x << ", " << y;
    for (const auto& [x, y] : GetParam().grey)
        EXPECT_TRUE(Near(picture.At(x, y), {128, 128, 128})) << x << ", " << y;
}

// Unturned, the bar covers 380..580 by 245..295. At 45 degrees the point (540, 210) is 60 right
// and 60 up, 85 pixels along the bar's axis and so inside its half length of 100; the mirrored
// points must be bare. Turned 60 degrees about y, the half width is 50, so 525 is on the bar and
// 545 is off it.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedBar,
    ::testing::Values(
        Turn{"Unturned", {0, 0, 0}, {{570, 270}, {390, 270}}, {{480, 310}, {480, 230}}},
        // A quarter turn stands it up: 50 wide and 200 high.
        Turn{"QuarterAboutZ", {0, 0, 90}, {{480, 190}, {480, 350}}, {{570, 270}, {390, 270}}},
        // Counter-clockwise as seen: its right end rises.
        Turn{"EighthAboutZ", {0, 0, 45}, {{540, 210}, {420, 330}}, {{540, 330}, {420, 210}}},
        Turn{"BackwardsEighthAboutZ", {0, 0, -45}, {{540, 330}, {420, 210}}, {{540, 210}, {420, 330}}},
        // Turned out of the screen's plane it is seen narrowed: cos 60 = half as wide.
        Turn{"SixthAboutY", {0, 60, 0}, {{525, 270}, {435, 270}}, {{545, 270}, {415, 270}}}),
    [](const ::testing::TestParamInfo<Turn>& turn) { return turn.param.name; });

TEST_F(UiRenderTest, ChildrenTurnWithTheirParentAboutItsPivot) {
    GameObject& canvas = Screen();
    GameObject& wheel = canvas.AddChild("Wheel");
    Place(wheel, {0, 0}, {200, 200});
    // The wheel has no image; only its turn matters here, and it shows through the spoke.
    wheel.transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& spoke = wheel.AddChild("Spoke");
    // Right of the wheel's middle; a quarter turn of the wheel carries it above.
    Place(spoke, {300, 0}, {100, 100});
    spoke.AddComponent<engine::Image>().SetColor({0, 0, 1, 1});
    const Picture picture = Render();
    // The spoke's 300 units are 150 pixels, carried from the right of (480, 270) to straight above
    // it. The next check reads the place it would have without the turn.
    EXPECT_TRUE(Near(picture.At(480, 120), {0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(630, 270), {128, 128, 128}));
}

TEST_F(UiRenderTest, ATurnedLabelsTextRunsAlongItsTurnedRectangle) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& label = canvas.AddChild("Banner");
    Place(label, {0, 0}, {1000, 120});
    // The rectangle is still given as 1000 wide and 120 high; the quarter turn makes it columns
    // 900 to 1020 and rows 40 to 1040.
    label.transform().SetLocalEulerAngles({0, 0, 90});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Fendrel Fendrel");
    text.SetFontSize(80);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    const Picture picture = Render(1920, 1080);
    // Stood up: 120 wide and 1000 high about the middle of the screen.
    EXPECT_GT(BrightPixels(picture, 900, 40, 1020, 1040), 1000);
    // Lines of text left unturned would run 1000 pixels across and light up these side areas,
    // which start ten pixels from the rectangle.
    EXPECT_EQ(BrightPixels(picture, 0, 0, 890, 1080, 60), 0);
    EXPECT_EQ(BrightPixels(picture, 1030, 0, 1920, 1080, 60), 0);
    // The text reads upward: it spreads along the whole height, not only across its middle.
    EXPECT_GT(BrightPixels(picture, 900, 100, 1020, 400), 200);
    EXPECT_GT(BrightPixels(picture, 900, 680, 1020, 980), 200);
}

TEST_F(UiRenderTest, APressReachesATurnedButtonWhereItIsDrawnOnly) {
    GameObject& canvas = Screen();
    GameObject& button = canvas.AddChild("Spin");
    Place(button, {0, 0}, {400, 400});
    button.transform().SetLocalEulerAngles({0, 0, 45});
    // The image gives the button a surface; the layout is then asked directly, without a window or
    // events.
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    OffscreenFrame frame(960, 540);
    frame.Render(engine);
    // A diamond on the half-size screen: its tips 141 pixels from the middle, its bounds' corners bare.
    EXPECT_EQ(frame.Layout().PressTarget(480, 270 - 130), &button);
    EXPECT_EQ(frame.Layout().PressTarget(480 + 130, 270), &button);
    // 120 + 120 = 240 is off the diamond, though each distance alone is within its bounds. The
    // background lies there, but it is no button, so the answer is null.
    EXPECT_EQ(frame.Layout().PressTarget(480 + 120, 270 - 120), nullptr);
    EXPECT_EQ(frame.Layout().PressTarget(480 - 120, 270 + 120), nullptr);
}

}  // namespace
}  // namespace window
