#include "content/Scenes.h"

#include "content/ui/UiTemplates.h"
#include "platform/engine/Scene.h"

namespace content {

void RegisterAll() {
    // The first scene of the build. It is filled by the start-up sequence as it is written;
    // until then it loads and holds nothing.
    engine::SceneRegistry::Register("Preloader", 0, [](engine::Scene&) {});
    RegisterUiTemplates();
}

}  // namespace content
