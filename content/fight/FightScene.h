#pragma once

namespace content {

inline constexpr const char* FightSceneName = "FendrelTrainingRoom";
inline constexpr int FightSceneBuildIndex = 5;

// Registers the fight scene: the fight engine's fight with the game's screens in its slots and
// the touch controls. Safe to call more than once.
void RegisterFightScene();

}  // namespace content
