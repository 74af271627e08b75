/*
 * Builds the object tree and decides when its components receive Awake, OnEnable and OnDisable.
 * Each object is owned by its parent's childObjects or by a scene's roots; liveObjects and
 * liveComponents only point at them. A new component is registered first and then awoken at once,
 * at the end of the construction under way, or when its object first becomes active. Activation
 * and re-parenting share ChangeActivation, which compares the tree before and after the change.
 * The look-ups by name and tag walk liveObjects, while paths start from the scene roots.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"

namespace engine {

// Objects and components: creation, templates, creation steps, activation, re-parenting and
// look-ups.

using detail::CollectComponents;
using detail::Construction;

// Without a parent the object becomes a root of the active scene. It gets its place in the tree,
// and with it its active state, before its Transform is attached.
GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), *this));
    GameObject& created = *object;
    created.liveSlot = static_cast<std::uint32_t>(liveObjects.size());
    liveObjects.push_back(&created);
    Attach(std::move(object), parent, parent ? nullptr : active.get());
    created.AttachTransform(std::make_unique<Transform>());
    return created;
}

// Sets exactly one of parentObject and ownerScene, which Detach relies on to choose the list to
// search. With a null parent, scene must not be null.
void Engine::Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
    GameObject& attached = *object;
    if (parent) {
        attached.parentObject = parent;
        attached.ownerScene = nullptr;
        // The position at this moment; it goes stale when an earlier sibling leaves, so it is a
        // hint and not an index to trust.
        attached.siblingHint = static_cast<std::uint32_t>(parent->childObjects.size());
        parent->childObjects.push_back(std::move(object));
        attached.RefreshActiveInHierarchy(parent->activeInTree);
    } else {
        attached.parentObject = nullptr;
        attached.ownerScene = scene;
        attached.siblingHint = static_cast<std::uint32_t>(scene->roots.size());
        scene->roots.push_back(std::move(object));
        attached.RefreshActiveInHierarchy(true);
    }
}

// Hands ownership to the caller, or null if the object is not in its list. parentObject and
// ownerScene keep their old values, so the caller has to Attach the object again or let it be
// freed.
std::unique_ptr<GameObject> Engine::Detach(GameObject& object) {
    const auto detachFrom = [&object](auto& siblings) -> std::unique_ptr<GameObject> {
        // Where it was put, else from the front: both ends of the list cost nothing to search, the
        // front for a teardown going front to back.
        size_t at = object.siblingHint;
        // With siblings A, B, C and A removed, B still has hint 1, but slot 1 now holds C; the
        // search from the front then finds B at 0.
        if (at >= siblings.size() || siblings[at].get() != &object) {
            at = 0;
            while (at < siblings.size() && siblings[at].get() != &object) ++at;
            if (at == siblings.size()) return nullptr;
        }
        std::unique_ptr<GameObject> held = std::move(siblings[at]);
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
        return held;
    };
    return object.parentObject ? detachFrom(object.parentObject->childObjects)
                               : detachFrom(object.ownerScene->roots);
}

Scene* Engine::SceneOf(const GameObject& object) const {
    return object.scene();
}

// An unknown name is logged and gives null; otherwise the root is named after the template, so
// "Crate" becomes "Crate(Clone)".
GameObject* Engine::Instantiate(const std::string& templateName, GameObject* parent) {
    const TemplateBuilder* builder = TemplateRegistry::Find(templateName);
    if (!builder) {
        Log::Error("The object template '" + templateName + "' does not exist.");
        return nullptr;
    }
    return &Instantiate(*builder, templateName + "(Clone)", parent);
}

GameObject& Engine::Instantiate(const TemplateBuilder& builder, std::string name, GameObject* parent) {
    GameObject* root = nullptr;
    {
        // While the depth is above 0, OnComponentAttached only queues components, so no Awake sees
        // a half-built template.
        Construction building(constructionDepth);
        root = &CreateGameObject(std::move(name), parent);
        Guarded([&] { builder(*root); });
    }
    // A template that instantiates another raises the depth to 2; the inner call ends at 1 and
    // leaves the queue alone, and the outer one ends at 0 and wakes both.
    if (constructionDepth == 0) AwakePending();
    return *root;
}

void Engine::OnComponentAttached(Component& component) {
    component.liveSlot = static_cast<std::uint32_t>(liveComponents.size());
    liveComponents.push_back(&component);
    // Every component starts out in every hook list, with an entry that does not run until
    // RefreshHookState turns it on.
    for (int list = 0; list < HookListCount; ++list) {
        component.hookSlots[list] = static_cast<std::uint32_t>(hookLists[list].size());
        hookLists[list].push_back({&component, false});  // runs once started
    }
    if (constructionDepth > 0) {
        pendingAwake.emplace_back(&component);
        return;
    }
    // On an inactive object nothing more happens now; ChangeActivation gives the component its
    // Awake when the object becomes active.
    if (component.owner->activeInTree) AwakeAndEnable(component);
}

// Gives a component its Awake once, then OnEnable if it is still enabled and active, and queues it
// for Start.
void Engine::AwakeAndEnable(Component& component) {
    if (component.awoken || component.destroyed) return;
    // Set ahead of the hook, so that a change of activation made inside Awake does not call Awake
    // again.
    component.awoken = true;
    // Awake and OnEnable may destroy the component, so the Ref is asked before the component is
    // touched again.
    Ref<Component> ref(&component);
    Guarded([&] { component.Awake(); });
    if (!ref) return;
    // Awake may have disabled the component, or switched it off and on, in which case
    // SetComponentEnabled has already sent OnEnable and enableNotified is set.
    if (!component.destroyed && component.enabledFlag && component.owner->activeInTree &&
        !component.enableNotified) {
        component.enableNotified = true;
        Guarded([&] { component.OnEnable(); });
    }
    // Disabled components are queued as well; RunStarts puts them back each frame until they are
    // active and enabled.
    if (ref && !component.started) pendingStart.push_back(ref);
}

void Engine::AwakePending() {
    while (!pendingAwake.empty()) {
        std::vector<Ref<Component>> batch;
        // An Awake may instantiate templates, which fills the queue and drains it in a nested
        // call; the local batch is not disturbed by that.
        batch.swap(pendingAwake);
        for (Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            // A component on an inactive object drops out of the queue here and waits for
            // ChangeActivation.
            if (component && !component->awoken && component->owner->activeInTree) AwakeAndEnable(*component);
        }
    }
}

// Applies the change and sends OnEnable or OnDisable to the components below the object whose
// activeInTree differs afterwards. A change that returns false sends nothing.
template <class Change>
void Engine::ChangeActivation(GameObject& object, Change&& change) {
    // Note who is active before and after, then run the hooks on a stable list: a hook may
    // change the tree.
    std::vector<Ref<Component>> affected;
    CollectComponents(object, affected);
    std::vector<bool> before;
    before.reserve(affected.size());
    for (auto& ref : affected) before.push_back(ref->owner->activeInTree);
    if (!change()) return;
    for (size_t i = 0; i < affected.size(); ++i) {
        Component* component = affected[i].Get();
        if (!component || component->destroyed) continue;
        // Read afresh for each component, since an earlier hook may have turned the tree back. If
        // the first OnDisable reactivates the object, the later components match their old state
        // and are skipped, so they see neither hook.
        const bool nowActive = component->owner->activeInTree;
        if (nowActive == before[i]) continue;
        if (nowActive) {
            // Creation steps wait for the end of a construction; they run then.
            if (!component->awoken) {
                if (constructionDepth == 0) AwakeAndEnable(*component);
            } else if (component->enabledFlag && !component->enableNotified) {
                component->enableNotified = true;
                Guarded([&] { component->OnEnable(); });
            }
        } else {
            if (component->enableNotified) {
                component->enableNotified = false;
                Guarded([&] { component->OnDisable(); });
            }
            // Looked up again because OnDisable may have destroyed the component. Deactivating an
            // object ends its routines; disabling a single component does not.
            if (Component* still = affected[i].Get()) StopRoutinesOf(*still);
        }
    }
}

// Under an inactive parent only activeFlag changes: activeInTree stays false, so no hook runs
// until the parent becomes active.
void Engine::SetObjectActive(GameObject& object, bool value) {
    if (object.activeFlag == value || object.destroying) return;
    ChangeActivation(object, [&] {
        object.activeFlag = value;
        object.RefreshActiveInHierarchy(object.parentObject ? object.parentObject->activeInTree : true);
        return true;
    });
}

void Engine::SetComponentEnabled(Component& component, bool value) {
    if (component.enabledFlag == value || component.destroyed) return;
    component.enabledFlag = value;
    RefreshHookState(component);
    // Before Awake or on an inactive object the flag is only noted; AwakeAndEnable or
    // ChangeActivation acts on it later.
    if (!component.awoken || !component.owner->activeInTree) return;
    if (value && !component.enableNotified) {
        component.enableNotified = true;
        Guarded([&] { component.OnEnable(); });
        if (!component.started) pendingStart.emplace_back(&component);
    } else if (!value && component.enableNotified) {
        component.enableNotified = false;
        Guarded([&] { component.OnDisable(); });
    }
}

void Engine::Reparent(GameObject& object, GameObject* newParent, bool worldPositionStays) {
    // Nothing to do when the parent is the same, or when a root that already has a scene is asked
    // to become a root.
    if (object.parentObject == newParent && (newParent || object.ownerScene)) return;
    // The new parent would be detached along with the object, leaving a loop of objects that own
    // each other outside any scene.
    if (newParent && newParent->IsChildOf(object)) {
        Log::Error("Cannot make '" + object.name() + "' a child of its own descendant '" + newParent->name() +
                   "'.");
        return;
    }
    ChangeActivation(object, [&] {
        // Taken before Detach, because a child has no ownerScene of its own: when it becomes a
        // root, it stays in the scene its tree belonged to.
        Scene* formerScene = object.scene();
        // Captured under the old parent, since the new one changes what the local values add up
        // to.
        const Transform::WorldPlacement placement = object.transform().CaptureWorld();
        std::unique_ptr<GameObject> held = Detach(object);
        if (!held) return false;
        Attach(std::move(held), newParent, newParent ? nullptr : formerScene);
        if (worldPositionStays) object.transform().RestoreWorld(placement);
        return true;
    });
}

// Returns the earliest created match: objects are appended to liveObjects on creation and
// compaction keeps their order.
GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (GameObject* object : liveObjects)
        if (object && !object->destroying && object->activeInTree && object->objectTag == tag) return object;
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> result;
    for (GameObject* object : liveObjects)
        if (object && !object->destroying && object->activeInTree && object->objectTag == tag)
            result.push_back(object);
    return result;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    // A plain name matches an active object at any depth, not just a root.
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* object : liveObjects)
            if (object && !object->destroying && object->activeInTree && object->objectName == nameOrPath)
                return object;
        return nullptr;
    }
    // "/Crate/Lid/Hinge" and "Crate/Lid/Hinge" are the same path: the root name is "Crate" and the
    // rest is "Lid/Hinge".
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (const Scene* scene : {active.get(), persistent.get()})
        for (const auto& root : scene->roots)
            if (root->objectName == rootName && !root->destroying) {
                // If the rest is not found below this root, the search goes on to other roots of
                // the same name, the active scene's before the persistent ones.
                GameObject* found = rest.empty() ? root.get() : root->Find(rest);
                if (found && !found->destroying) return found;
            }
    return nullptr;
}

// Unlike the look-ups by name and tag, this includes inactive objects.
std::vector<GameObject*> Engine::AllGameObjects() const {
    std::vector<GameObject*> result;
    for (GameObject* object : liveObjects)
        if (object && !object->destroying) result.push_back(object);
    return result;
}

}  // namespace engine
