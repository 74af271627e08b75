#pragma once

namespace engine {

// Implemented by components that react when a pointer is lifted over their object (a hero tile,
// a full-screen "touch to continue"). A component derives from this beside Component.
class PointerUpHandler {
public:
    virtual void OnPointerUp() = 0;

protected:
    ~PointerUpHandler() = default;
};

}  // namespace engine
