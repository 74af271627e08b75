#pragma once

namespace content {

// Registers every scene of the build and every object template with the engine's registries.
// Safe to call more than once.
void RegisterAll();

// Makes the hub's timed save go to the framework's current storage adapter.
void InstallRecordSaver();

}  // namespace content
