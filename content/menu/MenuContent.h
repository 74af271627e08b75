#pragma once

namespace content {

// The main menu's scene.
inline constexpr const char* MainMenuSceneName = "MainMenu";
inline constexpr int MainMenuBuildIndex = 2;

// Builds the logo scene (the second of the build): its fading overlay and warning.
void BuildLogoScene();

// Registers the "MainMenu" scene, with its navigator of the thirteen menu screens, the top bar
// and the back button, and the templates it makes from: the hero tile, the hero picture and the
// connection dialogs.
void RegisterMenuContent();

}  // namespace content
