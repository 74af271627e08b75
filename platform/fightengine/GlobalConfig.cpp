/*
 * Gives each screen slot the engine's own class as its default; the includes supply the full types
 * that the configuration header only forward-declares.
 */
#include "platform/fightengine/GlobalConfig.h"

#include "platform/fightengine/BattleGUI.h"
#include "platform/fightengine/Screen.h"

namespace fightengine {

ScreenSlots::ScreenSlots() {
    mainMenuScreen.Use<MainMenuScreen>();
    characterSelectionScreen.Use<CharacterSelectionScreen>();
    battleGUI.Use<BattleGUI>();
    pauseScreen.Use<PauseScreen>();
    connectionLostScreen.Use<ConnectionLostScreen>();
    versusModeAfterBattleScreen.Use<AfterBattleScreen>();
}

}  // namespace fightengine
