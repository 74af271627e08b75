#pragma once

namespace content {

// Registers the team widgets' object templates (the slot "TeamCharacterDisplay", the health bar
// "TeamCharacterHealthBar" and the panel "TeamPanel" that makes them) and the story team's
// dialogs "HealPopup", "RevivePopup" and "NoItemsPopup", which it lists with the dialog factory.
// Safe to call more than once.
void RegisterTeamTemplates();

}  // namespace content
