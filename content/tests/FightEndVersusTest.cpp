/*
 * Ends versus and LAN fights with chosen lives and checks the dialog that follows: who won, what
 * experience is paid, which statistics and buttons appear and where the buttons lead. The order is
 * to build the scene, set the role, levels or options, call Start, end the fight with EndWith and
 * only then read or press. In LAN play player 1 is the host's hero and player 2 the client's, so
 * on the client lives, levels and statistics change places. The last tests follow a tutorial shown
 * once, whose mark is kept in the engine's settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/tests/FightEndSupport.h"
#include "fight/results/VersusModeEndPopup.h"
#include "platform/engine/Settings.h"
#include "ui/MessageBoxPopup.h"

namespace {

using core::PlayMode;
using endtest::EndScene;
using endtest::Fighter;
using endtest::Foe;
using fight::VersusModeEndPopup;

// Lives, levels and heroes follow the fight's own numbering, player 1 first, whichever side the
// device is on. Only won is seen from the device, so lives of 0 and 1000 are a win on the LAN
// client.
struct VersusCase {
    const char* name;
    PlayMode mode;
    bool host;
    int playerLevel;  // of the fight's player 1 (the host's hero in LAN play)
    int foeLevel;
    float life1;
    float life2;
    bool won;
    int fighterExperience;  // player 1's hero
    int foeExperience;      // player 2's hero
};

class VersusEnd : public ::testing::TestWithParam<VersusCase> {};

TEST_P(VersusEnd, AWinGivesTheDevicesOwnHeroTheExperienceOfItsFoesLevel) {
    const VersusCase& c = GetParam();
    EndScene scene(c.mode);
    // The role and both levels have to be in place before Start, so that the fight begins with
    // them.
    scene.hub->isNetworkHost = c.host;
    scene.fightManager->SetPlayerCustomLevel(c.playerLevel);
    scene.fightManager->SetFoeCustomLevel(c.foeLevel);
    scene.Start();
    scene.EndWith(c.life1, c.life2);
    VersusModeEndPopup* dialog = scene.Dialog<VersusModeEndPopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->won, c.won);
    EXPECT_EQ(scene.Experience(Fighter), c.fighterExperience);
    EXPECT_EQ(scene.Experience(Foe), c.foeExperience);
    // A device pays only its own hero, so at most one of the two numbers is above 0 and the sum is
    // the amount the text must name.
    const int gained = c.fighterExperience + c.foeExperience;
    EXPECT_EQ(dialog->titleText->text(), c.won ? "Victory!" : "Defeat");
    EXPECT_EQ(dialog->experienceText->text(),
              c.won ? "+" + std::to_string(gained) + " XP" : "No experience this time");
}

// The amount rises with every second level of the foe: 20 + 15 * (level / 2) in whole numbers fits
// the rows, so level 3 gives 35 and level 5 gives 50. The winner's own level is 3 in the versus
// wins and would give 35 each time, so the rows with 20 and 50 show that the foe's level counts. A
// life of 0.001 against 0 is still a loss: having more life than the foe is not enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersusEnd,
    ::testing::Values(VersusCase{"WinOverALevelZeroFoe", PlayMode::Versus, true, 3, 0, 500, 0, true, 20, 0},
                      VersusCase{"WinOverALevelOneFoe", PlayMode::Versus, true, 3, 1, 500, 0, true, 20, 0},
                      VersusCase{"WinOverALevelTwoFoe", PlayMode::Versus, true, 3, 2, 500, 0, true, 35, 0},
                      VersusCase{"WinOverALevelThreeFoe", PlayMode::Versus, true, 3, 3, 500, 0, true, 35, 0},
                      VersusCase{"WinOverALevelFourFoe", PlayMode::Versus, true, 3, 4, 500, 0, true, 50, 0},
                      VersusCase{"WinOverALevelFiveFoe", PlayMode::Versus, true, 3, 5, 500, 0, true, 50, 0},
                      VersusCase{"Loss", PlayMode::Versus, true, 3, 5, 0, 300, false, 0, 0},
                      VersusCase{"AThousandthOfAPointLeftIsALoss", PlayMode::Versus, true, 3, 1, 0.001f, 0,
                                 false, 0, 0},
                      VersusCase{"DoubleKnockOut", PlayMode::Versus, true, 3, 1, 0, 0, false, 0, 0},
                      VersusCase{"LanHostWin", PlayMode::Online, true, 0, 2, 1000, 0, true, 35, 0},
                      VersusCase{"LanHostLoss", PlayMode::Online, true, 0, 2, 0, 1000, false, 0, 0},
                      // On the client its own hero is player 2 and its foe the host's hero.
                      VersusCase{"LanClientWin", PlayMode::Online, false, 4, 0, 0, 1000, true, 0, 50},
                      VersusCase{"LanClientLoss", PlayMode::Online, false, 4, 0, 1000, 0, false, 0, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(VersusEndTail, OnTheLanClientTheStatisticsReadFromTheClientsSide) {
    EndScene scene(PlayMode::Online);
    scene.hub->isNetworkHost = false;
    scene.Start();
    core::BattleStats& stats = scene.stats->battleStats;
    // The self figures belong to player 1, the host's hero, on the client too, so the client's
    // dialog has to swap them. Its hits landed are the foe's 1 and its accuracy is 1 of 2, 50%;
    // the rival's is 3 of 4, 75%.
    stats.selfSuccessfulHits = 3;
    stats.selfMoveExecutionCount = 4;
    stats.foeSuccessfulHits = 1;
    stats.foeMoveExecutionCount = 2;
    stats.maximumCombo = 3;
    scene.EndWith(0, 400);
    const VersusModeEndPopup* dialog = scene.Dialog<VersusModeEndPopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->statsText_Left->text(), "Hits landed: 1\nHits taken: 3");
    EXPECT_EQ(dialog->statsText_Right->text(), "Your accuracy: 50%\nRival accuracy: 75%");
    EXPECT_EQ(dialog->statsText_ComboInfo->text(), "Best combo: 3");
}

TEST(VersusEndTail, ShowsTheStatisticsHidesTheControlsAndAsksForAnInterstitial) {
    EndScene scene(PlayMode::Versus);
    scene.Start();
    core::BattleStats& stats = scene.stats->battleStats;
    stats.selfSuccessfulHits = 3;
    stats.selfMoveExecutionCount = 4;
    stats.foeSuccessfulHits = 1;
    // One hit in 8 moves is 12.5% and is shown as 13%, so the share is rounded and not cut off.
    stats.foeMoveExecutionCount = 8;
    stats.maximumCombo = 3;
    scene.EndWith(400, 0);
    const VersusModeEndPopup* dialog = scene.Dialog<VersusModeEndPopup>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->statsText_Left->text(), "Hits landed: 3\nHits taken: 1");
    EXPECT_EQ(dialog->statsText_Right->text(), "Your accuracy: 75%\nRival accuracy: 13%");
    EXPECT_EQ(dialog->statsText_ComboInfo->text(), "Best combo: 3");
    EXPECT_FALSE(scene.rig->IsVisible());
    // The counter starts at 0 in each scene, so the first ending counted already brings a request.
    EXPECT_EQ(core::GameManager::adCounter, 1);
    EXPECT_EQ(scene.InterstitialRequests(), 1);
    EXPECT_TRUE(dialog->repeatButton->activeInHierarchy());
    EXPECT_TRUE(dialog->charactersButton->activeInHierarchy());
}

TEST(VersusEndTail, ThePlayersWhoTurnedInterstitialsOffGetNone) {
    EndScene scene(PlayMode::Versus);
    scene.Record().interstitialsOff = true;
    scene.Start();
    scene.EndWith(400, 0);
    ASSERT_NE(scene.Dialog<VersusModeEndPopup>(), nullptr);
    // The option stops the count as well as the request, while the controls are still hidden as
    // after any other ending.
    EXPECT_EQ(core::GameManager::adCounter, 0);
    EXPECT_EQ(scene.InterstitialRequests(), 0);
    EXPECT_FALSE(scene.rig->IsVisible());
}

TEST(VersusEndTail, InLanPlayThereIsNoRetryAndNoHeroChoice) {
    EndScene scene(PlayMode::Online);
    scene.hub->isNetworkHost = true;
    scene.Start();
    scene.EndWith(400, 0);
    const VersusModeEndPopup* dialog = scene.Dialog<VersusModeEndPopup>();
    ASSERT_NE(dialog, nullptr);
    // A button also counts as hidden here when only its parent is switched off. Both are visible
    // after a versus fight, as the statistics test above checks.
    EXPECT_FALSE(dialog->repeatButton->activeInHierarchy());
    EXPECT_FALSE(dialog->charactersButton->activeInHierarchy());
}

// initialScreen is the menu screen expected after the press. For the retry it is the starting
// value, unchanged.
struct ButtonCase {
    const char* name;
    const char* button;
    const char* scene;
    core::GameScreen initialScreen;
};

class VersusEndButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(VersusEndButtons, CloseTheDialogAndLeadOn) {
    const ButtonCase& c = GetParam();
    EndScene scene(PlayMode::Versus);
    // Neither menu button leads to Splash, so it serves as a marker: still there after a retry,
    // replaced by the buttons that open the menu.
    scene.hub->mainMenuInitialScreen = core::GameScreen::Splash;
    scene.Start();
    // The fight is lost because a first win left through the main menu button would open the
    // tutorial as well.
    scene.EndWith(0, 400);
    ASSERT_TRUE(scene.Press(std::string("@VersusModeEndPopup/Panel/") + c.button)) << c.button;
    EXPECT_TRUE(scene.Requested(c.scene));
    EXPECT_EQ(scene.hub->mainMenuInitialScreen, c.initialScreen);
    // The dialog can still be found right after the press, so closing is read from its state and
    // not from its absence.
    EXPECT_TRUE(scene.Dialog<VersusModeEndPopup>()->IsClosing());
}

INSTANTIATE_TEST_SUITE_P(Cases, VersusEndButtons,
                         ::testing::Values(ButtonCase{"RetryFightsTheSameFightAgain", "RetryButton",
                                                      "FendrelPreloader", core::GameScreen::Splash},
                                           ButtonCase{"HeroesOpenTheHeroChoice", "CharactersButton",
                                                      "MainMenu", core::GameScreen::CharacterSelection},
                                           ButtonCase{"MainMenuOpensTheMainScreen", "MainMenuButton",
                                                      "MainMenu", core::GameScreen::Main}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(VersusEndTutorial, TheFirstWinLeftThroughTheMainMenuExplainsExperienceOnce) {
    constexpr const char* TutorialKey = "PopupManager.OneTimePopups.TutorialLevel";
    // Carries the mark from the first scene to the second, past the end of the inner block.
    int storedMark = 0;
    {
        EndScene scene(PlayMode::Versus);
        scene.Start();
        scene.EndWith(400, 0);
        ASSERT_TRUE(scene.Press("@VersusModeEndPopup/Panel/MainMenuButton"));
        const ui::MessageBoxPopup* tutorial = scene.Dialog<ui::MessageBoxPopup>();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->TitleText(), "Experience earned");
        EXPECT_EQ(tutorial->ButtonText(), "OK");
        // The key is asserted before it is read, so the value carried on is one that was written
        // and not a default for a missing key. The mark is there while the tutorial is still open,
        // so it does not wait for the answer.
        ASSERT_TRUE(engine::Settings::HasKey(TutorialKey));
        storedMark = engine::Settings::GetInt(TutorialKey);

        // The dialog stays until it is answered.
        scene.engine.RunFrames(60, 1.0f / 60.0f);
        ASSERT_EQ(scene.Dialog<ui::MessageBoxPopup>(), tutorial);
        ASSERT_TRUE(scene.Press("@MessageBoxPopup/Panel/Button"));
    }

    // The next win, in a later fight (the main menu button leaves this one), says nothing: the
    // mark is kept in the settings, which outlive the fight and the run.
    EndScene scene(PlayMode::Versus);
    // Written after the new scene is built and before its fight starts, so the second win meets
    // the mark whatever building a scene does to the settings.
    engine::Settings::SetInt(TutorialKey, storedMark);
    scene.Start();
    scene.EndWith(400, 0);
    const utility::Status second = scene.Press("@VersusModeEndPopup/Panel/MainMenuButton");
    ASSERT_TRUE(second) << second.Error();
    EXPECT_EQ(scene.Dialog<ui::MessageBoxPopup>(), nullptr);
}

TEST(VersusEndTutorial, ALossOrAnotherButtonShowsNoTutorial) {
    for (const char* button : {"MainMenuButton", "RetryButton", "CharactersButton"}) {
        for (const bool won : {false, true}) {
            // Three buttons and two results make six pairs. This one is left out because it is the
            // pair that does open the tutorial, which leaves five.
            if (won && std::string(button) == "MainMenuButton") continue;
            SCOPED_TRACE(std::string(button) + (won ? " after a win" : " after a loss"));
            EndScene scene(PlayMode::Versus);
            scene.Start();
            scene.EndWith(won ? 400.0f : 0.0f, won ? 0.0f : 400.0f);
            ASSERT_TRUE(scene.Press(std::string("@VersusModeEndPopup/Panel/") + button));
            EXPECT_EQ(scene.Dialog<ui::MessageBoxPopup>(), nullptr);
            // The absent mark matters as much as the absent dialog. If a loss or a retry set it,
            // the first win left through the main menu would explain nothing.
            EXPECT_FALSE(engine::Settings::HasKey("PopupManager.OneTimePopups.TutorialLevel"));
        }
    }
}

}  // namespace
