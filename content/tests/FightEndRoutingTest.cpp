#include <gtest/gtest.h>

#include <string>

#include "content/tests/FightEndSupport.h"
#include "fight/results/VersusModeEndPopup.h"

namespace {

using core::PlayMode;
using endtest::EndScene;

TEST(FightEndRouting, TheAfterBattleScreenOpensTheVersusDialogInVersusAndLanPlay) {
    for (const PlayMode mode : {PlayMode::Versus, PlayMode::Online}) {
        SCOPED_TRACE(core::PlayModeName(mode));
        EndScene scene(mode);
        scene.Start();
        scene.Match().ForceKnockOut(2);
        scene.Frames(1);
        EXPECT_EQ(scene.Dialog<fight::VersusModeEndPopup>(), nullptr) << "not before the game's last pause";
        scene.Frames(60);
        EXPECT_NE(scene.Dialog<fight::VersusModeEndPopup>(), nullptr);
    }
}

TEST(FightEndRouting, ALostConnectionLeadsToTheMainMenu) {
    EndScene scene(PlayMode::Online);
    scene.hub->mainMenuInitialScreen = core::GameScreen::TeamSelection;
    scene.Start();
    scene.fight->ShowScreen(fightengine::ScreenKind::ConnectionLost);
    EXPECT_TRUE(scene.Requested("MainMenu"));
    EXPECT_EQ(scene.hub->mainMenuInitialScreen, core::GameScreen::TeamSelection);
}

}  // namespace
