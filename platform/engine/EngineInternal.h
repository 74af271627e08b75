#pragma once

// Pieces the engine's source files share; not part of the engine's interface.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine::detail {

// Small tolerance for game-time waits: the clock is summed from float frame times.
inline constexpr double TimeEpsilon = 1e-9;

// Marks a template or a scene being built: the creation steps of what it adds wait for its end.
struct Construction {
    explicit Construction(int& counter) : depth(counter) { ++depth; }
    ~Construction() { --depth; }
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    int& depth;
};

// Every component of the tree below `object`, itself first, in hierarchy order.
inline void CollectComponents(GameObject& object, std::vector<Ref<Component>>& out) {
    for (const auto& component : object.Components()) out.emplace_back(component.get());
    for (const auto& child : object.children()) CollectComponents(*child, out);
}

}  // namespace engine::detail
