#pragma once

#include "platform/engine/Component.h"

namespace interface {

// Shows the first `count` direct children of its object and hides the rest (the home screen's
// prestige marks).
class ChildEnabler : public engine::Component {
public:
    void SetEnabledChildCount(int count);
};

}  // namespace interface
