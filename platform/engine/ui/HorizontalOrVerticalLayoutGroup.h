#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

// What the row and the column layouts share: the space between neighbours.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacingValue; }
    void SetSpacing(float value) { spacingValue = value; }

private:
    float spacingValue = 0;
};

}  // namespace engine
