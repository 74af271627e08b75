/*
 * Builds the main menu scene, the logo scene and three dialogs entirely in code.
 * BuildMainMenuScene creates the canvas, calls one builder for each screen, and lists the results
 * in the navigator, whose indices other code relies on. Each builder adds its screen, binds
 * buttons to the screen's methods and stores pointers to the parts that the screen updates itself.
 * The scene controller is made after the screens, because it looks for them. RegisterMenuContent
 * stores the builders; the widget, shop and top bar templates used here must be registered before
 * the scene is built.
 */
#include "content/menu/MenuContent.h"

#include <string>

#include "content/dev/DevTemplates.h"
#include "content/menu/MenuDecorations.h"
#include "content/story/ChapterListTemplates.h"
#include "content/story/StoryMapTemplates.h"
#include "content/ui/TeamTemplates.h"
#include "content/ui/UiBuilders.h"
#include "content/ui/UiTemplates.h"
#include "interface/devtools/CheatController.h"
#include "interface/dialogs/IdentityModePopup.h"
#include "interface/dialogs/InternetCheckPopup.h"
#include "interface/dialogs/OnlineModePopup.h"
#include "interface/menu/LogoSceneManager.h"
#include "interface/menu/MainMenuSceneManager.h"
#include "interface/screens/CharacterPickScreen.h"
#include "interface/screens/CharacterTrainScreen.h"
#include "interface/screens/CollectionScreen.h"
#include "interface/screens/GymScreen.h"
#include "interface/screens/MainScreen.h"
#include "interface/screens/ShopScreen.h"
#include "interface/screens/SplashScreen.h"
#include "interface/screens/StagePickScreen.h"
#include "interface/screens/StoryChapterProgressScreen.h"
#include "interface/screens/StoryChapterSelectionScreen.h"
#include "interface/screens/StoryVictoryScreen.h"
#include "interface/screens/TeamPickScreen.h"
#include "interface/screens/VersusMenuScreen.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/ChildEnabler.h"
#include "interface/widgets/MainMenuBackButton.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/AnimationCurve.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

// Positions below are offsets from the middle, so half of this, 960 by 540, is the limit. The
// corner buttons at 720 and 420 stay inside it.
constexpr Vector2 CanvasSize{1920, 1080};

// A hero tile from the widget templates, under `parent`: a responsive tile or a plain picture.
interface::CharacterButton& HeroTile(GameObject& parent, bool responsive) {
    using interface::CharacterButton;
    // Either template must carry a CharacterButton on its root object, since the component is
    // looked up there and dereferenced at once.
    GameObject* tile = engine::Engine::Current().Instantiate(
        responsive ? CharacterButton::TemplateName : CharacterButton::PictureTemplateName, &parent);
    return *tile->GetComponent<CharacterButton>();
}

// Six columns of 160 with five gaps of 12 take 1020, which fits the width of 1100 that the callers
// pass. A seventh column would need 1192, so cell size, column count and width have to change
// together.
GameObject& TileGrid(GameObject& parent, Vector2 position, Vector2 size) {
    GameObject& grid = parent.AddChild("Tiles");
    Place(grid, position, size);
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({160, 180});
    layout.SetSpacing({12, 12});
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(6);
    return grid;
}

// Screen is deduced from both the object and the method, and the two must agree. A method that the
// screen merely inherits has its base class's type, so passing one makes deduction fail; it has to
// be declared in the screen class itself.
template <class Screen>
engine::Button& Button(GameObject& parent, const char* name, Vector2 position, const char* key,
                       Screen& screen, void (Screen::*action)()) {
    engine::Button& button = AddLocalizedButton(parent, name, position, key);
    button.Bind(screen, action);
    return button;
}

// Like Button, but the number is fixed at binding time and passed to the action on each press, so
// one method can serve a whole menu.
template <class Screen>
engine::Button& ItemButton(GameObject& parent, const char* name, Vector2 position, const char* key,
                           Screen& screen, void (Screen::*action)(int), int index) {
    engine::Button& button = AddLocalizedButton(parent, name, position, key);
    button.Bind(screen, action, index);
    return button;
}

interface::SplashScreen& BuildSplash(GameObject& canvas) {
    auto& screen = AddScreen<interface::SplashScreen>(canvas, "SplashScreen");
    GameObject& root = screen.gameObject();
    // The background goes on the screen's own object, which leaves the title, the hint and the
    // touch area as its children.
    root.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/Splash/Background"));
    // The title is a name and stays the same in every language, so unlike the hint below it gets
    // no key.
    AddLabel(root, "Title", {0, 120}, {1400, 240}, "Fendrel", 160);
    LocalizeLabel(AddLabel(root, "TapToStart", {0, -300}, {1200, 80}, "", 48), "MainMenu.Splash.TapToStart");
    GameObject& touch = root.AddChild("TouchArea");
    // Stretched over the screen, so a release counts wherever it happens and not just on the
    // hint's text.
    Stretch(touch);
    // With all four components at zero the image adds an area to the object without hiding the
    // background or the labels.
    touch.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    // The handler keeps a Ref instead of a plain pointer. If the screen is gone when the event
    // arrives, Get returns null and the release is ignored.
    touch.AddComponent<engine::EventTrigger>().onPointerUp +=
        [target = engine::Ref<interface::SplashScreen>(&screen)] {
            if (interface::SplashScreen* live = target.Get()) live->PointerUpAction();
        };
    return screen;
}

// Four mode buttons stand in a row 360 apart, at -540, -180, 180 and 540. All buttons are bound
// here; only the daily reward is also stored.
interface::MainScreen& BuildHome(GameObject& canvas) {
    using interface::MainScreen;
    auto& screen = AddScreen<MainScreen>(canvas, "MainScreen");
    GameObject& root = screen.gameObject();
    Button(root, "StoryButton", {-540, 60}, "MainMenu.Button.Story", screen,
           &MainScreen::StoryModeButtonAction);
    Button(root, "VersusButton", {-180, 60}, "MainMenu.Button.Versus", screen,
           &MainScreen::VersusModeButtonAction);
    Button(root, "TrainingButton", {180, 60}, "MainMenu.Button.Training", screen,
           &MainScreen::TrainingModeButtonAction);
    Button(root, "CollectionButton", {540, 60}, "MainMenu.Button.Collection", screen,
           &MainScreen::CollectionButtonAction);
    engine::Button& daily = Button(root, "DailyRewardButton", {-540, -300}, "MainMenu.Button.DailyReward",
                                   screen, &MainScreen::DailyRewardButtonAction);
    // The whole object is stored, so the screen can treat the button and its label as one.
    screen.dailyRewardButton = &daily.gameObject();
    Button(root, "AchievementsButton", {540, -300}, "MainMenu.Button.Achievements", screen,
           &MainScreen::ShowAchievements);
    GameObject& prestige = root.AddChild("Prestige");
    Place(prestige, {0, -300}, {400, 60});
    for (int i = 0; i < 5; ++i) {
        GameObject& mark = prestige.AddChild("Mark" + std::to_string(i + 1));
        // The five marks stand at -120, -60, 0, 60 and 120. Each is 50 wide, so 10 stays free
        // between neighbours, and the row from -145 to 145 fits in the holder's 400.
        Place(mark, {-120.0f + 60.0f * static_cast<float>(i), 0}, {50, 50});
        mark.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/PrestigeMark"));
    }
    // ChildEnabler is added after the marks, so all five are already children of its object when
    // it arrives. A mark outside "Prestige" would not be among them.
    screen.prestigeDisplay = &prestige.AddComponent<interface::ChildEnabler>();
    return screen;
}

// All entries share one click method and differ only in the number they pass, so the screen stores
// no button.
interface::VersusMenuScreen& BuildVersusMenu(GameObject& canvas) {
    using interface::VersusMenuScreen;
    auto& screen = AddScreen<VersusMenuScreen>(canvas, "VersusMenuScreen");
    GameObject& root = screen.gameObject();
    LocalizeLabel(AddLabel(root, "Title", {0, 330}, {1200, 100}, "", 72), "MainMenu.Button.Versus");
    ItemButton(root, "SurvivalButton", {0, 150}, "MainMenu.Versus.Survival", screen,
               &VersusMenuScreen::VersusMenuItemClick, VersusMenuScreen::SurvivalItem);
    ItemButton(root, "ArcadeButton", {0, 20}, "MainMenu.Versus.Arcade", screen,
               &VersusMenuScreen::VersusMenuItemClick, VersusMenuScreen::ArcadeItem);
    ItemButton(root, "LanButton", {0, -110}, "MainMenu.Versus.Lan", screen,
               &VersusMenuScreen::VersusMenuItemClick, VersusMenuScreen::MultiplayerItem);
    // Going back is just another item of the same method, with number 3. A new entry must use a
    // number that none of the four already passes.
    ItemButton(root, "BackButton", {0, -300}, "UI.Button.Back", screen,
               &VersusMenuScreen::VersusMenuItemClick, 3);
    return screen;
}

// What the hero pick and the training pick share: the name, the tiles and the selected hero.
template <class Screen>
void BuildHeroPickLayout(Screen& screen) {
    // Any screen with these four fields can use this. The caller adds the buttons afterwards,
    // because their actions differ between the two screens.
    GameObject& root = screen.gameObject();
    // The screen gets the name of a template, not a tile: the grid is built empty here, and the
    // number of heroes is not fixed in the layout.
    screen.characterSelectionButtonTemplate = interface::CharacterButton::TemplateName;
    screen.selectedCharacterNameText = &AddLabel(root, "SelectedName", {0, 380}, {1200, 90}, "", 64);
    screen.characterSelectionButtonHolder = &TileGrid(root, {-240, -40}, {1100, 600});
    GameObject& selected = root.AddChild("SelectedHero");
    Place(selected, {640, 60}, {200, 260});
    // False picks the plain picture template, as this tile only shows the choice and should not
    // react like the ones in the grid.
    screen.selectedCharacterDisplay = &HeroTile(selected, false);
}

// The shared layout comes first, then the two buttons. The lobby uses this same builder, so the
// screen must not depend on anything else in the main menu.
interface::CharacterPickScreen& BuildHeroPick(GameObject& canvas) {
    using interface::CharacterPickScreen;
    auto& screen = AddScreen<CharacterPickScreen>(canvas, "CharacterPickScreen");
    BuildHeroPickLayout(screen);
    Button(screen.gameObject(), "BackButton", {-720, -420}, "UI.Button.Back", screen,
           &CharacterPickScreen::BackButtonAction);
    // Here the field takes the Button component itself, not its object as for the daily reward, so
    // the screen can reach the button's own state.
    screen.continueButton = &Button(screen.gameObject(), "ContinueButton", {720, -420}, "UI.Button.Continue",
                                    screen, &CharacterPickScreen::ContinueButtonAction);
    return screen;
}

// Mirrors the hero pick at the same positions; only the right-hand button differs, with its own
// key and action.
interface::CharacterTrainScreen& BuildHeroTrain(GameObject& canvas) {
    using interface::CharacterTrainScreen;
    auto& screen = AddScreen<CharacterTrainScreen>(canvas, "CharacterTrainScreen");
    BuildHeroPickLayout(screen);
    Button(screen.gameObject(), "BackButton", {-720, -420}, "UI.Button.Back", screen,
           &CharacterTrainScreen::BackButtonAction);
    screen.trainButton = &Button(screen.gameObject(), "TrainButton", {720, -420}, "MainMenu.Gym.Train",
                                 screen, &CharacterTrainScreen::TrainButtonAction);
    return screen;
}

// Does not use the shared hero layout, since the right side holds texts instead of a picture. The
// grid covers -930 to 170 and the texts, 700 wide around 560, cover 210 to 910, so neither column
// can grow by more than the 40 between them.
interface::CollectionScreen& BuildCollection(GameObject& canvas) {
    using interface::CollectionScreen;
    auto& screen = AddScreen<CollectionScreen>(canvas, "CollectionScreen");
    GameObject& root = screen.gameObject();
    screen.characterSelectionButtonTemplate = interface::CharacterButton::TemplateName;
    screen.selectedCharacterNameText = &AddLabel(root, "SelectedName", {560, 380}, {700, 90}, "", 60);
    screen.levelInfoText = &AddLabel(root, "LevelInfo", {560, 260}, {700, 120}, "", 36);
    screen.descriptionInfoText = &AddLabel(root, "Description", {560, 0}, {700, 360}, "", 30);
    screen.characterSelectionButtonHolder = &TileGrid(root, {-380, -20}, {1100, 700});
    // Bound and stored: the press is wired here, while the screen keeps the pointer to adjust the
    // button for the selected hero.
    screen.unlockButton = &Button(root, "UnlockButton", {560, -300}, "MainMenu.Collection.Unlock", screen,
                                  &CollectionScreen::UnlockButtonAction);
    Button(root, "BackButton", {-720, -420}, "UI.Button.Back", screen, &CollectionScreen::BackButtonAction);
    return screen;
}

// The left side holds the menu, the right side the hero in training with the remaining time and
// the skip button.
interface::GymScreen& BuildGym(GameObject& canvas) {
    using interface::GymScreen;
    auto& screen = AddScreen<GymScreen>(canvas, "GymScreen");
    GameObject& root = screen.gameObject();
    LocalizeLabel(AddLabel(root, "Title", {0, 380}, {1200, 90}, "", 72), "MainMenu.Button.Training");
    ItemButton(root, "PracticeButton", {-400, 120}, "MainMenu.Gym.Practice", screen,
               &GymScreen::GymMenuItemClick, GymScreen::PracticeItem);
    ItemButton(root, "TrainButton", {-400, -20}, "MainMenu.Gym.Train", screen, &GymScreen::GymMenuItemClick,
               GymScreen::TrainItem);
    engine::Button& skip = ItemButton(root, "SkipButton", {400, -200}, "MainMenu.Gym.Skip", screen,
                                      &GymScreen::GymMenuItemClick, GymScreen::TrainSkipItem);
    // Skipping concerns only a running training, so the screen gets this object to handle it apart
    // from the other entries.
    screen.fastForwardButton = &skip.gameObject();
    // As in the versus menu, the way back is item 3 of the common click method.
    ItemButton(root, "BackButton", {-720, -420}, "UI.Button.Back", screen, &GymScreen::GymMenuItemClick, 3);
    GameObject& hero = root.AddChild("TrainingHero");
    Place(hero, {400, 140}, {200, 260});
    // A plain picture again, in a holder of its own, so its position is set by "TrainingHero" and
    // not by the template.
    screen.trainingCharacterDisplay = &HeroTile(hero, false);
    screen.trainingCharacterTime = &AddLabel(root, "TrainingTime", {400, -50}, {400, 80}, "", 56);
    return screen;
}

interface::StagePickScreen& BuildStagePick(GameObject& canvas) {
    using interface::StagePickScreen;
    auto& screen = AddScreen<StagePickScreen>(canvas, "StagePickScreen");
    GameObject& root = screen.gameObject();
    LocalizeLabel(AddLabel(root, "Title", {0, 420}, {1200, 80}, "", 56), "MainMenu.Label.PickAStage");
    GameObject& preview = root.AddChild("StagePreview");
    // The preview is 1100 wide and ends at 550 on both sides, so the arrows at 720 stand clear of
    // it. Its lower edge is at -220 and the name's upper edge at -235.
    Place(preview, {0, 60}, {1100, 560});
    // Stored without a sprite: the picture and the name below belong to the current stage, which
    // this builder does not know.
    screen.stagePreviewImage = &preview.AddComponent<engine::Image>();
    screen.stageNameText = &AddLabel(root, "StageName", {0, -280}, {1000, 90}, "", 60);
    // Both arrow buttons need somewhere to put their label. The captions are plain signs without a
    // translation, so the pointer is not read again.
    engine::Text* label = nullptr;
    AddButton(root, "PreviousButton", {-720, 60}, "<", &label)
        .Bind(screen, &StagePickScreen::PreviousButtonAction);
    AddButton(root, "NextButton", {720, 60}, ">", &label).Bind(screen, &StagePickScreen::NextButtonAction);
    Button(root, "BackButton", {-720, -420}, "UI.Button.Back", screen, &StagePickScreen::BackButtonAction);
    screen.continueButton = &Button(root, "ContinueButton", {720, -420}, "UI.Button.Continue", screen,
                                    &StagePickScreen::ContinueButtonAction);
    return screen;
}

// The shop has a template of its own, so this only instantiates it on the canvas and returns the
// component. The template's root must carry ShopScreen, which is dereferenced without a test.
interface::ShopScreen& BuildShop(GameObject& canvas) {
    using interface::ShopScreen;
    GameObject* shop = engine::Engine::Current().Instantiate(ShopScreen::TemplateName, &canvas);
    // Renamed after creation so that its object follows the naming of the other screens instead of
    // its template.
    shop->SetName("ShopScreen");
    return *shop->GetComponent<ShopScreen>();
}

// Follows the shop's path, but the result goes into the navigator's decorations and not its
// screens, so it takes up no screen index.
interface::UpperBarDecoration& BuildTopBar(GameObject& canvas) {
    using interface::UpperBarDecoration;
    GameObject* bar = engine::Engine::Current().Instantiate(UpperBarDecoration::TemplateName, &canvas);
    bar->SetName("UpperBar");
    return *bar->GetComponent<UpperBarDecoration>();
}

// The back button of the widget templates; its press takes the navigator back a screen.
void BuildBackButton(GameObject& canvas, ui::ScreenManager& navigator) {
    // The button belongs to the canvas, not to a screen, so one instance serves the whole menu and
    // remains when the screen changes.
    GameObject* back =
        engine::Engine::Current().Instantiate(interface::MainMenuBackButton::TemplateName, &canvas);
    back->SetName("BackButton");
    // The press goes to the navigator, which must outlive the setup; both live on the same canvas.
    // The template has to carry a Button on its root.
    back->GetComponent<engine::Button>()->Bind(navigator, &ui::ScreenManager::SwitchToPreviousScreen);
}

// The order matters: screens, then decorations and the back button, then the scene controller,
// which must find all of them in place.
void BuildMainMenuScene() {
    engine::Engine::Current().Instantiate(
        [](GameObject& canvasObject) {
            canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta(CanvasSize);
            canvasObject.AddComponent<engine::Canvas>();
            // The braced list below is evaluated from left to right, so the screens are also
            // created in index order. A screen inserted after number 5 would turn the versus menu
            // from 6 into 7 and shift everything behind it; new ones belong at the end.
            auto& navigator = canvasObject.AddChild("ScreenManager").AddComponent<ui::ScreenManager>();
            // The editor's order: the indices are the ones the menu's return addresses and the back
            // button count on.
            navigator.screens = {
                &BuildSplash(canvasObject),           // 0
                &BuildHome(canvasObject),             // 1
                &BuildHeroPick(canvasObject),         // 2
                &BuildTeamPickScreen(canvasObject),   // 3
                &BuildChapterList(canvasObject),      // 4
                &BuildStoryChapterMap(canvasObject),  // 5
                &BuildVersusMenu(canvasObject),       // 6
                &BuildStagePick(canvasObject),        // 7
                &BuildCollection(canvasObject),       // 8
                &BuildGym(canvasObject),              // 9
                &BuildHeroTrain(canvasObject),        // 10
                &BuildStoryVictory(canvasObject),     // 11
                &BuildShop(canvasObject),             // 12
            };
            navigator.decorations = {&BuildTopBar(canvasObject)};
            // This needs the navigator itself as the target of the press, so it cannot be made
            // before it.
            BuildBackButton(canvasObject, navigator);
            // The developer cheats, hidden until the settings dialog's hidden entry shows them.
            BuildCheatsPanel(canvasObject.AddChild(interface::CheatController::PanelTag));
        },
        "Canvas");
    // Called outside the canvas builder, once Instantiate has returned and the canvas with its
    // screens is complete.
    BuildMenuDecorations();
    // The scene's controller, made once the whole menu exists: it wires the screens it finds.
    engine::Engine::Current().Instantiate(
        [](GameObject& root) {
            auto& controller = root.AddComponent<interface::MainMenuSceneManager>();
            // The clips are assigned inside the builder, so the controller has its sounds and
            // music as soon as it is instantiated.
            controller.uiBeep = engine::AudioClip("Sounds/UiBeep");
            controller.uiContinue = engine::AudioClip("Sounds/UiContinue");
            controller.uiBack = engine::AudioClip("Sounds/UiBack");
            controller.menuMusic = engine::AudioClip("Music/MainMenu");
        },
        "MainMenuSceneManager");
    // The hero previews stand here, in front of the menu's camera.
    engine::Engine::Current()
        .CreateGameObject("CharacterPreview")
        .SetTag(interface::HeroRosterScreen::PreviewHolderTag);
    // The team pick shows several heroes at once, so it gets holders of its own next to the single
    // one above.
    BuildTeamPreviewHolders();
}

// Retry is bound to the dialog's action, while the close button is only stored, so closing is left
// to the dialog's own handling.
void BuildInternetCheck(GameObject& root) {
    GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::InternetCheckPopup>(root, panel);
    LocalizeLabel(AddLabel(*panel, "Title", {0, 250}, {1000, 100}, "", 56), "Popup.InternetCheck.Title");
    LocalizeLabel(AddLabel(*panel, "Caption", {0, 40}, {1000, 300}, "", 40), "Popup.InternetCheck.Caption");
    AddLocalizedButton(*panel, "RetryButton", {220, -250}, "Popup.InternetCheck.Retry")
        .Bind(dialog, &interface::InternetCheckPopup::RetryButtonAction);
    // A player who stays offline can still close it and play on.
    dialog.closeButton = &AddLocalizedButton(*panel, "CloseButton", {-220, -250}, "UI.Button.Close");
}

// Shared by the dialogs that offer two ways and a close button. Callers name Dialog explicitly, so
// nothing needs deducing and, unlike with Button above, methods inherited from a base class would
// be accepted too.
template <class Dialog>
void BuildChoice(GameObject& root, const char* titleKey, const char* firstName, const char* firstKey,
                 void (Dialog::*first)(), const char* secondName, const char* secondKey,
                 void (Dialog::*second)()) {
    GameObject* panel = nullptr;
    // DialogRoot fills in the panel pointer, so it must run before anything is added to the panel.
    auto& dialog = DialogRoot<Dialog>(root, panel);
    LocalizeLabel(AddLabel(*panel, "Title", {0, 250}, {1000, 100}, "", 56), titleKey);
    AddLocalizedButton(*panel, firstName, {-220, 0}, firstKey).Bind(dialog, first);
    AddLocalizedButton(*panel, secondName, {220, 0}, secondKey).Bind(dialog, second);
    dialog.closeButton = &AddLocalizedButton(*panel, "CloseButton", {0, -250}, "UI.Button.Close");
}

}  // namespace

// Stands outside the unnamed namespace because other content calls it directly;
// RegisterMenuContent does not register it as a scene.
void BuildLogoScene() {
    engine::Engine::Current().Instantiate(
        [](GameObject& canvasObject) {
            canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta(CanvasSize);
            canvasObject.AddComponent<engine::Canvas>();
            engine::Text& warning = AddLabel(canvasObject, "Warning", {0, 0}, {1500, 400}, "", 44);
            // The text starts fully transparent, in keeping with its curve, whose first value is
            // 0. Otherwise it could flash before the controller first applies the curve.
            warning.SetColor({1, 1, 1, 0});
            LocalizeLabel(warning, "Logo.Warning");
            GameObject& overlay = canvasObject.AddChild("FadingImage");
            Stretch(overlay);
            engine::Image& image = overlay.AddComponent<engine::Image>();
            // Opaque black from the start, matching the overlay curve's value of 1 at time 0, so
            // the scene opens dark.
            image.SetColor({0, 0, 0, 1});
            auto& controller =
                canvasObject.AddChild("LogoSceneManager").AddComponent<interface::LogoSceneManager>();
            // Both targets are made before the controller, so their addresses are ready to be
            // stored while the tree is still being built.
            controller.fadingImage = &image;
            controller.warningText = &warning;
            // The overlay lifts in the first second and falls again over the last; the warning
            // shows between.
            controller.fadingCurve = engine::AnimationCurve(
                {{0.0f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}, {4.0f, 0.0f, 0, 0}, {5.0f, 1.0f, 0, 0}});
            // Each key starts with its time and its opacity. The warning begins at 0.5, halfway
            // through the overlay's lifting, and is full at 1.5. It fades from 3.5 to 4.5, so it
            // is gone half a second before the overlay closes at 5. Moving one curve's times means
            // moving the other's.
            controller.warningFadingCurve = engine::AnimationCurve(
                {{0.5f, 0.0f, 0, 0}, {1.5f, 1.0f, 0, 0}, {3.5f, 1.0f, 0, 0}, {4.5f, 0.0f, 0, 0}});
        },
        "Canvas");
}

// Gives the lobby access to the builder in the unnamed namespace. Both scenes get the same layout,
// but every call makes a new screen on the given canvas.
interface::CharacterPickScreen& BuildCharacterPickScreen(GameObject& canvas) {
    return BuildHeroPick(canvas);
}

// The stage pick is opened to the lobby in the same way, with the buttons already bound to the new
// screen.
interface::StagePickScreen& BuildStagePickScreen(GameObject& canvas) {
    return BuildStagePick(canvas);
}

// Nothing is built here. The scene and the dialogs come into being when their names are asked for,
// so this must run before the first such request.
void RegisterMenuContent() {
    engine::SceneRegistry::Register(MainMenuSceneName, MainMenuBuildIndex,
                                    [](engine::Scene&) { BuildMainMenuScene(); });
    engine::TemplateRegistry::Register("InternetCheckPopup", BuildInternetCheck);
    // A lambda is needed here because BuildChoice takes keys and methods besides the root, while a
    // template's builder receives only the root.
    engine::TemplateRegistry::Register("OnlineModePopup", [](GameObject& root) {
        using interface::OnlineModePopup;
        BuildChoice<OnlineModePopup>(root, "Popup.OnlineMode.Title", "CreateButton",
                                     "Popup.OnlineMode.Create", &OnlineModePopup::CreateGameButtonAction,
                                     "JoinButton", "Popup.OnlineMode.Join",
                                     &OnlineModePopup::JoinToGameButtonAction);
    });
    // The same layout with other keys: the local mode stands on the left and the cloud mode on the
    // right.
    engine::TemplateRegistry::Register("IdentityModePopup", [](GameObject& root) {
        using interface::IdentityModePopup;
        BuildChoice<IdentityModePopup>(root, "Popup.IdentityMode.Title", "LocalButton",
                                       "Popup.IdentityMode.Local", &IdentityModePopup::LocalModeButtonAction,
                                       "CloudButton", "Popup.IdentityMode.Cloud",
                                       &IdentityModePopup::CloudModeButtonAction);
    });
    // Adds the three names to the popup list as well. A dialog registered above but left out here
    // would have a template without being listed as a popup.
    for (const char* name : {"InternetCheckPopup", "OnlineModePopup", "IdentityModePopup"})
        RegisterPopupTemplate(name);
}

}  // namespace content
