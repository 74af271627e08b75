/*
 * Loads the menu and logo scenes of the shipped content into a test engine without a network and
 * checks that they are put together correctly: the order of the screens, the buttons between them,
 * the dialogs and the texts. The fixture brings up the offline engine, the game manager and the
 * menu, in that order, so a test begins on the splash screen. From there tests tap objects by path
 * or switch screens by an index counted from zero, whose meaning the first test pins down. The
 * logo test builds its own engine, since it has to watch the change into the menu.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "content/tests/MenuSceneSupport.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/services/LocalizedText.h"
#include "interface/devtools/CheatController.h"
#include "interface/dialogs/IdentityModePopup.h"
#include "interface/dialogs/InternetCheckPopup.h"
#include "interface/dialogs/OnlineModePopup.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/screens/VersusMenuScreen.h"
#include "interface/widgets/MainMenuBackButton.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "utility/TypeName.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The "MainMenu" scene of the shipped content, offline, over a new record.
class MainMenuScene : public ::testing::Test {
protected:
    MainMenuScene() {
        // The offline setup and the game manager come before the scene, so that both are in place
        // when the scene's objects start.
        menuscene::PrepareOffline(engine);
        core::GameManager::Instance();
        menuscene::LoadMainMenu(engine, Frame);
    }

    ui::ScreenManager& Screens() { return *ui::ScreenManager::Instance(); }
    std::string Shown() {
        // No screen may be shown at the moment. The word "none" then appears in the failure
        // message, where reading an empty state would be an error.
        const auto state = Screens().ShownScreen();
        return state ? state->type : std::string("none");
    }
    void Settle() { engine.RunFor(1.0, Frame); }
    std::string Text(const char* path) { return driver.TextOf(path).value_or("<no label>"); }

    // The order of these members matters. The log is built first, so it also captures what the
    // engine writes while it starts, and it is destroyed last. The driver holds on to the engine
    // and has to follow it.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
};

TEST_F(MainMenuScene, HoldsTheThirteenScreensInTheMenusOrderAndStartsOnTheSplash) {
    std::vector<std::string> types;
    for (const auto& screen : Screens().screens) {
        const ui::BaseScreen* live = screen.Get();
        // Applying typeid to the object gives the derived screen's type, not BaseScreen. An empty
        // entry is listed as "missing" in its own position, so that the comparison shows which
        // place has the gap.
        types.push_back(live ? utility::ShortTypeName(typeid(*live)) : "missing");
    }
    // Later tests rely on these positions. Counted from zero, 3 is the team pick, 4 the chapter
    // list and 6 the versus menu, so inserting a screen here shifts the indexes used below.
    EXPECT_EQ(types, (std::vector<std::string>{"SplashScreen", "MainScreen", "CharacterPickScreen",
                                               "TeamPickScreen", "StoryChapterSelectionScreen",
                                               "StoryChapterProgressScreen", "VersusMenuScreen",
                                               "StagePickScreen", "CollectionScreen", "GymScreen",
                                               "CharacterTrainScreen", "StoryVictoryScreen", "ShopScreen"}));
    EXPECT_EQ(Shown(), "SplashScreen");
    EXPECT_EQ(Text("Canvas/SplashScreen/TapToStart"), "Tap to start");
    ASSERT_NE(Screens().GetDecorationOfType<interface::UpperBarDecoration>(), nullptr);
    EXPECT_FALSE(Screens().GetDecorationOfType<interface::UpperBarDecoration>()->Interactable())
        << "no top bar over the splash";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MainMenuScene, TapsThroughHomeVersusHeroPickStagePickAndBack) {
    ASSERT_TRUE(driver.PointerUp("Canvas/SplashScreen/TouchArea"));
    Settle();
    ASSERT_EQ(Shown(), "MainScreen");
    EXPECT_EQ(Text("Canvas/MainScreen/VersusButton/Label"), "Versus");
    ASSERT_TRUE(driver.Press("Canvas/MainScreen/VersusButton"));
    Settle();
    ASSERT_EQ(Shown(), "VersusMenuScreen");
    ASSERT_TRUE(driver.Press("Canvas/VersusMenuScreen/ArcadeButton"));
    Settle();
    ASSERT_EQ(Shown(), "CharacterPickScreen");
    EXPECT_EQ(core::GameManager::Instance()->gameMode, core::PlayMode::Versus);
    EXPECT_EQ(Text("Canvas/CharacterPickScreen/SelectedName"), "Pick a hero");
    // The driver refuses a button that cannot be pressed, so a failed press is the expected result
    // here. The same press succeeds once a tile has been picked.
    EXPECT_FALSE(driver.Press("Canvas/CharacterPickScreen/ContinueButton")) << "no hero picked yet";

    ASSERT_TRUE(driver.PointerUp("Canvas/CharacterPickScreen/Tiles/CharacterButton(Clone)"));
    EXPECT_EQ(Text("Canvas/CharacterPickScreen/SelectedName"), "Ashvel")
        << "the lowest identifier comes first";
    ASSERT_TRUE(driver.Press("Canvas/CharacterPickScreen/ContinueButton"));
    Settle();
    ASSERT_EQ(Shown(), "StagePickScreen");
    EXPECT_EQ(Text("Canvas/StagePickScreen/StageName"), "Cinder Docks");
    // Going back from the stage shown first must reach a different one, and going forward must
    // return to it. This holds for a catalogue of any size above one.
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/PreviousButton"));
    EXPECT_NE(Text("Canvas/StagePickScreen/StageName"), "Cinder Docks");
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/NextButton"));
    EXPECT_EQ(Text("Canvas/StagePickScreen/StageName"), "Cinder Docks");

    // The way back visits the same screens in reverse, down to home. That no error was logged is
    // checked at the very end, so it covers the whole tour.
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/BackButton"));
    Settle();
    ASSERT_EQ(Shown(), "CharacterPickScreen");
    ASSERT_TRUE(driver.Press("Canvas/CharacterPickScreen/BackButton"));
    Settle();
    ASSERT_EQ(Shown(), "VersusMenuScreen");
    ASSERT_TRUE(driver.Press("Canvas/VersusMenuScreen/BackButton"));
    Settle();
    EXPECT_EQ(Shown(), "MainScreen");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MainMenuScene, TheSettingsDialogsHiddenEntryShowsTheMenusCheatsPanel) {
    engine::GameObject* panel = engine.FindWithTag(interface::CheatController::PanelTag);
    ASSERT_NE(panel, nullptr);
    // The panel is hidden by its alpha alone. The object stays in the scene, which is why the
    // search by tag finds it while nothing can be seen.
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f) << "hidden at first";
    ASSERT_NE(ui::PopupManager::Instance()->ShowPopup<interface::SettingsPopup>(), nullptr);
    Settle();
    // A path beginning with @ starts from an open dialog, named by its type, where the other paths
    // start from the scene's canvas.
    ASSERT_TRUE(driver.Press("@SettingsPopup/Panel/CheatsEntry"));
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

TEST_F(MainMenuScene, TheBackButtonShowsOnlyOnTheThirdAndFourthScreens) {
    auto* back = engine.FindObjectOfType<interface::MainMenuBackButton>();
    ASSERT_NE(back, nullptr);
    // The order of the visits matters. Coming to 3 a second time after 6 shows that the button
    // returns once it has been hidden, and it leaves 6 as the screen before the last, which is
    // where the press below must lead.
    for (const int index : {1, 3, 4, 6, 3}) {
        Screens().SwitchToScreen(index);
        Settle();
        EXPECT_EQ(back->Shown(), index == 3 || index == 4) << "screen " << index;
    }
    const utility::Status pressed = driver.Press("Canvas/BackButton");
    ASSERT_TRUE(pressed) << pressed.Error();
    Settle();
    EXPECT_EQ(Screens().CurrentScreenIndex(), 6) << "back goes to the screen before";
}

TEST_F(MainMenuScene, TheLanButtonOpensTheCreateOrJoinDialogOnce) {
    Screens().SwitchToScreen(6);
    Settle();
    ASSERT_TRUE(driver.Press("Canvas/VersusMenuScreen/LanButton"));
    static_cast<void>(driver.Press("Canvas/VersusMenuScreen/LanButton"));  // the dialog may be in the way
    // Asks the screen directly, so a dialog covering the button cannot hold the request back.
    // After three requests there must still be a single dialog.
    Screens().GetScreenOfType<interface::VersusMenuScreen>()->VersusMenuItemClick(2);
    ASSERT_EQ(driver.Dialogs().size(), 1u);
    EXPECT_EQ(driver.Dialogs()[0].type, "OnlineModePopup");
    EXPECT_EQ(driver.TextOf("@OnlineModePopup/Panel/CreateButton/Label").value_or(""), "Create a game");
    ASSERT_TRUE(driver.Press("@OnlineModePopup/Panel/CloseButton"));
}

TEST_F(MainMenuScene, TheNoInternetDialogHasARetryAndACloseButton) {
    ui::PopupManager::Instance()->ShowPopup<interface::InternetCheckPopup>();
    ASSERT_EQ(driver.Dialogs().size(), 1u);
    EXPECT_EQ(driver.TextOf("@InternetCheckPopup/Panel/Title").value_or(""), "No connection");
    ASSERT_TRUE(driver.Press("@InternetCheckPopup/Panel/RetryButton"));
    // Retry checks the connection again and closes the dialog only if there is one. As the engine
    // is still offline, the dialog must stay open and not even have begun to close.
    EXPECT_FALSE(driver.Dialogs()[0].closing) << "still offline";
    ASSERT_TRUE(driver.Press("@InternetCheckPopup/Panel/CloseButton"));
    // A closed dialog stays in the list while it fades out, so some frames have to pass before the
    // list can be empty.
    engine.RunFor(0.6, Frame);
    EXPECT_TRUE(driver.Dialogs().empty());
}

// Every label of the scene and of its dialogs that follows a key finds a text in both languages.
TEST_F(MainMenuScene, EveryBoundLabelHasATextInBothLanguages) {
    ui::PopupManager& popups = *ui::PopupManager::Instance();
    // The labels of a dialog exist only once it has been opened, so these three are shown before
    // the objects are gathered.
    popups.ShowPopup<interface::InternetCheckPopup>();
    popups.ShowPopup<interface::OnlineModePopup>();
    popups.ShowPopup<interface::IdentityModePopup>();
    int labels = 0;
    for (engine::GameObject* object : engine.AllGameObjects())
        if (const auto* bound = object->GetComponent<core::LocalizedText>()) {
            ++labels;
            // Being present and having a text are separate conditions: a key that a language lacks
            // fails, and so does one whose text is empty.
            for (const char* language : {"en", "es"})
                EXPECT_FALSE(core::Localization::GetString(language, bound->originalKey).empty() ||
                             !core::Localization::HasString(language, bound->originalKey))
                    << bound->originalKey << " in " << language;
        }
    // Without a lower bound the loop would also pass if it found no labels at all.
    EXPECT_GT(labels, 30);
}

TEST(LogoScene, FadesForFiveSecondsThenLoadsTheMainMenu) {
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    content::RegisterAll();
    // Set before the scene is loaded, so that nothing in it starts with a connection.
    engine.application().internetReachability = engine::NetworkReachability::NotReachable;
    core::Localization::Initialize();
    engine.LoadScene(content::LogoSceneName);
    engine.Step(Frame);
    // The first step and these 4.9 seconds add up to about 4.92, still short of five, so the logo
    // must be showing. Another 0.2 brings the total to about 5.12, past the limit, and the menu
    // must have taken over.
    engine.RunFor(4.9, Frame);
    EXPECT_EQ(engine.activeScene().name(), content::LogoSceneName);
    engine.RunFor(0.2, Frame);
    EXPECT_EQ(engine.activeScene().name(), content::MainMenuSceneName);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
