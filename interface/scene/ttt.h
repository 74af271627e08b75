#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Gradient.h"

namespace interface {

// A leftover of a colour experiment: it reads its gradient every frame and changes nothing.
class ttt : public engine::Component {
public:
    engine::Gradient g;

protected:
    void Update() override;
};

}  // namespace interface
