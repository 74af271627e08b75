/*
 * Checks where a fight leads when it ends, loses its connection, is paused or is left. Each test
 * builds an EndScene for a play mode, sets what the record or hub should hold beforehand, calls
 * Start, and then drives the match or presses buttons by path. The outcome is read from the open
 * dialogs, the requested scene and the hub's initial menu screen, which tells the main menu where
 * to open. Story mode has its own fixture because leaving there passes through a question first.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/tests/FightEndSupport.h"
#include "core/model/GameTeamMember.h"
#include "fight/hud/PauseGamePopup.h"
#include "fight/results/VersusModeEndPopup.h"
#include "ui/YesNoPopup.h"

namespace {

using core::PlayMode;
using endtest::EndScene;
using fight::PauseGamePopup;

TEST(FightEndRouting, TheAfterBattleScreenOpensTheVersusDialogInVersusAndLanPlay) {
    // Each mode gets a fresh EndScene, so a dialog or request from the first pass cannot satisfy
    // the second.
    for (const PlayMode mode : {PlayMode::Versus, PlayMode::Online}) {
        SCOPED_TRACE(core::PlayModeName(mode));
        EndScene scene(mode);
        scene.Start();
        scene.Match().ForceKnockOut(2);
        // One frame after the knock-out is too early for the dialog; 60 more frames are enough for
        // it to open.
        scene.Frames(1);
        EXPECT_EQ(scene.Dialog<fight::VersusModeEndPopup>(), nullptr) << "not before the game's last pause";
        scene.Frames(60);
        EXPECT_NE(scene.Dialog<fight::VersusModeEndPopup>(), nullptr);
    }
}

TEST(FightEndRouting, InPracticeTheAfterBattleScreenIsLoggedAndLeadsToTheMainMenu) {
    // Practice runs in the training room, which relaunches the fight instead; should the screen
    // show all the same, the player is not left on it.
    EndScene scene(PlayMode::Practice);
    // Starting from Splash shows that the route itself writes Main; otherwise a value already
    // there could pass.
    scene.hub->mainMenuInitialScreen = core::GameScreen::Splash;
    scene.Start();
    scene.EndWith(800, 0);
    EXPECT_TRUE(scene.Requested("MainMenu"));
    EXPECT_EQ(scene.hub->mainMenuInitialScreen, core::GameScreen::Main);
    EXPECT_TRUE(scene.log.Contains(engine::LogType::Error, "no end dialog"));
    EXPECT_FALSE(scene.log.Contains("Exception"));
}

TEST(FightEndRouting, AnEndDialogThatCannotBeMadeLeadsToTheMainMenu) {
    EndScene scene(PlayMode::Versus);
    // With this list the versus dialog has no template to be made from, so the end of the fight
    // has to fall back to the menu.
    scene.Popups().popupWindowTemplates = {"MessageBoxPopup"};
    scene.Start();
    scene.EndWith(800, 0);
    EXPECT_TRUE(scene.Requested("MainMenu"));
}

TEST(FightEndRouting, ALostConnectionLeadsToTheMainMenu) {
    EndScene scene(PlayMode::Online);
    // Unlike the routes that set Main, a lost connection must leave the initial screen as it was,
    // so TeamSelection has to survive.
    scene.hub->mainMenuInitialScreen = core::GameScreen::TeamSelection;
    scene.Start();
    scene.fight->ShowScreen(fightengine::ScreenKind::ConnectionLost);
    EXPECT_TRUE(scene.Requested("MainMenu"));
    EXPECT_EQ(scene.hub->mainMenuInitialScreen, core::GameScreen::TeamSelection);
}

TEST(FightPause, ThePauseButtonOpensThePauseDialogAndClosingItResumes) {
    EndScene scene(PlayMode::Versus);
    scene.Start();
    ASSERT_TRUE(scene.Press("FightEngine/BattleGUI/PauseButton"));
    EXPECT_TRUE(scene.fight->IsPaused());
    ASSERT_NE(scene.Dialog<PauseGamePopup>(), nullptr);
    // The match's frame number is the measure of a pause: it stays equal over 30 engine frames
    // while paused and rises by exactly 30 after the resume.
    const std::int64_t frame = scene.Match().Frame();
    scene.Frames(30);
    EXPECT_EQ(scene.Match().Frame(), frame);
    ASSERT_TRUE(scene.Press("@PauseGamePopup/Panel/ResumeButton"));
    EXPECT_FALSE(scene.fight->IsPaused());
    scene.Frames(30);
    EXPECT_EQ(scene.Match().Frame(), frame + 30);
}

TEST(FightPause, OverAnOpenEndDialogThePauseResumesAtOnce) {
    EndScene scene(PlayMode::Versus);
    scene.Start();
    // The end dialog is opened by hand while the match is still running, so the later gain of 10
    // frames shows that the pause request did not stop it.
    scene.Popups().ShowPopup<fight::VersusModeEndPopup>();
    scene.Display().ShowPauseScreen();
    EXPECT_FALSE(scene.fight->IsPaused());
    EXPECT_EQ(scene.Dialog<PauseGamePopup>(), nullptr);
    const std::int64_t frame = scene.Match().Frame();
    scene.Frames(10);
    EXPECT_EQ(scene.Match().Frame(), frame + 10);
}

TEST(FightPause, LeavingAFightGoesToTheMainScreenAfterAnInterstitial) {
    for (const PlayMode mode : {PlayMode::Versus, PlayMode::Survival, PlayMode::Practice}) {
        SCOPED_TRACE(core::PlayModeName(mode));
        EndScene scene(mode);
        scene.Record().interstitialsOff = true;  // the pause dialog asks regardless
        scene.Start();
        scene.Display().ShowPauseScreen();
        ASSERT_TRUE(scene.Press("@PauseGamePopup/Panel/LeaveButton"));
        EXPECT_TRUE(scene.Requested("MainMenu"));
        EXPECT_EQ(scene.hub->mainMenuInitialScreen, core::GameScreen::Main);
        EXPECT_EQ(scene.InterstitialRequests(), 1);
        // The dialog is still found here because it is closing, not yet gone. The fight is already
        // running again by then.
        EXPECT_TRUE(scene.Dialog<PauseGamePopup>()->IsClosing());
        EXPECT_FALSE(scene.fight->IsPaused());
    }
}

// Brings a story fight to the point where Leave has been pressed and the question is open. Player
// one is at 400 life, which is half of full and is expected as a ratio of 0.5 once the fight is
// left. The team must be set and a member selected before Start.
class StoryPause : public ::testing::Test {
protected:
    StoryPause() : scene(PlayMode::Story) {
        const std::vector<std::int32_t> team{endtest::Fighter, endtest::Foe, endtest::Third};
        scene.story->playerTeam.InitializeMembers(team);
        scene.story->playerTeam.SelectMemberWithIdentifier(endtest::Fighter);
        scene.Start();
        scene.Match().SetLife(1, 400.0f);
        scene.Display().ShowPauseScreen();
        // EXPECT is used because GoogleTest's fatal assertions return from the function and cannot
        // be used in a constructor. Each test therefore checks for the question itself before
        // using it.
        EXPECT_TRUE(scene.Press("@PauseGamePopup/Panel/LeaveButton"));
    }
    // Dereferences the selected member without a check, so it relies on the selection made in the
    // constructor.
    core::GameTeamMember& Fighter() { return *scene.story->playerTeam.SelectedMember(); }

    EndScene scene;
};

TEST_F(StoryPause, LeavingAsksFirstAndStayingKeepsTheFightPaused) {
    ui::YesNoPopup* question = scene.Dialog<ui::YesNoPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->TitleText(), "Leave the fight?");
    EXPECT_EQ(question->NegativeButtonText(), "Leave");
    EXPECT_EQ(question->PositiveButtonText(), "Stay");
    EXPECT_FALSE(scene.Requested("MainMenu"));
    // The accepting button is Stay, so accepting must change nothing: no scene request, the fight
    // still paused and the pause dialog still open beneath.
    question->AcceptButtonAction();
    EXPECT_FALSE(scene.Requested("MainMenu"));
    EXPECT_TRUE(scene.fight->IsPaused());
    ASSERT_NE(scene.Dialog<PauseGamePopup>(), nullptr);
    EXPECT_FALSE(scene.Dialog<PauseGamePopup>()->IsClosing());
    // The damage is not written to the team while the player stays, so the ratio is still 1.0
    // although the match has player one at 400.
    EXPECT_FLOAT_EQ(Fighter().HealthRatio(), 1.0f);
}

TEST_F(StoryPause, LeavingKeepsTheDamageTakenAndReopensTheChapterMap) {
    ui::YesNoPopup* question = scene.Dialog<ui::YesNoPopup>();
    ASSERT_NE(question, nullptr);
    // Cancelling is the Leave answer, and this is the step that writes the damage to the team and
    // the record.
    question->CancelButtonAction();
    EXPECT_TRUE(scene.Requested("MainMenu"));
    EXPECT_EQ(scene.hub->mainMenuInitialScreen, core::GameScreen::StoryProgress);
    EXPECT_FLOAT_EQ(Fighter().HealthRatio(), 0.5f);
    // Neither won nor lost.
    EXPECT_EQ(scene.Experience(endtest::Fighter), 0);
    EXPECT_TRUE(scene.Record().currentChapterTraversedNodes.empty());
    EXPECT_EQ(scene.Record().currentChapterTeam.memberHealthRatios.front(), 0.5f);
    EXPECT_EQ(scene.InterstitialRequests(), 1);
}

TEST(FightPause, TheOptionsOpenTheSettingsDialogTheMenusInstalled) {
    EndScene scene(PlayMode::Versus);
    scene.Start();
    scene.Display().ShowPauseScreen();
    ASSERT_TRUE(scene.Press("@PauseGamePopup/Panel/OptionsButton"));
    EXPECT_TRUE(scene.log.Contains(engine::LogType::Warning, "settings dialog is not in this build"));
    int opened = 0;
    // The handler is held by the class, not by one dialog, so the dialog already open uses it at
    // the next press.
    PauseGamePopup::SetOptionsDialog([&opened] { ++opened; });
    ASSERT_TRUE(scene.Press("@PauseGamePopup/Panel/OptionsButton"));
    // Cleared before the test ends, since the handler refers to a local counter and would
    // otherwise still be installed for later tests.
    PauseGamePopup::SetOptionsDialog(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(scene.fight->IsPaused());
}

}  // namespace
