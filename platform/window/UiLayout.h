#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Vector.h"

namespace engine {
class Animator;
class LayoutGroup;
}  // namespace engine

namespace window {

// A rectangle in screen pixels, y down.
struct ScreenBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    float CenterX() const { return x + width / 2; }
    float CenterY() const { return y + height / 2; }
};

// One active object under a canvas, laid out for the screen.
struct UiElement {
    engine::GameObject* object = nullptr;
    ScreenBox box;  // the screen area it covers (its bounds when it is turned)
    // Turned by its own or an ancestor's rotation: then its rectangle on screen is the
    // parallelogram from `corner` (its upper-left) along `across` (to its upper-right) and `down`
    // (to its lower-left).
    bool turned = false;
    engine::Vector2 corner;
    engine::Vector2 across;
    engine::Vector2 down;
    float alpha = 1;          // the product of the enclosing canvas groups' alphas
    float pixelsPerUnit = 1;  // screen pixels per reference unit, vertically (text sizes)
    bool raycastable = true;  // no enclosing canvas group lets rays through
    int canvasIndex = 0;      // which canvas of the frame it belongs to, in drawing order

    // The screen point at a share of the rectangle: (0, 0) its upper-left, (1, 1) its lower-right.
    engine::Vector2 At(float u, float v) const {
        if (!turned) return {box.x + u * box.width, box.y + v * box.height};
        return {corner.x + u * across.x + v * down.x, corner.y + u * across.y + v * down.y};
    }
    // Whether the screen point lies on the rectangle as drawn.
    bool Contains(float x, float y) const;
};

// The screen's layout of the user interface: every active top-level canvas, lowest sorting order
// first (creation order among equals), and below each its active objects in sibling order. A
// tree of layout rectangles outside any canvas (the fight engine's screens) is laid out as if on a
// canvas of the default size and order 0, above the canvases of that order. A
// canvas's own size is its reference resolution; it is scaled to fit the screen and centred, the
// rest of the screen left as bars. Local rotations and scales turn and grow an element and
// everything below it about its pivot (a turn out of the screen's plane is seen flat, narrowed).
//
// The children a layout holder arranges (the hero tiles' grid, a team's column) are placed by it:
// a grid in its cells row by row, a row or column one after another at their own sizes with the
// spacing between, each inside the holder's padding and aligned by its child alignment.
//
// A line whose animator is fired with "Show" (the battle display's alerts) is up for the
// message's time (2.5 s of game time at the animator's speed), fading over its last quarter
// second, and gone before its first "Show" and at once on "HideImmediate", as its animation does.
//
// The element list is kept between builds, so that a frame's layout allocates nothing once the
// screen has been seen.
class UiLayout {
public:
    static constexpr engine::Vector2 DefaultReferenceSize{1920, 1080};

    void Build(engine::Engine& engine, int screenWidth, int screenHeight);
    const std::vector<UiElement>& Elements() const { return elements; }
    // The element of that object, or nullptr when it is not laid out.
    const UiElement* ElementOf(const engine::GameObject& object) const;

    // The topmost element a pointer ray at the screen point stops at: an enabled graphic that is a
    // raycast target, under no canvas group that lets rays through. nullptr when nothing is hit.
    const UiElement* RaycastTop(float x, float y) const;
    // What a press at the point reaches: the button, toggle or pointer-up handler (a touch area,
    // a hero tile) on the hit element or its nearest ancestor with one; nullptr when the hit
    // element has none (it swallows the press) or nothing is hit.
    engine::GameObject* PressTarget(float x, float y) const;

private:
    // screen = origin + (xx * x + xy * y, yx * x + yy * y), from reference units, y up.
    struct Mapping {
        float xx = 1, xy = 0, yx = 0, yy = -1, originX = 0, originY = 0;
        engine::Vector2 Apply(float x, float y) const {
            return {originX + xx * x + xy * y, originY + yx * x + yy * y};
        }
    };
    struct LocalRect {
        float x = 0, y = 0, width = 0, height = 0;  // reference units, y up
    };
    // `placed`: the rectangle the parent's layout holder gave the object, instead of its anchors'.
    void Walk(engine::GameObject& object, const LocalRect& parent, Mapping mapping, float alpha,
              bool raycastable, const LocalRect* placed = nullptr);
    // A layout holder's walk over the children it places.
    struct LayoutCursor {
        int index = 0;
        int columns = 1;
        bool vertical = false;
        float left = 0, top = 0;  // the content's upper-left, from the holder's, y down
        float innerWidth = 0, innerHeight = 0;
        float advanced = 0;  // along a row or column so far
    };
    static LayoutCursor StartLayout(const engine::LayoutGroup& group, const engine::GameObject& holder,
                                    const LocalRect& area);
    static LocalRect NextCell(LayoutCursor& cursor, const engine::LayoutGroup& group,
                              const engine::GameObject& child, const LocalRect& area);

    // An alert line's animation as the frames have seen it: the "Show" and "HideImmediate"
    // firings counted so far, and the game time the message has been up.
    struct AlertClock {
        int shows = 0;
        int hides = 0;
        float elapsed = 0;
        bool up = false;
        std::uint64_t seen = 0;  // the build that last met it
    };
    float AlertAlpha(const engine::Animator& animator);

    std::unordered_map<const engine::Animator*, AlertClock> alerts;
    std::uint64_t build = 0;
    double now = 0;
    double previous = 0;
    std::vector<UiElement> elements;
    std::vector<engine::GameObject*> canvases;
    float pixelsPerUnitNow = 1;
    int canvasNow = 0;
};

}  // namespace window
