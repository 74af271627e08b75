#include "platform/window/UiLayout.h"

#include <algorithm>

#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace window {

namespace {

bool HasEnclosingCanvas(const engine::GameObject& object) {
    for (const engine::GameObject* up = object.parent(); up; up = up->parent())
        if (up->GetComponent<engine::Canvas>()) return true;
    return false;
}

int SortingOrderOf(const engine::GameObject& object) {
    const engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

}  // namespace

namespace {

// The animator flag the menus' screens, dialogs and bars show and hide with.
constexpr const char* ShownParameter = "Shown";

}  // namespace

void UiLayout::Build(engine::Engine& engine, int screenWidth, int screenHeight) {
    elements.clear();
    canvases.clear();
    for (engine::Canvas* canvas : engine.FindObjectsOfType<engine::Canvas>())
        if (canvas->enabled() && !HasEnclosingCanvas(canvas->gameObject()))
            canvases.push_back(&canvas->gameObject());
    // Layout rectangles made outside any canvas (the fight engine's screens under the fight's
    // object) are drawn as if on a canvas of the default size, above the canvases of order 0.
    for (engine::RectTransform* rect : engine.FindObjectsOfType<engine::RectTransform>()) {
        engine::GameObject& object = rect->gameObject();
        const engine::GameObject* up = object.parent();
        if (object.GetComponent<engine::Canvas>() || HasEnclosingCanvas(object)) continue;
        if (up && dynamic_cast<const engine::RectTransform*>(&up->transform())) continue;
        canvases.push_back(&object);
    }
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
                const engine::Vector2 size = rect->rect().size();
                if (size.x > 0 && size.y > 0) reference = size;
            }
        const float scale = std::min(static_cast<float>(screenWidth) / reference.x,
                                     static_cast<float>(screenHeight) / reference.y);
        Mapping mapping;
        mapping.scaleX = mapping.scaleY = scale;
        mapping.originX = (static_cast<float>(screenWidth) - reference.x * scale) / 2;
        mapping.originY = (static_cast<float>(screenHeight) - reference.y * scale) / 2 + reference.y * scale;
        // A canvas fills its reference rectangle and its children lay out against that; a root
        // outside a canvas lays out against the reference rectangle itself.
        const LocalRect whole{0, 0, reference.x, reference.y};
        const size_t first = elements.size();
        Walk(*root, whole, mapping, 1, true);
        if (isCanvas && elements.size() > first) {
            UiElement& element = elements[first];
            element.box = {mapping.originX, mapping.originY - reference.y * scale, reference.x * scale,
                           reference.y * scale};
        }
        ++canvasNow;
    }
}

void UiLayout::Walk(engine::GameObject& object, const LocalRect& parent, Mapping mapping, float alpha,
                    bool raycastable) {
    if (!object.activeSelf() || object.IsBeingDestroyed()) return;
    LocalRect local = parent;
    const engine::Transform& transform = object.transform();
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
        const engine::Vector2 anchorMin = rect->anchorMin();
        const engine::Vector2 anchorMax = rect->anchorMax();
        const engine::Vector2 pivot = rect->pivot();
        const engine::Vector2 position = rect->anchoredPosition();
        const engine::Vector2 delta = rect->sizeDelta();
        const float minX = parent.x + anchorMin.x * parent.width;
        const float minY = parent.y + anchorMin.y * parent.height;
        const float maxX = parent.x + anchorMax.x * parent.width;
        const float maxY = parent.y + anchorMax.y * parent.height;
        local.width = maxX - minX + delta.x;
        local.height = maxY - minY + delta.y;
        const float pivotX = minX + (maxX - minX) * pivot.x + position.x;
        const float pivotY = minY + (maxY - minY) * pivot.y + position.y;
        local.x = pivotX - pivot.x * local.width;
        local.y = pivotY - pivot.y * local.height;
        // A local scale grows the element and everything below it about its pivot.
        const engine::Vector3 scale = transform.localScale();
        if (scale.x != 1 || scale.y != 1) {
            mapping.originX += mapping.scaleX * pivotX * (1 - scale.x);
            mapping.originY -= mapping.scaleY * pivotY * (1 - scale.y);
            mapping.scaleX *= scale.x;
            mapping.scaleY *= scale.y;
        }
    }
    for (const auto& component : object.Components()) {
        // A screen, dialog or bar that was told to hide ("Shown" off) is drawn as its hiding
        // animation ends: transparent, with everything below it.
        if (const auto* animator = dynamic_cast<const engine::Animator*>(component.get())) {
            if (animator->enabled() && animator->HasParameter(ShownParameter) &&
                !animator->GetBool(ShownParameter))
                alpha = 0.0f;
            continue;
        }
        const auto* group = dynamic_cast<const engine::CanvasGroup*>(component.get());
        if (!group || !group->enabled() || !group->IsAlive()) continue;
        alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
        raycastable = (group->ignoreParentGroups() || raycastable) && group->blocksRaycasts();
    }
    UiElement element;
    element.object = &object;
    const float left = mapping.originX + mapping.scaleX * local.x;
    const float right = mapping.originX + mapping.scaleX * (local.x + local.width);
    const float top = mapping.originY - mapping.scaleY * (local.y + local.height);
    const float bottom = mapping.originY - mapping.scaleY * local.y;
    element.box = {std::min(left, right), std::min(top, bottom), std::abs(right - left),
                   std::abs(bottom - top)};
    element.alpha = alpha;
    element.pixelsPerUnit = mapping.scaleY;
    element.raycastable = raycastable;
    element.canvasIndex = canvasNow;
    elements.push_back(element);
    for (const auto& child : object.children()) Walk(*child, local, mapping, alpha, raycastable);
}

const UiElement* UiLayout::ElementOf(const engine::GameObject& object) const {
    for (const UiElement& element : elements)
        if (element.object == &object) return &element;
    return nullptr;
}

const UiElement* UiLayout::RaycastTop(float x, float y) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->raycastable || !it->box.Contains(x, y)) continue;
        for (const auto& component : it->object->Components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            if (graphic && graphic->IsAlive() && graphic->enabled() && graphic->raycastTarget()) return &*it;
        }
    }
    return nullptr;
}

engine::GameObject* UiLayout::PressTarget(float x, float y) const {
    const UiElement* hit = RaycastTop(x, y);
    if (!hit) return nullptr;
    for (engine::GameObject* at = hit->object; at; at = at->parent()) {
        if (at->GetComponent<engine::Button>() || at->GetComponent<engine::Toggle>()) return at;
        if (at->GetComponent<engine::Canvas>()) break;
    }
    return nullptr;
}

}  // namespace window
