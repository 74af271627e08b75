#pragma once

namespace content {

// Registers the menu widgets' object templates: the hero tile "CharacterButton" and its
// unresponsive picture form "CharacterPicture", the top bar "UpperBarDecoration", the back button
// "MainMenuBackButton", and the persistent "AudioManager". Safe to call more than once.
void RegisterWidgetTemplates();

}  // namespace content
