#pragma once

namespace content {

// The second scene of the build, loaded when start-up is done.
inline constexpr const char* LogoSceneName = "Logo";

// Registers every scene of the build and every object template with the engine's registries.
// Safe to call more than once.
void RegisterAll();

// Makes the hub's timed save go to the framework's current storage adapter. A save to an adapter
// whose stored record could not be loaded at start-up is held back, and that load is tried again.
void InstallRecordSaver();

// Whether saves are being held back (tests, the developer panel).
bool AreSavesHeldBack();

}  // namespace content
