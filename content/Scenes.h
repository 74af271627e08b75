#pragma once

namespace content {

// The second scene of the build, loaded when start-up is done.
inline constexpr const char* LogoSceneName = "Logo";

// Registers every scene of the build and every object template with the engine's registries, and
// makes the hub save through the framework (VorquelEntity::PlayerRecordStorage). Safe to call more
// than once.
void RegisterAll();

}  // namespace content
