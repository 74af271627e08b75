/*
 * Runs the fight engine's own connection-lost handling first, then loads the main menu scene.
 */
#include "fight/results/CustomConnectionLostScreen.h"

#include "fight/results/EndOfFight.h"
#include "platform/engine/Engine.h"

namespace fight {

void CustomConnectionLostScreen::OnShow() {
    ConnectionLostScreen::OnShow();
    engine().LoadScene(EndOfFight::MainMenuScene);
}

}  // namespace fight
