#pragma once

namespace content {

// Registers the team widgets' object templates: the slot "TeamCharacterDisplay", the health bar
// "TeamCharacterHealthBar" and the panel "TeamPanel" that makes them. Safe to call more than once.
void RegisterTeamTemplates();

}  // namespace content
