/*
 * Turns the engine's object tree into a flat list of screen elements in drawing order and answers
 * pointer questions from that list. Build picks the root objects, sorts them and gives each a
 * mapping from reference units (y up) to pixels (y down); Walk then descends from it, handing
 * rectangle, mapping, alpha and raycast flag down by value, so that siblings do not affect one
 * another. Below a layout holder, StartLayout and NextCell supply the rectangles that anchors give
 * elsewhere. The queries read what the last Build left, so they need a Build first and the
 * laid-out objects still alive. The alert clocks alone carry over from one build to the next.
 */
#include "platform/window/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/PointerUpHandler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace window {

namespace {

// The search starts at the parent, so an object's own canvas does not count. Whether the canvas
// found is enabled is not asked: what lies below a disabled top-level canvas is not promoted to a
// root in Build and stays undrawn with it.
bool HasEnclosingCanvas(const engine::GameObject& object) {
    for (const engine::GameObject* up = object.parent(); up; up = up->parent())
        if (up->GetComponent<engine::Canvas>()) return true;
    return false;
}

// A root without a canvas counts as order 0, which puts it among the canvases of that order when
// Build sorts.
int SortingOrderOf(const engine::GameObject& object) {
    const engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

}  // namespace

namespace {

// The animator flag the menus' screens, dialogs and bars show and hide with.
constexpr const char* ShownParameter = "Shown";
// The triggers an alert line comes and goes with, and how long its animation keeps it up.
constexpr const char* ShowTrigger = "Show";
constexpr const char* HideTrigger = "HideImmediate";
constexpr float AlertSeconds = 2.5f;
constexpr float AlertFadeSeconds = 0.25f;

}  // namespace

// The line's opacity is worked out from the animator's trigger counters and the game time between
// builds, not from an animation state. A clock met for the first time has counted nothing, so a
// "Show" fired before that meeting still starts its full time now.
float UiLayout::AlertAlpha(const engine::Animator& animator) {
    AlertClock& clock = alerts[&animator];
    const int shows = animator.TriggerCount(ShowTrigger);
    const int hides = animator.TriggerCount(HideTrigger);
    // Time is added when the build just before this one met the line too. A second call within the
    // same build finds `seen` equal to `build` and adds nothing.
    if (clock.seen + 1 == build) clock.elapsed += static_cast<float>(now - previous) * animator.speed();
    clock.seen = build;
    // Both between two frames: the line was cleared, then the next message came.
    if (hides != clock.hides) clock.up = false;
    // Any difference restarts the clock once, however many firings fell between two builds.
    if (shows != clock.shows) {
        clock.up = true;
        clock.elapsed = 0;
    }
    clock.shows = shows;
    clock.hides = hides;
    if (!clock.up || clock.elapsed >= AlertSeconds) return 0;
    // Full until the last quarter second: after 1 s the quotient is 6 and is cut to 1; after 2.375
    // s it is 0.125 / 0.25 = 0.5.
    return std::min(1.0f, (AlertSeconds - clock.elapsed) / AlertFadeSeconds);
}

// Meant to run once per frame: the build number and the two times advance on each call, and
// AlertAlpha measures with them.
void UiLayout::Build(engine::Engine& engine, int screenWidth, int screenHeight) {
    ++build;
    previous = now;
    now = engine.time().time;
    // Clearing keeps the vectors' capacity. Element pointers given out by ElementOf or RaycastTop
    // before this point must not be used any more.
    elements.clear();
    canvases.clear();
    // A canvas inside another is reached by the outer one's Walk; as a root of its own it would be
    // laid out twice.
    for (engine::Canvas* canvas : engine.FindObjectsOfType<engine::Canvas>())
        if (canvas->enabled() && !HasEnclosingCanvas(canvas->gameObject()))
            canvases.push_back(&canvas->gameObject());
    // Layout rectangles made outside any canvas (the fight engine's screens under the fight's
    // object) are drawn as if on a canvas of the default size, above the canvases of order 0.
    for (engine::RectTransform* rect : engine.FindObjectsOfType<engine::RectTransform>()) {
        engine::GameObject& object = rect->gameObject();
        const engine::GameObject* up = object.parent();
        if (object.GetComponent<engine::Canvas>() || HasEnclosingCanvas(object)) continue;
        // With a layout rectangle as parent, the object is reached through that parent's Walk;
        // only the top of such a tree becomes a root.
        if (up && dynamic_cast<const engine::RectTransform*>(&up->transform())) continue;
        canvases.push_back(&object);
    }
    // The sort has to be stable: the bare roots were appended after the canvases, and keeping that
    // order among equals is what draws them over the canvases of order 0 and still under those of
    // order 1.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::GameObject* a, const engine::GameObject* b) {
                         return SortingOrderOf(*a) < SortingOrderOf(*b);
                     });
    canvasNow = 0;
    for (engine::GameObject* root : canvases) {
        const bool isCanvas = root->GetComponent<engine::Canvas>() != nullptr;
        engine::Vector2 reference = DefaultReferenceSize;
        if (isCanvas)
            if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&root->transform())) {
                // A canvas whose size is zero or negative on either axis keeps the default size,
                // as the size is a divisor below.
                const engine::Vector2 size = rect->rect().size();
                if (size.x > 0 && size.y > 0) reference = size;
            }
        // The smaller ratio makes the whole reference rectangle fit. 1920x1080 on a 1280x1024
        // screen: min(0.667, 0.948) = 0.667, so the picture is 1280x720 with bars of 152 pixels
        // above and below.
        const float scale = std::min(static_cast<float>(screenWidth) / reference.x,
                                     static_cast<float>(screenHeight) / reference.y);
        Mapping mapping;
        mapping.xx = scale;
        mapping.yy = -scale;
        mapping.originX = (static_cast<float>(screenWidth) - reference.x * scale) / 2;
        // The origin is where reference y = 0, the bottom edge, lands, since `yy` is negative. In
        // the same example it is 152 + 720 = 872, and y = 1080 maps to 872 - 720 = 152, the top
        // edge.
        mapping.originY = (static_cast<float>(screenHeight) - reference.y * scale) / 2 + reference.y * scale;
        // A canvas fills its reference rectangle and its children lay out against that; a root
        // outside a canvas lays out against the reference rectangle itself.
        const LocalRect whole{0, 0, reference.x, reference.y};
        // An index and not a pointer, because Walk appends to the vector and may move its storage.
        const size_t first = elements.size();
        Walk(*root, whole, mapping, 1, true);
        // Walk ran the canvas object through its own anchors and scale; its box is set to the
        // whole reference area instead. An inactive canvas added no element, hence the size check.
        if (isCanvas && elements.size() > first) {
            UiElement& element = elements[first];
            element.box = {mapping.originX, mapping.originY - reference.y * scale, reference.x * scale,
                           reference.y * scale};
        }
        ++canvasNow;
    }
    // Lines that were not laid out this time are forgotten (their animator may be gone).
    if (!alerts.empty())
        std::erase_if(alerts, [this](const auto& entry) { return entry.second.seen != build; });
}

// Appends the object before its children, so a parent lies under what it contains and a later
// element covers an earlier one; RaycastTop relies on this order. An inactive or dying object
// drops out with its whole subtree.
void UiLayout::Walk(engine::GameObject& object, const LocalRect& parent, Mapping mapping, float alpha,
                    bool raycastable, const LocalRect* placed) {
    if (!object.activeSelf() || object.IsBeingDestroyed()) return;
    // An object without a layout rectangle takes over the parent's, or the cell it was given, so
    // its children still have something to anchor to.
    LocalRect local = placed ? *placed : parent;
    const engine::Transform& transform = object.transform();
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
        const engine::Vector2 pivot = rect->pivot();
        float pivotX = local.x + pivot.x * local.width;
        float pivotY = local.y + pivot.y * local.height;
        if (!placed) {
            // The anchors span a part of the parent and sizeDelta is added to that span. In a
            // parent 1920 wide, anchors 0.5 to 0.5, delta 200, pivot 0.5 and position 100 give
            // width 200, pivot at 1060 and left edge at 960. Anchors 0 to 1 with delta -40 and
            // position 0 give width 1880 and left edge at 20.
            const engine::Vector2 anchorMin = rect->anchorMin();
            const engine::Vector2 anchorMax = rect->anchorMax();
            const engine::Vector2 position = rect->anchoredPosition();
            const engine::Vector2 delta = rect->sizeDelta();
            const float minX = parent.x + anchorMin.x * parent.width;
            const float minY = parent.y + anchorMin.y * parent.height;
            const float maxX = parent.x + anchorMax.x * parent.width;
            const float maxY = parent.y + anchorMax.y * parent.height;
            local.width = maxX - minX + delta.x;
            local.height = maxY - minY + delta.y;
            pivotX = minX + (maxX - minX) * pivot.x + position.x;
            pivotY = minY + (maxY - minY) * pivot.y + position.y;
            local.x = pivotX - pivot.x * local.width;
            local.y = pivotY - pivot.y * local.height;
        }
        // A local scale and rotation grow and turn the element and everything below it about its
        // pivot: the mapping takes the rotated, scaled axes, and the pivot stays where it was.
        const engine::Vector3 scale = transform.localScale();
        const engine::Quaternion rotation = transform.localRotation();
        const bool rotates = rotation.x != 0 || rotation.y != 0 || rotation.z != 0;
        if (scale.x != 1 || scale.y != 1 || rotates) {
            const engine::Vector3 axisX = rotation * engine::Vector3{scale.x, 0, 0};
            const engine::Vector3 axisY = rotation * engine::Vector3{0, scale.y, 0};
            // Taken before the axes change, as the pivot's place on screen is what has to be
            // preserved.
            const engine::Vector2 pivotOnScreen = mapping.Apply(pivotX, pivotY);
            const Mapping outer = mapping;
            // The new axes are the local ones sent through the outer mapping. Their z part is
            // dropped, which flattens a turn out of the screen's plane.
            mapping.xx = outer.xx * axisX.x + outer.xy * axisX.y;
            mapping.yx = outer.yx * axisX.x + outer.yy * axisX.y;
            mapping.xy = outer.xx * axisY.x + outer.xy * axisY.y;
            mapping.yy = outer.yx * axisY.x + outer.yy * axisY.y;
            // With a zero origin, Apply gives just the turned and scaled part; the origin is then
            // whatever brings the pivot back. Pivot x 100 under scale 0.5 and origin 10 lies at
            // 60; a local scale of 2 makes the axis 1, so the origin becomes 60 - 100 = -40.
            mapping.originX = 0;
            mapping.originY = 0;
            const engine::Vector2 moved = mapping.Apply(pivotX, pivotY);
            mapping.originX = pivotOnScreen.x - moved.x;
            mapping.originY = pivotOnScreen.y - moved.y;
        }
    }
    for (const auto& component : object.Components()) {
        // A screen, dialog or bar that was told to hide ("Shown" off) is drawn as its hiding
        // animation ends: transparent, with everything below it.
        if (const auto* animator = dynamic_cast<const engine::Animator*>(component.get())) {
            if (animator->enabled() && animator->HasParameter(ShownParameter) &&
                !animator->GetBool(ShownParameter))
                alpha = 0.0f;
            if (animator->enabled() &&
                (animator->HasParameter(ShowTrigger) || animator->HasParameter(HideTrigger)))
                alpha *= AlertAlpha(*animator);
            continue;
        }
        const auto* group = dynamic_cast<const engine::CanvasGroup*>(component.get());
        if (!group || !group->enabled() || !group->IsAlive()) continue;
        // Alphas multiply downwards: 0.8 inside 0.5 gives 0.4. A group that ignores its parents
        // starts again from 1 and gives 0.8.
        alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
        raycastable = (group->ignoreParentGroups() || raycastable) && group->blocksRaycasts();
    }
    UiElement element;
    element.object = &object;
    // Local y points up, so the upper corners are at y + height.
    const engine::Vector2 upperLeft = mapping.Apply(local.x, local.y + local.height);
    const engine::Vector2 upperRight = mapping.Apply(local.x + local.width, local.y + local.height);
    const engine::Vector2 lowerLeft = mapping.Apply(local.x, local.y);
    const engine::Vector2 lowerRight = mapping.Apply(local.x + local.width, local.y);
    // Less than a hundredth of a pixel off square over the whole screen is drawn square.
    element.turned = std::abs(mapping.xy) > 1e-5f || std::abs(mapping.yx) > 1e-5f;
    element.corner = upperLeft;
    element.across = {upperRight.x - upperLeft.x, upperRight.y - upperLeft.y};
    element.down = {lowerLeft.x - upperLeft.x, lowerLeft.y - upperLeft.y};
    // All four corners are compared because a turn or a negative scale can make any of them the
    // outermost.
    const float left = std::min({upperLeft.x, upperRight.x, lowerLeft.x, lowerRight.x});
    const float right = std::max({upperLeft.x, upperRight.x, lowerLeft.x, lowerRight.x});
    const float top = std::min({upperLeft.y, upperRight.y, lowerLeft.y, lowerRight.y});
    const float bottom = std::max({upperLeft.y, upperRight.y, lowerLeft.y, lowerRight.y});
    element.box = {left, top, right - left, bottom - top};
    element.alpha = alpha;
    // The length of the reference y axis on screen. A rotation in the plane leaves it unchanged,
    // so turned text keeps its size.
    element.pixelsPerUnit = std::hypot(mapping.xy, mapping.yy);
    element.raycastable = raycastable;
    element.canvasIndex = canvasNow;
    elements.push_back(element);
    const engine::LayoutGroup* group = object.GetComponent<engine::LayoutGroup>();
    if (!group || !group->enabled() || !group->IsAlive()) {
        for (const auto& child : object.children()) Walk(*child, local, mapping, alpha, raycastable);
        return;
    }
    // A layout holder places the children it arranges (the active ones, in sibling order) itself.
    LayoutCursor cursor = StartLayout(*group, object, local);
    for (const auto& child : object.children()) {
        // The same test as in StartLayout's count. If the two differed, the cells would no longer
        // match the measured content.
        if (!child->activeSelf() || child->IsBeingDestroyed()) continue;
        const LocalRect cell = NextCell(cursor, *group, *child, local);
        Walk(*child, local, mapping, alpha, raycastable, &cell);
    }
}

namespace {

// Where a layout's share along an axis puts its content: 0 at the start, 0.5 centred, 1 at the end.
float ColumnShare(engine::TextAnchor alignment) {
    // The nine anchors are numbered row by row from the upper left: 5 gives column 5 % 3 = 2,
    // share 1 (right), and row 5 / 3 = 1, share 0.5 (middle).
    return static_cast<float>(static_cast<int>(alignment) % 3) / 2.0f;
}
float RowShare(engine::TextAnchor alignment) {
    return static_cast<float>(static_cast<int>(alignment) / 3) / 2.0f;
}

// sizeDelta is taken as the full size; a child's anchor span does not enter into it.
engine::Vector2 OwnSize(const engine::GameObject& child) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&child.transform());
    return rect ? rect->sizeDelta() : engine::Vector2{100, 100};
}

}  // namespace

// Measures the whole content first, since its alignment must be known before the first child is
// placed. NextCell then has to be called once per counted child, in the same order.
UiLayout::LayoutCursor UiLayout::StartLayout(const engine::LayoutGroup& group,
                                             const engine::GameObject& holder, const LocalRect& area) {
    LayoutCursor cursor;
    const engine::RectOffset& padding = group.padding();
    const float innerWidth = area.width - static_cast<float>(padding.left + padding.right);
    const float innerHeight = area.height - static_cast<float>(padding.top + padding.bottom);
    int count = 0;
    engine::Vector2 total{0, 0};
    for (const auto& child : holder.children())
        if (child->activeSelf() && !child->IsBeingDestroyed()) {
            ++count;
            const engine::Vector2 size = OwnSize(*child);
            total.x += size.x;
            total.y += size.y;
        }
    // Content size, from the holder's upper-left inside its padding; the alignment shifts it.
    engine::Vector2 content{0, 0};
    if (const auto* grid = dynamic_cast<const engine::GridLayoutGroup*>(&group)) {
        const engine::Vector2 cell = grid->cellSize();
        const engine::Vector2 gap = grid->spacing();
        using Constraint = engine::GridLayoutGroup::Constraint;
        if (grid->constraint() == Constraint::FixedColumnCount) {
            cursor.columns = grid->constraintCount();
        } else if (grid->constraint() == Constraint::FixedRowCount) {
            // Division rounded up: 7 children in 2 rows need (7 + 1) / 2 = 4 columns.
            cursor.columns = std::max(1, (count + grid->constraintCount() - 1) / grid->constraintCount());
        } else {
            // n cells take n * cell + (n - 1) * gap, hence the gap added on both sides of the
            // division. Inner width 500, cells of 100 and gap 10: 510 / 110 gives 4 columns, 430
            // wide. A holder narrower than one cell still gets one column.
            cursor.columns =
                std::max(1, static_cast<int>(std::floor((innerWidth + gap.x) / (cell.x + gap.x))));
        }
        // A grid with fewer children than columns is aligned as the narrower block it really
        // fills.
        const int used = std::min(cursor.columns, std::max(count, 1));
        const int rows = std::max(1, (count + cursor.columns - 1) / cursor.columns);
        content = {static_cast<float>(used) * cell.x + static_cast<float>(used - 1) * gap.x,
                   static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap.y};
    } else if (const auto* line = dynamic_cast<const engine::HorizontalOrVerticalLayoutGroup*>(&group)) {
        const float gaps = line->spacing() * static_cast<float>(std::max(count - 1, 0));
        cursor.vertical = dynamic_cast<const engine::VerticalLayoutGroup*>(&group) != nullptr;
        // Only the extent along the line matters; across it NextCell aligns each child by itself,
        // so that side stays 0.
        content = cursor.vertical ? engine::Vector2{0, total.y + gaps} : engine::Vector2{total.x + gaps, 0};
    }
    // The alignment takes its share of the free space: inner 500, content 430, centred, gives 35
    // past the padding. Content larger than the holder makes this negative, and it sticks out.
    cursor.left =
        static_cast<float>(padding.left) + (innerWidth - content.x) * ColumnShare(group.childAlignment());
    cursor.top =
        static_cast<float>(padding.top) + (innerHeight - content.y) * RowShare(group.childAlignment());
    cursor.innerWidth = innerWidth;
    cursor.innerHeight = innerHeight;
    return cursor;
}

// Moves the cursor on by one child per call. Under a holder that is neither a grid nor a line,
// each child sits at the upper left at its own size.
UiLayout::LocalRect UiLayout::NextCell(LayoutCursor& cursor, const engine::LayoutGroup& group,
                                       const engine::GameObject& child, const LocalRect& area) {
    // From the holder's upper-left, y down, turned into the holder's rectangle (y up) at the end.
    float x = 0, y = 0;
    engine::Vector2 size = OwnSize(child);
    const engine::RectOffset& padding = group.padding();
    if (const auto* grid = dynamic_cast<const engine::GridLayoutGroup*>(&group)) {
        size = grid->cellSize();
        // Child 5 in a grid of 4 columns lands in column 1, row 1.
        const int column = cursor.index % cursor.columns;
        const int row = cursor.index / cursor.columns;
        x = cursor.left + static_cast<float>(column) * (size.x + grid->spacing().x);
        y = cursor.top + static_cast<float>(row) * (size.y + grid->spacing().y);
    } else if (const auto* line = dynamic_cast<const engine::HorizontalOrVerticalLayoutGroup*>(&group)) {
        // Along the line one after another; across it, aligned within the holder.
        if (cursor.vertical) {
            x = static_cast<float>(padding.left) +
                (cursor.innerWidth - size.x) * ColumnShare(group.childAlignment());
            y = cursor.top + cursor.advanced;
            cursor.advanced += size.y + line->spacing();
        } else {
            x = cursor.left + cursor.advanced;
            y = static_cast<float>(padding.top) +
                (cursor.innerHeight - size.y) * RowShare(group.childAlignment());
            cursor.advanced += size.x + line->spacing();
        }
    }
    ++cursor.index;
    // Turns a distance from the top into a lower edge: in a holder 300 high at y 0, a cell 50 high
    // at y 20 gets 300 - 20 - 50 = 230.
    return {area.x + x, area.y + area.height - y - size.y, size.x, size.y};
}

bool UiElement::Contains(float x, float y) const {
    if (!box.Contains(x, y)) return false;
    if (!turned) return true;
    // The point's shares along the two edges, by the inverse of the edges' matrix.
    const float determinant = across.x * down.y - across.y * down.x;
    // A rectangle seen edge-on or scaled to nothing has no area to hit, and the division below
    // needs a determinant.
    if (std::abs(determinant) < 1e-6f) return false;
    const float dx = x - corner.x;
    const float dy = y - corner.y;
    const float u = (dx * down.y - dy * down.x) / determinant;
    const float v = (across.x * dy - across.y * dx) / determinant;
    // Half-open like ScreenBox::Contains, so a shared edge belongs to one of two neighbours.
    return u >= 0 && u < 1 && v >= 0 && v < 1;
}

// A linear search over the last build. The pointer is good until the next Build.
const UiElement* UiLayout::ElementOf(const engine::GameObject& object) const {
    for (const UiElement& element : elements)
        if (element.object == &object) return &element;
    return nullptr;
}

// Goes from the end of the list, which is the front of the screen. Alpha plays no part, so an
// invisible graphic can still be hit.
const UiElement* UiLayout::RaycastTop(float x, float y) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->raycastable || !it->Contains(x, y)) continue;
        for (const auto& component : it->object->Components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            if (graphic && graphic->IsAlive() && graphic->enabled() && graphic->raycastTarget()) return &*it;
        }
    }
    return nullptr;
}

// One hit decides: if nothing at or above the hit element takes the press, elements behind it are
// not tried.
engine::GameObject* UiLayout::PressTarget(float x, float y) const {
    const UiElement* hit = RaycastTop(x, y);
    if (!hit) return nullptr;
    for (engine::GameObject* at = hit->object; at; at = at->parent()) {
        if (at->GetComponent<engine::Button>() || at->GetComponent<engine::Toggle>()) return at;
        for (const auto& component : at->Components())
            if (component->IsAlive() && component->enabled() &&
                dynamic_cast<const engine::PointerUpHandler*>(component.get()))
                return at;
        // Checked after the handlers, so a handler on the canvas object itself still counts, but
        // the search does not leave that canvas.
        if (at->GetComponent<engine::Canvas>()) break;
    }
    return nullptr;
}

}  // namespace window
