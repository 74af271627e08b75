/*
 * Answers each question about enclosing groups with one upward walk and its own visitor. With no
 * enabled group on the way, the starting values stand: allowed, blocking, alpha 1.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups from `object` upwards; the visitor returns false to stop.
template <class Visit>
void WalkGroups(const GameObject& object, Visit visit) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Takes effect only after the other groups on the same object are visited. A disabled
            // group never gets here, so it cannot end the walk.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the return value, so the first false is kept and ends the walk.
    WalkGroups(object, [&](const CanvasGroup& group) { return allowed = group.interactable(); });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    WalkGroups(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts(); });
    return blocks;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
