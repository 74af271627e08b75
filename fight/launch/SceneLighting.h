#pragma once

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"

namespace fight {

// The fight scene's sky and ambient light. The engine has no renderer yet, so the launcher writes
// them here, where a window front end will read them: a service of the engine
// (engine.Service<SceneLighting>()), so each engine starts unlit. Main thread only.
class SceneLighting {
public:
    engine::Material skybox;
    engine::Color ambientSkyColor;

    // Asks for the environment lighting to be worked out again from the sky and ambient colour.
    void UpdateEnvironment() { ++environmentUpdates; }
    int EnvironmentUpdates() const { return environmentUpdates; }

private:
    int environmentUpdates = 0;
};

}  // namespace fight
