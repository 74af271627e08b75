/*
 * Answers from the current engine's time state on each call and keeps no copy of its own.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine {

float Time::time() {
    return static_cast<float>(Engine::Current().time().time);
}
double Time::timeAsDouble() {
    // The float readings get coarser as a run goes on: near 100,000 s neighbouring floats are
    // about 0.008 s apart.
    return Engine::Current().time().time;
}
float Time::deltaTime() {
    return Engine::Current().time().deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::Current().time().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return Engine::Current().time().unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Engine::Current().time().realtimeSinceStartup);
}
float Time::timeSinceLevelLoad() {
    const TimeState& t = Engine::Current().time();
    // The subtraction comes before the narrowing to float, so a short time since the load keeps
    // its fraction late in a long run.
    return static_cast<float>(t.time - t.sceneLoadTime);
}
float Time::fixedDeltaTime() {
    return Engine::Current().time().fixedDeltaTime;
}
float Time::timeScale() {
    return Engine::Current().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -0.5 reads back as 0; there is no upper limit.
    Engine::Current().time().timeScale = scale < 0 ? 0 : scale;
}
std::int64_t Time::frameCount() {
    return Engine::Current().time().frameCount;
}

}  // namespace engine
