#pragma once

namespace content {

// Registers the dialog templates of the fight, "VersusModeEndPopup", "StoryModeEndPopup",
// "SurvivalModeEndPopup" and "PauseGamePopup", and adds them to the dialog manager's list. Call it with the
// other content, before the dialog manager is made. Safe to call more than once.
void RegisterFightDialogTemplates();

}  // namespace content
