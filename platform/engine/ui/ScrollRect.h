#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector.h"
#include "utility/Event.h"

namespace engine {

// A scroll container: the content it moves and where the view stands, 0 to 1 on each axis
// (0 is the left or the bottom end).
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    utility::Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return position; }
    void SetNormalizedPosition(Vector2 value);

private:
    Vector2 position{0, 1};
};

}  // namespace engine
