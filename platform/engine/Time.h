#pragma once

#include <cstdint>

namespace engine {

// The current engine's clocks, in the engine's usual spelling.
class Time {
public:
    static float time();  // game time since start (scaled)
    static double timeAsDouble();
    static float deltaTime();  // this frame's game time (inside FixedUpdate: the fixed step)
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();  // unscaled; the headless runner's clock is manual
    static float timeSinceLevelLoad();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
};

}  // namespace engine
