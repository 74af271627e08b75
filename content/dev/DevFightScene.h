#pragma once

namespace content {

// The developer's fight launcher: any two heroes of the catalogue, locked or not, on any stage,
// straight into the fight scene. No flow of the game leads here: `game --dev-fight` opens it once
// the start-up has run. Its build index sits apart from the game's own scenes (0 to 5).
inline constexpr const char* DevFightSceneName = "DevFightLauncher";
inline constexpr int DevFightSceneBuildIndex = 10;

void RegisterDevFightScene();

}  // namespace content
