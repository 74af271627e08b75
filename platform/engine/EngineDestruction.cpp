/*
 * Takes objects and components out of the engine. A request is queued as a Ref and served by
 * FlushDestroys at the end of the frame. A delayed one first waits in timedDestroys until
 * RunTimedDestroys moves it to the same queues, while the immediate forms go straight to
 * DestroyNow or DestroyComponentNow. Those two keep a fixed order: OnDisable, stopping of
 * routines, OnDestroy, removal from the engine's lists, and last the freeing of memory.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"

namespace engine {

// Destruction: requested, timed and immediate, and the destruction steps of a tree.

using detail::CollectComponents;
using detail::TimeEpsilon;

// The delay runs on timeState.time, so timeScale stretches or halts it; a zero or negative delay
// goes straight to the queue. Asking twice does no harm, as the second Ref is empty by the time it
// is reached.
void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0) {
        timedDestroys.push_back({Ref<GameObject>(object), {}, timeState.time + delaySeconds});
        return;
    }
    pendingDestroy.emplace_back(object);
}

namespace {
// An object's transform lives and dies with the object.
bool RefuseTransformDestruction(const Component& component) {
    if (&component != &component.gameObject().transform()) return false;
    Log::Error("Can't destroy the Transform of '" + component.name() + "'; destroy the game object instead.");
    return true;
}
}  // namespace

void Engine::Destroy(Component* component, float delaySeconds) {
    if (!component || !component->IsAlive() || RefuseTransformDestruction(*component)) return;
    if (delaySeconds > 0) {
        timedDestroys.push_back({{}, Ref<Component>(component), timeState.time + delaySeconds});
        return;
    }
    pendingComponentDestroy.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyNow(*object);
}

void Engine::DestroyImmediate(Component* component) {
    if (component && component->IsAlive() && !RefuseTransformDestruction(*component))
        DestroyComponentNow(*component);
}

void Engine::RunTimedDestroys() {
    if (timedDestroys.empty()) return;
    for (size_t i = 0; i < timedDestroys.size();) {
        TimedDestroy& entry = timedDestroys[i];
        // Just one of the two refs is set on entry, so both being empty means the target has
        // already gone some other way.
        if (!entry.object && !entry.component) {
            // The last entry fills the gap and i stays put, so that the moved entry is tested too;
            // the order is not kept.
            timedDestroys[i] = timedDestroys.back();
            timedDestroys.pop_back();
            continue;
        }
        // With a delay of 0.5 asked for at time 2.0, at is 2.5, and a clock that has summed up to
        // 2.4999999995 already counts as due.
        if (timeState.time + TimeEpsilon >= entry.at) {
            if (entry.object) pendingDestroy.push_back(entry.object);
            if (entry.component) pendingComponentDestroy.push_back(entry.component);
            timedDestroys[i] = timedDestroys.back();
            timedDestroys.pop_back();
            continue;
        }
        ++i;
    }
}

// Components go before objects in each round. After 16 rounds whatever is still queued waits for
// the next call, so steps that keep asking for destruction cannot hold the frame forever.
void Engine::FlushDestroys() {
    // A destruction step may ask for more destruction: serve it in the same frame.
    for (int round = 0; round < 16 && (!pendingDestroy.empty() || !pendingComponentDestroy.empty());
         ++round) {
        if (!pendingComponentDestroy.empty()) {
            std::vector<Ref<Component>> components;
            // Swapped out first, because a hook may call Destroy and grow the pending queue while
            // this batch is walked.
            components.swap(pendingComponentDestroy);
            for (auto& ref : components)
                if (Component* component = ref.Get()) DestroyComponentNow(*component);
        }
        destroyScratch.clear();
        destroyScratch.swap(pendingDestroy);
        for (auto& ref : destroyScratch)
            if (GameObject* object = ref.Get()) DestroyNow(*object);
        destroyScratch.clear();
    }
}

// Takes the whole tree through one step before the next begins. An OnDestroy can therefore still
// reach components whose own turn has passed: this call forgets and frees nothing until the last
// hook has run.
void Engine::DestroyNow(GameObject& object) {
    if (object.destroying) return;
    std::vector<GameObject*> objects;
    {
        std::vector<GameObject*> stack{&object};
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            // Set before any hook runs: from here on SetObjectActive and StartRoutine refuse the
            // object, the look-ups pass it over, and a nested DestroyNow on it returns at once.
            at->destroying = true;
            objects.push_back(at);
            // Pushed in reverse so that they pop in order: with children A and B, B goes in first,
            // and A comes out first with its subtree ahead of B.
            for (auto it = at->childObjects.rbegin(); it != at->childObjects.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    std::vector<Ref<Component>> components;
    CollectComponents(object, components);
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component && component->enableNotified) {
            // Cleared before the call, so a hook that disables its own component does not bring on
            // a second OnDisable.
            component->enableNotified = false;
            Guarded([&] { component->OnDisable(); });
        }
    }
    for (auto& ref : components)
        if (Component* component = ref.Get()) StopRoutinesOf(*component);
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (!component || component->destroyed) continue;
        component->destroyed = true;
        RefreshHookState(*component);
        // A component that never reached Awake gets no OnDestroy either.
        if (component->awoken) Guarded([&] { component->OnDestroy(); });
    }
    for (auto& ref : components) {
        if (Component* component = ref.Get()) {
            StopRoutinesOf(*component);  // a destruction step may have started one
            ForgetComponent(*component);
        }
    }
    for (GameObject* at : objects) ForgetObject(*at);
    // Components added by a destruction step to an object of this tree are forgotten with it.
    std::unique_ptr<GameObject> held = Detach(object);
    held.reset();
}

void Engine::DestroyComponentNow(Component& component) {
    if (component.destroyed) return;
    if (component.enableNotified) {
        component.enableNotified = false;
        Guarded([&] { component.OnDisable(); });
    }
    StopRoutinesOf(component);
    component.destroyed = true;
    RefreshHookState(component);
    if (component.awoken) Guarded([&] { component.OnDestroy(); });
    StopRoutinesOf(component);
    ForgetComponent(component);
    GameObject& owner = *component.owner;
    auto& list = owner.components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            // Moved out of the list before it is freed, so the component's destructor runs when
            // the list is whole again.
            std::unique_ptr<Component> held = std::move(*it);
            list.erase(it);
            break;
        }
    }
}

void Engine::ForgetComponent(Component& component) {
    component.destroyed = true;
    for (int list = 0; list < HookListCount; ++list) RemoveFromList(component, list);
    // The entry must still point back at this component; a repeated call therefore empties nothing
    // and counts no hole twice.
    if (component.liveSlot < liveComponents.size() && liveComponents[component.liveSlot] == &component) {
        // Emptied rather than erased: the other components keep their slots until CompactLists
        // renumbers them.
        liveComponents[component.liveSlot] = nullptr;
        ++liveComponentHoles;
    }
    component.liveSlot = Component::NoSlot;
    component.Invalidate();
}

// Runs no hooks. A component found alive here was attached after DestroyNow had collected the
// tree, and only its routines and list entries are cleared.
void Engine::ForgetObject(GameObject& object) {
    for (const auto& component : object.components)
        if (component->IsAlive()) {
            StopRoutinesOf(*component);
            ForgetComponent(*component);
        }
    if (object.liveSlot < liveObjects.size() && liveObjects[object.liveSlot] == &object) {
        liveObjects[object.liveSlot] = nullptr;
        ++liveObjectHoles;
    }
    object.Invalidate();
}

}  // namespace engine
