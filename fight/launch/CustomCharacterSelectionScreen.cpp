/*
 * Starts a two-player fight one frame after each showing, from character slots 0 and 1 and stage
 * slot 0 as they stand in the configuration.
 */
#include "fight/launch/CustomCharacterSelectionScreen.h"

#include "platform/engine/Log.h"
#include "platform/fightengine/FightRoot.h"

namespace fight {

void CustomCharacterSelectionScreen::OnShow() {
    CharacterSelectionScreen::OnShow();
    HighlightOption(FirstSelectableOption());
    StartCoroutine(StartLaunchingMultiplayerFight());
}

void CustomCharacterSelectionScreen::DoFixedUpdate() {
    CharacterSelectionScreen::DoFixedUpdate();
    DefaultNavigationSystem(moveCursorSound.Name(), selectSound.Name(), cancelSound.Name());
}

engine::Routine CustomCharacterSelectionScreen::StartLaunchingMultiplayerFight() {
    co_await engine::NextFrame();
    fightengine::FightRoot* fightRoot = Fight();
    if (fightRoot == nullptr) {
        engine::Log::Error(
            "[CustomCharacterSelectionScreen] The fight was not started: the screen is not in a fight.");
        co_return;
    }
    // Whatever the slots hold, both sides are played by people.
    fightRoot->SetPlayer1(0);
    // The setters for the slots take indexes counted from 0, while SetCPU counts the players from
    // 1; the second player is slot 1 here and player 2 below.
    fightRoot->SetPlayer2(1);
    fightRoot->SetStage(0);
    fightRoot->SetCPU(1, false);
    fightRoot->SetCPU(2, false);
    fightRoot->StartGame();
}

}  // namespace fight
