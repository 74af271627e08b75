#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

bool Input::GetKeyUp(KeyCode key) {
    Engine& engine = Engine::Current();
    const std::int64_t frame = engine.time().frameCount;
    Input& input = engine.Service<Input>();
    // Releases of frames gone by are forgotten here, so the list never grows.
    std::erase_if(input.releases, [frame](const Release& release) { return release.frame < frame; });
    return std::any_of(input.releases.begin(), input.releases.end(),
                       [&](const Release& release) { return release.key == key && release.frame == frame; });
}

void Input::ReleaseKey(KeyCode key) {
    Engine& engine = Engine::Current();
    engine.Service<Input>().releases.push_back({key, engine.time().frameCount + 1});
}

}  // namespace engine
