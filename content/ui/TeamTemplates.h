#pragma once

namespace engine {
class GameObject;
}
namespace interface {
class TeamPickScreen;
}

namespace content {

// Registers the team widgets' object templates (the slot "TeamCharacterDisplay", the health bar
// "TeamCharacterHealthBar" and the panel "TeamPanel" that makes them) and the story team's
// dialogs "HealPopup", "RevivePopup" and "NoItemsPopup", which it lists with the dialog factory.
// Safe to call more than once.
void RegisterTeamTemplates();

// The team pick screen of the main menu, under its canvas: the hero tiles, the team panel, back
// and continue.
interface::TeamPickScreen& BuildTeamPickScreen(engine::GameObject& canvas);
// The scene object tagged "TeamTransformHolders" with the three holders the team's previews stand
// on, in pick order from the left.
void BuildTeamPreviewHolders();

}  // namespace content
