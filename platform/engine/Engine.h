#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PendingWork.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineQueues.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ServiceRegistry.h"
#include "platform/engine/WorkerPool.h"

namespace engine {

class SettingsStore;
class SystemClock;

struct EngineOptions {
    // Where the game keeps its files; empty means "resolve as the application does" (see
    // Application.h). Tests pass a temporary directory.
    std::filesystem::path dataDirectory;
    int workerThreads = 4;
    float fixedDeltaTime = 1.0f / 60.0f;
    // The headless runner's clock runs as fast as the machine goes: with this set, a frame waits
    // up to asyncWaitPerFrame of real time while work outside the loop (a download, a socket) is
    // in flight, so that work finishes in a plausible number of frames.
    bool paceAsyncWork = false;
    double asyncWaitPerFrame = 0.002;
};

// The frame loop's clocks. Game time is scaled; unscaled and real time are not.
struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    double sceneLoadTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    bool endOfFramePending = false;  // inside a frame, before its end-of-frame routines
};

// The engine: object tree, lifecycle, routines, scenes and the frame loop. One engine is
// current at a time (the game's, or a test's); the static facades (Time, Settings, Application)
// reach it. Main thread only, except MainQueue().Post.
//
// Its code is split by concern: Engine.cpp (making, services, quit), EngineFrame.cpp (the frame
// loop), EngineRoutines.cpp, EngineObjects.cpp, EngineDestruction.cpp and EngineScenes.cpp.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() { return current; }

    // --- Frame loop -------------------------------------------------------------------------
    // Advances one frame of dt seconds of unscaled time.
    void Step(float dt);
    // Steps frames of dt (default: the target frame rate) until `seconds` of unscaled time
    // have passed or the application asked to quit.
    void RunFor(double seconds, float dt = 0);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    // Runs the destruction step of every object (the application's quit).
    void Shutdown();
    bool IsShutDown() const { return shutDown; }

    TimeState& time() { return timeState; }
    const TimeState& time() const { return timeState; }

    // --- Objects ----------------------------------------------------------------------------
    // A new active object: a root of the active scene, or a child of `parent`.
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // A fresh tree from the named template; nullptr (and an error in the log) when there is none.
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    GameObject& Instantiate(const TemplateBuilder& builder, std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> result;
        for (Component* component : liveComponents)
            if (component && !component->destroyed && component->owner->activeInTree)
                if (auto* found = dynamic_cast<T*>(component)) result.push_back(found);
        return result;
    }
    template <class T>
    T* FindObjectOfType() const {
        for (Component* component : liveComponents)
            if (component && !component->destroyed && component->owner->activeInTree)
                if (auto* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    // A name finds the first active object of that name; a path with '/' starts at a root of a
    // loaded scene ("Canvas/Panel/Ok"), a leading '/' likewise.
    GameObject* Find(std::string_view nameOrPath) const;
    // Every live object in creation order (tests, the screen dump).
    std::vector<GameObject*> AllGameObjects() const;

    // --- Scenes -----------------------------------------------------------------------------
    // Takes effect at the end of the frame; several requests in one frame load once (the last).
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    Scene& activeScene() { return *active; }
    Scene& persistentScene() { return *persistent; }
    // Every scene-load request so far, by name, in order (the script driver lists them).
    const std::vector<std::string>& sceneLoadRequests() const { return loadRequests; }
    // Called after each scene load (the runner logs the change).
    void AddSceneLoadedListener(std::function<void(Scene&)> listener);

    // --- Services ---------------------------------------------------------------------------
    // The engine's service of type T, made on first use (see ServiceRegistry.h): the fight
    // engine, the games services, and the like. Services live until the engine goes, after every
    // object's destruction steps, so a new engine starts with none.
    template <class T>
    T& Service() {
        return services.Get<T>(*this);
    }
    // The service when it has been made or installed; nullptr otherwise (for paths that must not
    // make one, such as a destruction step).
    template <class T>
    T* FindService() const {
        return services.Find<T>();
    }
    // Puts the T in place: a ready one (InstallService<T>(std::make_unique<StandIn>())) or one made
    // from the arguments. An earlier T goes first (before the new one is made from arguments), so
    // the two never share the files or sockets of the service (the arguments must not refer to it).
    template <class T, class... Args>
    T& InstallService(Args&&... args) {
        if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args&&, std::unique_ptr<T>> && ...)) {
            return services.Install<T>(std::forward<Args>(args)...);
        } else {
            services.Remove<T>();
            return services.Install<T>(std::make_unique<T>(std::forward<Args>(args)...));
        }
    }
    // Destroys the T; the next Service<T>() makes a new one. True when there was one.
    template <class T>
    bool RemoveService() {
        return services.Remove<T>();
    }

    const std::shared_ptr<MainThreadQueue>& MainQueue() const { return mainQueue; }
    WorkerPool& Workers();
    // Work in flight outside the frame loop: marked operations, worker tasks and completions not
    // yet run by the loop.
    PendingWork BeginPendingWork() { return PendingWork(asyncCounter); }
    int PendingAsyncOperations() const;
    SettingsStore& Settings();
    ApplicationFacts& application() { return facts; }
    // Date and time now (see SystemClock.h).
    SystemClock& Clock();
    void SetClock(std::unique_ptr<SystemClock> clock);

    // --- Routines (Component forwards here) -------------------------------------------------
    Coroutine StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Coroutine routine);
    void StopRoutinesOf(Component& owner);
    bool IsRoutineRunning(Coroutine routine) const;
    RoutineRecord* ResolveRoutine(Coroutine routine) const;
    int RunningRoutineCount() const;

    // --- Component plumbing (GameObject forwards here) -----------------------------------------
    void OnComponentAttached(Component& component);
    void SetObjectActive(GameObject& object, bool value);
    void SetComponentEnabled(Component& component, bool value);
    // Brings the per-frame lists' note of whether the component runs up to date, after its
    // start, enabled, destroyed or active-in-hierarchy state changed.
    void RefreshHookState(Component& component);
    void Reparent(GameObject& object, GameObject* newParent, bool worldPositionStays);

private:
    enum class Phase { Idle, Start, Fixed, Update, Routines, LateUpdate, EndOfFrame, Cleanup };

    void WaitForAsyncWork();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void ResumeRoutines(bool endOfFrame);
    void Resume(RoutineRecord& record);
    void ResumeIfReady(RoutineRecord& record);
    void FinishRoutine(RoutineRecord& record);
    void RunTimedDestroys();
    void FlushDestroys();
    void PerformSceneLoad();
    void CompactLists();

    void AwakeAndEnable(Component& component);
    template <class Change>
    void ChangeActivation(GameObject& object, Change&& change);
    void AwakePending();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RemoveFromOwnerList(GameObject& object, std::unique_ptr<GameObject>& holder);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);
    Scene* SceneOf(const GameObject& object) const;
    void ForgetObject(GameObject& object);
    void ForgetComponent(Component& component);

    static Engine* current;

    EngineOptions options;
    TimeState timeState;
    ApplicationFacts facts;
    Phase phase = Phase::Idle;
    bool shutDown = false;
    int constructionDepth = 0;

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> retiredScenes;

    // Every component in creation order; null where destroyed.
    std::vector<Component*> liveComponents;
    // The per-frame hook lists in creation order; empty where destroyed or where the class has no
    // such hook. Beside each component sits whether it runs this frame (started, enabled, not
    // destroyed, its object active in the hierarchy), kept up to date where those change, so the
    // loop reads one array.
    struct HookEntry {
        Component* component = nullptr;
        bool runs = false;
    };
    enum HookList { UpdateList = 0, FixedList = 1, LateList = 2, HookListCount = 3 };
    std::vector<HookEntry> hookLists[HookListCount];
    // Holes (destroyed entries) of each list not yet closed.
    size_t liveComponentHoles = 0;
    size_t hookListHoles[HookListCount] = {0, 0, 0};
    size_t liveObjectHoles = 0;
    void RemoveFromList(Component& component, int list);
    template <class Hook>
    void RunHookList(int list, bool Component::*runs, Hook hook);
    std::vector<GameObject*> liveObjects;  // creation order; null where destroyed
    std::vector<Ref<Component>> pendingAwake;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Component>> startScratch;
    std::vector<Ref<GameObject>> pendingDestroy;
    std::vector<Ref<GameObject>> destroyScratch;
    std::vector<Ref<Component>> pendingComponentDestroy;
    struct TimedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys;

    std::vector<std::unique_ptr<RoutineRecord>> routineSlots;
    std::vector<std::uint32_t> freeRoutineSlots;
    std::uint64_t lastRoutineSequence = 0;
    RoutineQueues routineQueues;
    std::vector<RoutineQueues::Entry> dueRoutines;  // this frame's, reused

    bool hasSceneRequest = false;
    std::string requestedScene;
    std::vector<std::string> loadRequests;
    std::vector<std::function<void(Scene&)>> sceneLoadedListeners;

    std::shared_ptr<MainThreadQueue> mainQueue;
    std::shared_ptr<std::atomic<int>> asyncCounter = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<WorkerPool> workers;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SystemClock> systemClock;
    ServiceRegistry services;

    friend struct RoutineAccess;
};

// Static helpers in the engine's usual spelling. What they are given an object for goes to that
// object's engine; a new root goes to the current one.
inline GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr) {
    return (parent ? parent->engine() : Engine::Current()).Instantiate(templateName, parent);
}
inline void Destroy(GameObject* object, float delaySeconds = 0) {
    if (object) object->engine().Destroy(object, delaySeconds);
}
inline void Destroy(Component* component, float delaySeconds = 0) {
    if (component) component->engine().Destroy(component, delaySeconds);
}
inline void DontDestroyOnLoad(GameObject& object) {
    object.engine().DontDestroyOnLoad(object);
}

}  // namespace engine
