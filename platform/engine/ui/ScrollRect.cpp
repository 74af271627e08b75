/*
 * Clamps a requested view position to 0..1 on each movable axis and tells listeners only when it
 * really changed.
 */
#include "platform/engine/ui/ScrollRect.h"

namespace engine {

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // A locked axis ignores the request and keeps its current value.
    const Vector2 clamped{horizontal ? Clamp01(value.x) : position.x,
                          vertical ? Clamp01(value.y) : position.y};
    if (clamped == position) return;
    position = clamped;
    onValueChanged(position);
}

}  // namespace engine
