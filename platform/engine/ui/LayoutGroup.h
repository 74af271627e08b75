#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Text.h"

namespace engine {

class GameObject;

// Space kept free inside a layout's rectangle.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Base of the layout holders. Headless nothing is placed: what counts is which children the
// layout arranges and in what order (the active ones, in sibling order), and its settings.
class LayoutGroup : public Component {
public:
    TextAnchor childAlignment() const { return childAlignmentValue; }
    void SetChildAlignment(TextAnchor value) { childAlignmentValue = value; }
    const RectOffset& padding() const { return paddingValue; }
    void SetPadding(RectOffset value) { paddingValue = value; }

    // The children the layout arranges, in order.
    std::vector<GameObject*> ArrangedChildren() const;

private:
    TextAnchor childAlignmentValue = TextAnchor::UpperLeft;
    RectOffset paddingValue;
};

}  // namespace engine
