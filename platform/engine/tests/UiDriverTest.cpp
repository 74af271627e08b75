/*
 * Works a small UI through paths and checks what the driver lets through. The Driving fixture
 * gives each of its tests a Canvas with a button and a text, plus a Dialogs object whose children
 * count as dialog layers. An action sent through the driver either reaches its control, where a
 * handler bumps a counter, or returns a failed result, and the counters show that refused actions
 * had no effect. The other tests cover path lookup, reading values back, and the text dump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/TestEngine.h"

using engine::GameObject;
using engine::UiDriver;
using testsupport::TestEngine;

namespace {

// Stands in for the ui library's dialog manager: its children are the dialogs, bottom to top.
class FakeDialogs : public engine::Component, public engine::DialogHost {
public:
    // Tests add a dialog here to mark it as closing while it is still a child of this object and
    // still active.
    std::vector<engine::Ref<GameObject>> closing;

    // Layers are reported in child order, so the dialog added last is the topmost. An object
    // counts as closing if any entry in the closing list refers to it.
    void CollectDialogs(std::vector<engine::DialogLayer>& out) const override {
        for (const auto& child : gameObject().children()) {
            bool isClosing = false;
            for (const auto& ref : closing) isClosing = isClosing || ref.Get() == child.get();
            out.push_back({child.get(), child->name(), isClosing});
        }
    }
};

class FakeScreens : public engine::Component, public engine::ScreenHost {
public:
    std::optional<engine::ScreenState> ShownScreen() const override {
        return engine::ScreenState{"HomeScreen", "Home", 1, false};
    }
};

class Driving : public ::testing::Test {
protected:
    Driving() : driver(engine) {
        GameObject& canvas = engine.CreateGameObject("Canvas");
        group = &canvas.AddComponent<engine::CanvasGroup>();
        GameObject& play = canvas.AddChild("Play");
        play.AddComponent<engine::Button>().onClick += [this] { ++scenePresses; };
        GameObject& title = canvas.AddChild("Title");
        title.AddComponent<engine::Text>().SetText("Fendrel");
        dialogs = &engine.CreateGameObject("Dialogs").AddComponent<FakeDialogs>();
    }

    // A dialog with an OK button that counts its presses.
    GameObject& OpenDialog(const char* type) {
        // The new dialog becomes the last child and so lies above those opened earlier. Its type
        // doubles as its object name, which is what both kinds of path look up.
        GameObject& dialog = dialogs->gameObject().AddChild(type);
        GameObject& ok = dialog.AddChild("Ok");
        ok.AddComponent<engine::Button>().onClick += [this] { ++dialogPresses; };
        return dialog;
    }

    // Must stay declared before driver: members are built in declaration order, and the driver is
    // constructed from this engine.
    TestEngine engine;
    UiDriver driver;
    engine::CanvasGroup* group = nullptr;
    FakeDialogs* dialogs = nullptr;
    int scenePresses = 0;
    int dialogPresses = 0;
};

TEST_F(Driving, PressesAButtonThatTakesInput) {
    EXPECT_TRUE(driver.Press("Canvas/Play"));
    EXPECT_EQ(scenePresses, 1);
}

TEST_F(Driving, RefusesAButtonInAGroupThatIsNotInteractable) {
    // The flag sits on the Canvas, not on the button, so the driver has to look at the groups
    // above a control as well.
    group->SetInteractable(false);
    const utility::Status result = driver.Press("Canvas/Play");
    ASSERT_FALSE(result);
    EXPECT_NE(result.Error().find("not interactable"), std::string::npos) << result.Error();
    // Interactable is restored first, so the second refusal can only come from the raycast flag: a
    // group that does not block raycasts lets no press reach its button.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(driver.Press("Canvas/Play"));
    EXPECT_EQ(scenePresses, 0);
}

TEST_F(Driving, RefusesWhatIsMissingInactiveOrNotAControl) {
    EXPECT_FALSE(driver.Press("Canvas/Nothing"));
    // Title exists and is active but has only a Text, so there is nothing on it to press.
    EXPECT_FALSE(driver.Press("Canvas/Title"));
    engine.Find("Canvas/Play")->SetActive(false);
    EXPECT_FALSE(driver.Press("Canvas/Play"));
    EXPECT_EQ(scenePresses, 0);
}

TEST_F(Driving, OnlyTheTopmostOpenDialogTakesPresses) {
    GameObject& lower = OpenDialog("MessageBoxPopup");
    GameObject& upper = OpenDialog("YesNoPopup");
    const utility::Status underDialog = driver.Press("Canvas/Play");
    ASSERT_FALSE(underDialog);
    // The error names the dialog in the way, which tells the caller what has to be closed first.
    EXPECT_NE(underDialog.Error().find("YesNoPopup"), std::string::npos) << underDialog.Error();
    EXPECT_FALSE(driver.Press("Dialogs/MessageBoxPopup/Ok"));
    EXPECT_TRUE(driver.Press("Dialogs/YesNoPopup/Ok"));
    EXPECT_EQ(dialogPresses, 1);

    // A closing dialog is no longer a layer: the one below takes presses again.
    dialogs->closing.emplace_back(&upper);
    // Only the closing mark has changed; the upper dialog was not removed. This press brings
    // dialogPresses from 1 to 2.
    EXPECT_TRUE(driver.Press("@MessageBoxPopup/Ok"));
    EXPECT_EQ(driver.TopOpenDialog()->root.Get(), &lower);
    // With both dialogs closing no open layer is left, so the scene's own button can be pressed
    // again.
    dialogs->closing.emplace_back(&lower);
    EXPECT_TRUE(driver.Press("Canvas/Play"));
    EXPECT_EQ(dialogPresses, 2);
    EXPECT_EQ(scenePresses, 1);
}

TEST_F(Driving, DialogPathsStartAtTheTopmostDialogOfTheirType) {
    OpenDialog("MessageBoxPopup");
    GameObject& second = OpenDialog("MessageBoxPopup");
    // Two dialogs share the type, and the path resolves to the later one because it lies on top.
    EXPECT_EQ(driver.Find("@MessageBoxPopup"), &second);
    EXPECT_EQ(driver.Find("@MessageBoxPopup/Ok"), second.FindChild("Ok"));
    EXPECT_EQ(driver.Find("@WaitingPopup/Ok"), nullptr);
}

struct IndexedPathCase {
    const char* name;
    const char* path;
    // Values from 10 up name a child of the dialog instead: 11 means GetChild(11 - 10), its second
    // Row.
    int tile;  // which of the three tiles the path names, -1 none
};

class IndexedPaths : public ::testing::TestWithParam<IndexedPathCase> {};

// Alike items in a list share a name: "[N]" picks one of them, counted from 1.
TEST_P(IndexedPaths, NameTheNthChildOfThatName) {
    TestEngine engine;
    UiDriver driver(engine);
    GameObject& grid = engine.CreateGameObject("Canvas").AddChild("Grid");
    // Placed ahead of the tiles so that child position and tile number differ. Counting all
    // children would make Tile[1] land on this label.
    grid.AddChild("Label");
    std::vector<GameObject*> tiles;
    for (int i = 0; i < 3; ++i) tiles.push_back(&grid.AddChild("Tile"));
    // Only the second tile has a badge, so Tile[2]/Badge resolves while Tile[1]/Badge finds
    // nothing.
    tiles[1]->AddChild("Badge");
    GameObject& dialogs = engine.CreateGameObject("Dialogs");
    dialogs.AddComponent<FakeDialogs>();
    GameObject& dialog = dialogs.AddChild("ListPopup");
    for (int i = 0; i < 2; ++i) dialog.AddChild("Row");
    const IndexedPathCase& c = GetParam();
    GameObject* const found = driver.Find(c.path);
    if (c.tile < 0) {
        EXPECT_EQ(found, nullptr);
    } else if (c.tile >= 10) {
        EXPECT_EQ(found, dialog.GetChild(c.tile - 10));
    } else if (std::string(c.path).ends_with("Badge")) {
        // A path ending in Badge names the child, so tile tells which tile that badge is looked up
        // under.
        EXPECT_EQ(found, tiles[static_cast<size_t>(c.tile)]->FindChild("Badge"));
    } else {
        EXPECT_EQ(found, tiles[static_cast<size_t>(c.tile)]);
    }
}

// Indices outside 1 to 3 must find nothing, not fall back to a neighbouring tile. HugeIndex does
// not fit in 32 bits, so it also checks that an oversized number is not cut down to one that
// happens to match. Tile[x] is taken as a literal name, which no child has.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexedPaths,
    ::testing::Values(IndexedPathCase{"BareNameIsTheFirst", "Canvas/Grid/Tile", 0},
                      IndexedPathCase{"OneIsTheFirst", "Canvas/Grid/Tile[1]", 0},
                      IndexedPathCase{"Second", "Canvas/Grid/Tile[2]", 1},
                      IndexedPathCase{"Last", "Canvas/Grid/Tile[3]", 2},
                      IndexedPathCase{"PastTheLast", "Canvas/Grid/Tile[4]", -1},
                      IndexedPathCase{"Zero", "Canvas/Grid/Tile[0]", -1},
                      IndexedPathCase{"OnThrough", "Canvas/Grid/Tile[2]/Badge", 1},
                      IndexedPathCase{"NoSuchChildBelow", "Canvas/Grid/Tile[1]/Badge", -1},
                      IndexedPathCase{"NotANumberIsAName", "Canvas/Grid/Tile[x]", -1},
                      IndexedPathCase{"HugeIndex", "Canvas/Grid/Tile[99999999999]", -1},
                      IndexedPathCase{"InADialog", "@ListPopup/Row[2]", 11},
                      IndexedPathCase{"NoRootToStartFrom", "Tile[2]", -1}),
    [](const ::testing::TestParamInfo<IndexedPathCase>& entry) { return std::string(entry.param.name); });

TEST_F(Driving, SetsTogglesAndLiftsPointersThroughTheSameChecks) {
    GameObject& canvas = *engine.Find("Canvas");
    auto& toggle = canvas.AddChild("Music").AddComponent<engine::Toggle>();
    int lifts = 0;
    canvas.AddChild("Splash").AddComponent<engine::EventTrigger>().onPointerUp += [&] { ++lifts; };

    // Setting it off first gives a known state, so the press that follows must flip it to on.
    EXPECT_TRUE(driver.SetToggle("Canvas/Music", false));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_TRUE(driver.Press("Canvas/Music"));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(driver.PointerUp("Canvas/Splash"));
    EXPECT_FALSE(driver.PointerUp("Canvas/Title"));  // nothing there listens

    OpenDialog("MessageBoxPopup");
    // The open dialog covers the canvas, so both calls are refused. The toggle stays on and lifts
    // stays at 1 from before the dialog opened.
    EXPECT_FALSE(driver.SetToggle("Canvas/Music", false));
    EXPECT_FALSE(driver.PointerUp("Canvas/Splash"));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(lifts, 1);
}

TEST_F(Driving, ReadsTextsSpritesColoursActiveFlagsAndAnchors) {
    GameObject& canvas = *engine.Find("Canvas");
    GameObject& fill = canvas.AddChild("Fill");
    auto& rect = fill.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0.7f, 1});
    auto& image = fill.AddComponent<engine::Image>();
    image.SetColor({1, 0, 0, 1});

    EXPECT_EQ(driver.TextOf("Canvas/Title"), "Fendrel");
    EXPECT_EQ(driver.SpriteOf("Canvas/Fill"), "");
    image.SetSprite(engine::Sprite::Named("Portraits/Hero01"));
    EXPECT_EQ(driver.SpriteOf("Canvas/Fill"), "Portraits/Hero01");
    EXPECT_EQ(driver.ColorOf("Canvas/Fill"), (engine::Color{1, 0, 0, 1}));
    // The anchors come back as a pair of minimum and maximum, so second is the value given to
    // SetAnchorMax.
    EXPECT_EQ(driver.AnchorsOf("Canvas/Fill")->second, (engine::Vector2{0.7f, 1}));
    fill.SetActive(false);
    EXPECT_EQ(driver.IsActive("Canvas/Fill"), false);
    EXPECT_EQ(driver.TextOf("Canvas/Fill"), std::nullopt);
    EXPECT_EQ(driver.AnchorsOf("Canvas/Title"), std::nullopt);  // a plain transform has none
}

TEST_F(Driving, DumpListsTheVisibleElementsByLayer) {
    engine.CreateGameObject("Navigator").AddComponent<FakeScreens>();
    GameObject& hidden = engine.Find("Canvas")->AddChild("Faded");
    // Zero alpha on the group hides everything below it, so the Secret text must not appear in the
    // dump although its object is active.
    hidden.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    hidden.AddChild("Secret").AddComponent<engine::Text>().SetText("unseen");
    GameObject& dialog = OpenDialog("MessageBoxPopup");
    dialog.AddChild("Caption").AddComponent<engine::Text>().SetText("Say \"hi\"");

    // The open dialog is why Canvas/Play is listed as no-input while the dialog's Ok is listed as
    // input. Elements follow child order, so Ok comes before the Caption added later. Quotes
    // inside a text are escaped with a backslash, which keeps the end of each quoted string clear.
    // The whole string is compared, so any change to the format has to be made here too.
    EXPECT_EQ(driver.Dump(),
              "scene: Untitled\n"
              "screen: HomeScreen (index 1)\n"
              "dialogs: MessageBoxPopup\n"
              "[scene]\n"
              "button Canvas/Play no-input\n"
              "text Canvas/Title \"Fendrel\"\n"
              "[dialog 1: MessageBoxPopup]\n"
              "button Dialogs/MessageBoxPopup/Ok input\n"
              "text Dialogs/MessageBoxPopup/Caption \"Say \\\"hi\\\"\"\n");
}

TEST_F(Driving, ListsTheSceneLoadRequests) {
    engine.LoadScene("Nowhere");  // not in the build: logged, still listed
    EXPECT_EQ(driver.SceneLoadRequests(), (std::vector<std::string>{"Nowhere"}));
}

}  // namespace
