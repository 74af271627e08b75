#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

// Lines its children up from left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacingValue; }
    void SetSpacing(float value) { spacingValue = value; }

private:
    float spacingValue = 0;
};

}  // namespace engine
