#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Transform.h"

namespace ui {

// The axis an operation acts on; any other value makes the axis operations do nothing.
enum class TransformAxis { X = 0, Y = 1, Z = 2 };

// Helpers over scene nodes that the screens, dialogs and the fight display call.
struct TransformExtensions {
    // A positive result means item1 belongs after item2.
    template <class T>
    using SortingFunction = std::function<int(T& item1, T& item2)>;

    // Every child object is destroyed, last child first, at the end of the frame.
    static void DestroyChildren(engine::Transform& t);

    // The components of type T on t's direct children (on the child itself, not deeper), in
    // sibling order; children without one are skipped.
    template <class T>
    static std::vector<T*> ChildrenAsComponents(const engine::Transform& t) {
        std::vector<T*> result;
        for (const auto& child : t.gameObject().children())
            if (T* component = child->GetComponent<T>()) result.push_back(component);
        return result;
    }

    // Bubble-sorts the children that carry a T and moves them, in order, ahead of the others.
    template <class T>
    static void SortChildren(engine::Transform& t, const SortingFunction<T>& sortingFunction);

    // One coordinate of the world position, or of the local position in local space.
    static void SetPositionX(engine::Transform& t, float value) {
        SetPositionAxis(t, 0, value, engine::Space::World);
    }
    static void SetPositionY(engine::Transform& t, float value) {
        SetPositionAxis(t, 1, value, engine::Space::World);
    }
    static void SetPositionZ(engine::Transform& t, float value) {
        SetPositionAxis(t, 2, value, engine::Space::World);
    }
    static void SetPositionX(engine::Transform& t, float value, engine::Space space) {
        SetPositionAxis(t, 0, value, space);
    }
    static void SetPositionY(engine::Transform& t, float value, engine::Space space) {
        SetPositionAxis(t, 1, value, space);
    }
    static void SetPositionZ(engine::Transform& t, float value, engine::Space space) {
        SetPositionAxis(t, 2, value, space);
    }

    // World rotation := rotation x (a turn of `angle` degrees about the unit axis): a turn about
    // the node's own axis.
    static void RotateByAxis(engine::Transform& t, TransformAxis axis, float angle);
    // Replaces one Euler angle (degrees) of the world or the local rotation, keeping the others.
    static void SetRotationEulerByAxis(engine::Transform& t, TransformAxis axis, float value,
                                       engine::Space space);

    // Lists the children first, then destroys each at once (not at the end of the frame), first
    // child first.
    static void DestroyChildrenImmediate(engine::Transform& t);

    // A child, or nullptr when there is none there.
    static engine::Transform* FirstChild(const engine::Transform& t) { return ChildAt(t, 0); }
    static engine::Transform* LastChild(const engine::Transform& t) { return ChildAt(t, t.childCount() - 1); }
    static engine::Transform* ChildAt(const engine::Transform& t, int index) {
        return index >= 0 && index < t.childCount() ? &t.GetChild(index) : nullptr;
    }
    // A child at an index drawn uniformly from the game's shared generator.
    static engine::Transform* RandomChild(const engine::Transform& t);
    // The component T on that child; nullptr without such a child or without a T on it.
    template <class T>
    static T* FirstChild(const engine::Transform& t) {
        return ComponentOn<T>(FirstChild(t));
    }
    template <class T>
    static T* LastChild(const engine::Transform& t) {
        return ComponentOn<T>(LastChild(t));
    }
    template <class T>
    static T* ChildAt(const engine::Transform& t, int index) {
        return ComponentOn<T>(ChildAt(t, index));
    }
    // A new list of the children in sibling order.
    static std::vector<engine::Transform*> GetChildren(const engine::Transform& t);

    // Local position (0, 0, 0), no local rotation, local scale (1, 1, 1).
    static void Reset(engine::Transform& t);
    // Local space: the engine's turn about the node's own axis. World space: as the three-argument
    // form.
    static void RotateByAxis(engine::Transform& t, TransformAxis axis, float angle, engine::Space space);
    // The local scale's component of the axis made negative (flipped) or positive, keeping its size.
    static void SetScaleFlipByAxis(engine::Transform& t, TransformAxis axis, bool flipped);
    // The local scale's component of the axis changes sign.
    static void FlipScaleByAxis(engine::Transform& t, TransformAxis axis);
    // The Euler z angle (degrees) of the world rotation, or of the chosen space's rotation.
    static void SetRotationEulerZ(engine::Transform& t, float value) {
        SetRotationEulerByAxis(t, TransformAxis::Z, value, engine::Space::World);
    }
    static void SetRotationEulerZ(engine::Transform& t, float value, engine::Space space) {
        SetRotationEulerByAxis(t, TransformAxis::Z, value, space);
    }
    // World space: the world position moves by value along the world axis. Local space: the local
    // position's component of the axis grows by value.
    static void TranslateByAxis(engine::Transform& t, TransformAxis axis, float value, engine::Space space);

    TransformExtensions() = delete;

private:
    static void SetPositionAxis(engine::Transform& t, int axis, float value, engine::Space space);
    template <class T>
    static T* ComponentOn(const engine::Transform* child) {
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }
};

template <class T>
void TransformExtensions::SortChildren(engine::Transform& t, const SortingFunction<T>& sortingFunction) {
    std::vector<T*> list = ChildrenAsComponents<T>(t);
    if (list.size() > 1) {
        const size_t passes = list.size() + 10;
        for (size_t pass = 0; pass < passes; ++pass) {
            bool swapped = false;
            for (size_t i = 0; i + 1 < list.size(); ++i) {
                if (sortingFunction(*list[i], *list[i + 1]) > 0) {
                    std::swap(list[i], list[i + 1]);
                    swapped = true;
                }
            }
            if (!swapped) break;
        }
    }
    for (size_t i = 0; i < list.size(); ++i) list[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

}  // namespace ui
