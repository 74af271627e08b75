#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Material.h"

namespace engine {

// The renderer of an animated model (a hero's body): the materials it is drawn with, in slot
// order. Only their names, shaders and properties are kept; the menus' previews change them.
class SkinnedMeshRenderer : public Component {
public:
    std::vector<Material> materials;
};

}  // namespace engine
