#pragma once

namespace engine {
class GameObject;
}

namespace fightengine {
class BattleGUI;
class TouchControlsRig;
}  // namespace fightengine

namespace content {

// The battle display of the fight scene laid out on the object the fight engine makes for it:
//   Player1Portrait, Player2Portrait   the fighters
//   Player1LifeBar, Player2LifeBar      frame and fill
//   Player1SpecialBar, Player2SpecialBar
//   Timer, PauseButton
//   MainAlert, Player1Alert, Player2Alert  animator and label each
fightengine::BattleGUI& BuildBattleDisplay(engine::GameObject& host);

// The tint adapters of the special-move buttons, "Button-3" and "Button-4", among their children.
void AddSpecialButtonTints(fightengine::TouchControlsRig& controls);

// The fighter model templates that need a head fixer ("Characters/<Name>"), with their bodies.
void RegisterFighterTemplates();

}  // namespace content
