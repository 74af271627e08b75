#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace interface {
class CharacterPickScreen;
class StagePickScreen;
}  // namespace interface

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

// The menu's hero pick and stage pick screens under `canvas`, for the scenes that reuse them (the
// LAN lobby).
interface::CharacterPickScreen& BuildCharacterPickScreen(engine::GameObject& canvas);
interface::StagePickScreen& BuildStagePickScreen(engine::GameObject& canvas);

}  // namespace content
