/*
 * Records scene requests during a frame and carries out the last valid one at its end, when Step
 * calls PerformSceneLoad. The load destroys the active scene's roots, builds the new scene, wakes
 * its components and then tells the listeners. Roots moved to the persistent scene are not
 * touched.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"

namespace engine {

// Scenes: persistence across loads, load requests and the load at the end of a frame.

using detail::Construction;

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, even when a child was passed in.
    GameObject* root = object.root();
    if (root->ownerScene == persistent.get()) return;
    std::unique_ptr<GameObject> held = Detach(*root);
    if (held) Attach(std::move(held), nullptr, persistent.get());
}

void Engine::LoadScene(const std::string& name) {
    // Noted even when the name is unknown; such a request leaves an earlier valid one standing.
    loadRequests.push_back(name);
    if (!SceneRegistry::Find(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    hasSceneRequest = true;
    requestedScene = name;
}

void Engine::LoadScene(int buildIndex) {
    const SceneRegistry::Entry* entry = SceneRegistry::Find(buildIndex);
    if (!entry) {
        // An unknown index 7 is noted as "#7"; a known one is noted by name in the other overload.
        loadRequests.push_back("#" + std::to_string(buildIndex));
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    LoadScene(entry->name);
}

void Engine::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    sceneLoadedListeners.push_back(std::move(listener));
}

void Engine::PerformSceneLoad() {
    // Cleared before any hook runs, so a LoadScene called during the load stays pending for the
    // next frame.
    hasSceneRequest = false;
    const SceneRegistry::Entry* entry = SceneRegistry::Find(requestedScene);
    if (!entry) return;
    // Unload: every root of the scene goes, with its destruction steps and routines.
    while (!active->roots.empty()) {
        GameObject& root = *active->roots.front();
        // DestroyNow would return at once for such a root, and the loop would never end.
        if (root.destroying) {
            Detach(root).reset();
            continue;
        }
        DestroyNow(root);
    }
    FlushDestroys();
    // Replaced before the builder runs, as objects created without a parent go to the active
    // scene.
    active = std::make_unique<Scene>(entry->name, entry->buildIndex);
    timeState.sceneLoadTime = timeState.time;
    const SceneBuilder builder = entry->builder;  // the registry may change while building
    {
        Construction building(constructionDepth);
        Guarded([&] { builder(*active); });
    }
    // The whole scene exists by now, so an Awake can find any of its objects. Start waits for the
    // next frame.
    AwakePending();
    for (auto& listener : sceneLoadedListeners) Guarded([&] { listener(*active); });
}

}  // namespace engine
