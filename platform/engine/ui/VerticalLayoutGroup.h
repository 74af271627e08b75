#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

// Stacks its children from the top down.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacingValue; }
    void SetSpacing(float value) { spacingValue = value; }

private:
    float spacingValue = 0;
};

}  // namespace engine
