/*
 * Stores a corner and a size and derives the other edges, corners and centre on request, so
 * nothing can fall out of step when a field is changed. Sizes are taken as given: a negative width
 * puts xMax below xMin.
 */
#pragma once

#include "platform/engine/ui/Vector.h"

namespace engine {

// A rectangle (x, y, width, height) with x = xMin and y = yMin.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Lower edges are inside and upper edges outside, so rectangles sharing an edge do not both
    // claim it. For (0, 0, 10, 10), the point (0, 0) is inside and (10, 5) is not. A width or
    // height of 0 contains nothing.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
