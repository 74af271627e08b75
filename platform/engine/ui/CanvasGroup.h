#pragma once

#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Fades and gates a whole subtree: everything below takes input only while every enclosing group
// is interactable and blocks pointer rays. A group with ignoreParentGroups ends the walk upwards.
class CanvasGroup : public Component {
public:
    float alpha() const { return alphaValue; }
    void SetAlpha(float value) { alphaValue = value < 0 ? 0.0f : (value > 1 ? 1.0f : value); }
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value) { interactableValue = value; }
    bool blocksRaycasts() const { return blocksRaycastsValue; }
    void SetBlocksRaycasts(bool value) { blocksRaycastsValue = value; }
    bool ignoreParentGroups() const { return ignoreParentGroupsValue; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroupsValue = value; }

    // Over the enabled groups on `object` and its ancestors.
    static bool GroupsAllowInteraction(const GameObject& object);
    static bool GroupsBlockRaycasts(const GameObject& object);
    // The product of the groups' alphas.
    static float EffectiveAlpha(const GameObject& object);

private:
    float alphaValue = 1;
    bool interactableValue = true;
    bool blocksRaycastsValue = true;
    bool ignoreParentGroupsValue = false;
};

}  // namespace engine
