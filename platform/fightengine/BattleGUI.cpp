/*
 * Both getters return nullptr without a fight or a loaded match. The pause screen is shown only
 * once the fight reports itself paused, because PauseGame may leave it running.
 */
#include "platform/fightengine/BattleGUI.h"

#include "platform/fightengine/FightRoot.h"

namespace fightengine {

const CharacterRecord* BattleGUI::Player1() const {
    const FightRoot* fight = Fight();
    return fight ? fight->GetPlayer1() : nullptr;
}

const CharacterRecord* BattleGUI::Player2() const {
    const FightRoot* fight = Fight();
    return fight ? fight->GetPlayer2() : nullptr;
}

void BattleGUI::ShowPauseScreen() {
    FightRoot* fight = Fight();
    if (fight == nullptr) return;
    fight->PauseGame(true);
    if (fight->IsPaused()) fight->ShowScreen(ScreenKind::Pause);
}

}  // namespace fightengine
