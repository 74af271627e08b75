#pragma once

namespace content {

// The LAN lobby's scene, which the versus menu's host and client buttons load.
inline constexpr const char* LobbySceneName = "OnlineMenu";
inline constexpr int LobbyBuildIndex = 3;

// Registers "OnlineMenu": its navigator of the search screen and the menu's hero and stage pick
// screens, the hero preview's holder and the lobby's controller.
void RegisterLobbyContent();

}  // namespace content
