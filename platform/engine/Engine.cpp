#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"

namespace engine {

Engine* Engine::current = nullptr;

namespace {

// Small tolerance for game-time waits: the clock is summed from float frame times.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Engine::Engine(EngineOptions engineOptions)
    : options(std::move(engineOptions)),
      active(std::make_unique<Scene>("Untitled", -1)),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      mainQueue(std::make_shared<MainThreadQueue>()) {
    if (current) Log::Warning("A second engine was created; it replaces the current one.");
    current = this;
    timeState.fixedDeltaTime = options.fixedDeltaTime;
    facts.dataPath = Application::ResolveDataDirectory(options.dataDirectory);
    std::error_code error;
    std::filesystem::create_directories(facts.dataPath, error);
    if (error)
        Log::Error("The data directory " + facts.dataPath.string() +
                   " cannot be created: " + error.message());
}

Engine::~Engine() {
    Shutdown();
    workers.reset();  // joins the workers before the queue they post to goes
    settings.reset();
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

WorkerPool& Engine::Workers() {
    if (!workers) workers = std::make_unique<WorkerPool>(options.workerThreads);
    return *workers;
}

int Engine::PendingAsyncOperations() const {
    int pending = asyncCounter->load(std::memory_order_relaxed);
    if (workers) pending += workers->PendingCount();
    if (!mainQueue->Empty()) ++pending;
    return pending;
}

SettingsStore& Engine::Settings() {
    if (!settings) {
        settings = std::make_unique<SettingsStore>(facts.dataPath / SettingsStore::FileName);
        if (!settings->OpenStatus()) Log::Error(settings->OpenStatus().Error());
    }
    return *settings;
}

SystemClock& Engine::Clock() {
    if (!systemClock) systemClock = std::make_unique<SystemClock>();
    return *systemClock;
}

void Engine::SetClock(std::unique_ptr<SystemClock> clock) {
    systemClock = std::move(clock);
}

// ------------------------------------------------------------------------------------------
// Frame loop

void Engine::Step(float dt) {
    if (shutDown) return;
    if (dt < 0) dt = 0;
    if (options.paceAsyncWork) WaitForAsyncWork();
    TimeState& t = timeState;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.realtimeSinceStartup += dt;
    t.time += t.deltaTime;
    t.endOfFramePending = true;

    phase = Phase::Start;
    RunStarts();
    mainQueue->Drain();
    phase = Phase::Fixed;
    RunFixedSteps();
    phase = Phase::Update;
    RunUpdates();
    phase = Phase::Routines;
    ResumeRoutines(false);
    RunTimedDestroys();
    phase = Phase::LateUpdate;
    RunLateUpdates();
    phase = Phase::EndOfFrame;
    t.endOfFramePending = false;
    ResumeRoutines(true);
    phase = Phase::Cleanup;
    FlushDestroys();
    if (hasSceneRequest) PerformSceneLoad();
    CompactLists();
    phase = Phase::Idle;
}

void Engine::WaitForAsyncWork() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(options.asyncWaitPerFrame);
    while (mainQueue->Empty() && PendingAsyncOperations() > 0 && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void Engine::RunFor(double seconds, float dt) {
    if (dt <= 0) dt = 1.0f / static_cast<float>(std::max(1, facts.targetFrameRate));
    const double end = timeState.unscaledTime + seconds - kTimeEpsilon;
    while (timeState.unscaledTime < end && !facts.quitRequested && !shutDown) Step(dt);
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !shutDown; ++i) Step(dt);
}

void Engine::RunStarts() {
    if (pendingStart.empty()) return;
    startScratch.clear();
    startScratch.swap(pendingStart);
    for (Ref<Component>& ref : startScratch) {
        Component* component = ref.Get();
        if (!component || component->destroyed || component->started) continue;
        if (!component->isActiveAndEnabled()) {
            pendingStart.push_back(ref);  // starts when it is first enabled
            continue;
        }
        component->started = true;
        Guarded([&] { component->Start(); });
    }
    startScratch.clear();
}

void Engine::RunFixedSteps() {
    TimeState& t = timeState;
    const double fixed = t.fixedDeltaTime;
    if (fixed <= 0) return;
    // At most a few fixed steps per frame, so one long frame does not stall the loop.
    int budget = 8;
    const float frameDelta = t.deltaTime;
    while (t.fixedTime + fixed <= t.time + kTimeEpsilon && budget-- > 0) {
        t.fixedTime += fixed;
        t.inFixedStep = true;
        t.deltaTime = t.fixedDeltaTime;
        RunHookList(kFixed, &Component::runsFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }
    if (budget < 0) t.fixedTime = t.time;  // drop the backlog rather than spiral
}

template <class Hook>
void Engine::RunHookList(int list, bool Component::*runs, Hook hook) {
    std::vector<Component*>& components = hookLists[list];
    const size_t count = components.size();  // components added meanwhile wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component || !component->started || !component->enabledFlag || component->destroyed ||
            !component->owner->activeInTree)
            continue;
        Guarded([&] { hook(*component); });
        if (!(component->*runs) && components[i] == component) RemoveFromList(*component, list);
    }
}

void Engine::RemoveFromList(Component& component, int list) {
    std::uint32_t& slot = component.listSlots[list];
    if (slot == Component::kNoSlot) return;
    hookLists[list][slot] = nullptr;
    slot = Component::kNoSlot;
    listsDirty = true;
}

void Engine::RunUpdates() {
    RunHookList(kUpdate, &Component::runsUpdate, [](Component& c) { c.Update(); });
}

void Engine::RunLateUpdates() {
    RunHookList(kLate, &Component::runsLateUpdate, [](Component& c) { c.LateUpdate(); });
}

// ------------------------------------------------------------------------------------------
// Routines

Coroutine Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner.destroyed || !owner.owner->activeInTree || owner.owner->destroying) {
        Log::Error("Coroutine couldn't be started because the the game object '" + owner.name() +
                   "' is inactive!");
        return {};
    }
    std::uint32_t index;
    if (!freeRoutineSlots.empty()) {
        index = freeRoutineSlots.back();
        freeRoutineSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(routineSlots.size());
        routineSlots.push_back(std::make_unique<RoutineRecord>());
        routineSlots.back()->generation = 0;
    }
    RoutineRecord& record = *routineSlots[index];
    const std::uint32_t generation = record.generation + 1;
    record = RoutineRecord{};
    record.index = index;
    record.generation = generation;
    record.owner = &owner;
    record.root = routine.Release();
    record.leaf = record.root;
    record.root.promise().record = &record;
    record.orderSlot = static_cast<std::uint32_t>(routineOrder.size());
    routineOrder.push_back(&record);
    ++owner.routineCount;
    const Coroutine handle{index, generation};
    Resume(record);
    return handle;
}

RoutineRecord* Engine::ResolveRoutine(Coroutine routine) const {
    if (!routine || routine.index >= routineSlots.size()) return nullptr;
    RoutineRecord* record = routineSlots[routine.index].get();
    if (record->generation != routine.generation || !record->root) return nullptr;
    return record;
}

bool Engine::IsRoutineRunning(Coroutine routine) const {
    const RoutineRecord* record = ResolveRoutine(routine);
    return record && !record->done;
}

int Engine::RunningRoutineCount() const {
    int count = 0;
    for (const RoutineRecord* record : routineOrder)
        if (record && !record->done) ++count;
    return count;
}

void Engine::Resume(RoutineRecord& record) {
    record.running = true;
    record.kind = WaitKind::None;
    std::coroutine_handle<> leaf = record.leaf;
    leaf.resume();  // exceptions are caught by the promise
    record.running = false;
    if (record.done) FinishRoutine(record);
}

void Engine::FinishRoutine(RoutineRecord& record) {
    record.done = true;
    if (record.running) return;  // the frame goes once the routine has suspended
    if (!record.root) return;
    Routine::Handle root = std::exchange(record.root, {});
    Component* owner = record.owner;
    record.predicate = nullptr;
    record.leaf = {};
    record.owner = nullptr;
    if (owner) --owner->routineCount;
    if (record.orderSlot < routineOrder.size() && routineOrder[record.orderSlot] == &record)
        routineOrder[record.orderSlot] = nullptr;
    listsDirty = true;
    Guarded([&] { root.destroy(); });  // locals' destructors run here
    ++record.generation;
    freeRoutineSlots.push_back(record.index);
}

void Engine::StopRoutine(Coroutine routine) {
    if (RoutineRecord* record = ResolveRoutine(routine)) FinishRoutine(*record);
}

void Engine::StopRoutinesOf(Component& owner) {
    if (owner.routineCount == 0) return;
    for (size_t i = 0; i < routineOrder.size(); ++i) {
        RoutineRecord* record = routineOrder[i];
        if (record && record->owner == &owner) FinishRoutine(*record);
    }
}

void Engine::ResumeRoutines(bool endOfFrame) {
    const TimeState& t = timeState;
    const size_t count = routineOrder.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord* record = routineOrder[i];
        if (!record || record->done || record->running) continue;
        bool ready = false;
        if (endOfFrame) {
            ready = record->kind == WaitKind::EndOfFrame && record->frame <= t.frameCount;
        } else {
            const bool later = t.frameCount > record->frame;
            switch (record->kind) {
                case WaitKind::NextFrame:
                    ready = later;
                    break;
                case WaitKind::GameTime:
                    ready = later && t.time + kTimeEpsilon >= record->until;
                    break;
                case WaitKind::RealTime:
                    ready = later && t.realtimeSinceStartup + kTimeEpsilon >= record->until;
                    break;
                case WaitKind::Until:
                case WaitKind::While:
                    if (later) {
                        bool value = false;
                        if (!Guarded([&] { value = record->predicate ? record->predicate() : true; })) {
                            FinishRoutine(*record);
                            continue;
                        }
                        ready = record->kind == WaitKind::Until ? value : !value;
                    }
                    break;
                case WaitKind::Routine:
                    ready = !IsRoutineRunning(record->awaited);
                    break;
                default:
                    break;
            }
        }
        if (ready) {
            record->predicate = nullptr;
            Resume(*record);
        }
    }
}

// ------------------------------------------------------------------------------------------
// Objects

GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& created = *object;
    created.liveSlot = static_cast<std::uint32_t>(liveObjects.size());
    liveObjects.push_back(&created);
    Attach(std::move(object), parent, parent ? nullptr : active.get());
    created.AttachTransform(std::make_unique<Transform>());
    return created;
}

void Engine::Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
    GameObject& attached = *object;
    if (parent) {
        attached.parentObject = parent;
        attached.ownerScene = nullptr;
        parent->childObjects.push_back(std::move(object));
        attached.RefreshActiveInHierarchy(parent->activeInTree);
    } else {
        attached.parentObject = nullptr;
        attached.ownerScene = scene;
        scene->roots.push_back(std::move(object));
        attached.RefreshActiveInHierarchy(true);
    }
}

std::unique_ptr<GameObject> Engine::Detach(GameObject& object) {
    auto& siblings = object.parentObject ? object.parentObject->childObjects : object.ownerScene->roots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<GameObject> held = std::move(*it);
            siblings.erase(it);
            return held;
        }
    }
    return nullptr;
}

Scene* Engine::SceneOf(const GameObject& object) const {
    return object.scene();
}

namespace {
struct Construction {
    explicit Construction(int& depth) : depth(depth) { ++depth; }
    ~Construction() { --depth; }
    int& depth;
};
}  // namespace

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
        Construction building(constructionDepth);
        root = &CreateGameObject(std::move(name), parent);
        Guarded([&] { builder(*root); });
    }
    if (constructionDepth == 0) AwakePending();
    return *root;
}

void Engine::OnComponentAttached(Component& component) {
    for (int list = 0; list < 4; ++list) {
        component.listSlots[list] = static_cast<std::uint32_t>(hookLists[list].size());
        hookLists[list].push_back(&component);
    }
    if (constructionDepth > 0) {
        pendingAwake.emplace_back(&component);
        return;
    }
    if (component.owner->activeInTree) AwakeAndEnable(component);
}

void Engine::AwakeAndEnable(Component& component) {
    if (component.awoken || component.destroyed) return;
    component.awoken = true;
    Ref<Component> ref(&component);
    Guarded([&] { component.Awake(); });
    if (!ref) return;
    if (!component.destroyed && component.enabledFlag && component.owner->activeInTree &&
        !component.enableNotified) {
        component.enableNotified = true;
        Guarded([&] { component.OnEnable(); });
    }
    if (ref && !component.started) pendingStart.push_back(ref);
}

void Engine::AwakePending() {
    while (!pendingAwake.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingAwake);
        for (Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (component && !component->awoken && component->owner->activeInTree) AwakeAndEnable(*component);
        }
    }
}

namespace {
void CollectComponents(GameObject& object, std::vector<Ref<Component>>& out) {
    for (const auto& component : object.Components()) out.emplace_back(component.get());
    for (const auto& child : object.children()) CollectComponents(*child, out);
}
}  // namespace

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
            if (Component* still = affected[i].Get()) StopRoutinesOf(*still);
        }
    }
}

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
    if (object.parentObject == newParent && (newParent || object.ownerScene)) return;
    if (newParent && newParent->IsChildOf(object)) {
        Log::Error("Cannot make '" + object.name() + "' a child of its own descendant '" + newParent->name() +
                   "'.");
        return;
    }
    ChangeActivation(object, [&] {
        Scene* formerScene = object.scene();
        const Transform::WorldPlacement placement = object.transform().CaptureWorld();
        std::unique_ptr<GameObject> held = Detach(object);
        if (!held) return false;
        Attach(std::move(held), newParent, newParent ? nullptr : formerScene);
        if (worldPositionStays) object.transform().RestoreWorld(placement);
        return true;
    });
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = object.root();
    if (root->ownerScene == persistent.get()) return;
    std::unique_ptr<GameObject> held = Detach(*root);
    if (held) Attach(std::move(held), nullptr, persistent.get());
}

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
        if (!entry.object && !entry.component) {
            timedDestroys[i] = timedDestroys.back();
            timedDestroys.pop_back();
            continue;
        }
        if (timeState.time + kTimeEpsilon >= entry.at) {
            if (entry.object) pendingDestroy.push_back(entry.object);
            if (entry.component) pendingComponentDestroy.push_back(entry.component);
            timedDestroys[i] = timedDestroys.back();
            timedDestroys.pop_back();
            continue;
        }
        ++i;
    }
}

void Engine::FlushDestroys() {
    // A destruction step may ask for more destruction: serve it in the same frame.
    for (int round = 0; round < 16 && (!pendingDestroy.empty() || !pendingComponentDestroy.empty());
         ++round) {
        if (!pendingComponentDestroy.empty()) {
            std::vector<Ref<Component>> components;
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

void Engine::DestroyNow(GameObject& object) {
    if (object.destroying) return;
    std::vector<GameObject*> objects;
    {
        std::vector<GameObject*> stack{&object};
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            at->destroying = true;
            objects.push_back(at);
            for (auto it = at->childObjects.rbegin(); it != at->childObjects.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    std::vector<Ref<Component>> components;
    CollectComponents(object, components);
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component && component->enableNotified) {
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
    if (component.awoken) Guarded([&] { component.OnDestroy(); });
    StopRoutinesOf(component);
    ForgetComponent(component);
    GameObject& owner = *component.owner;
    auto& list = owner.components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            std::unique_ptr<Component> held = std::move(*it);
            list.erase(it);
            break;
        }
    }
}

void Engine::ForgetComponent(Component& component) {
    component.destroyed = true;
    for (int list = 0; list < 4; ++list) RemoveFromList(component, list);
    component.Invalidate();
    listsDirty = true;
}

void Engine::ForgetObject(GameObject& object) {
    for (const auto& component : object.components)
        if (component->IsAlive()) {
            StopRoutinesOf(*component);
            ForgetComponent(*component);
        }
    if (object.liveSlot < liveObjects.size() && liveObjects[object.liveSlot] == &object)
        liveObjects[object.liveSlot] = nullptr;
    object.Invalidate();
    listsDirty = true;
}

void Engine::CompactLists() {
    if (!listsDirty) return;
    listsDirty = false;
    for (int list = 0; list < 4; ++list) {
        std::vector<Component*>& components = hookLists[list];
        size_t kept = 0;
        for (Component* component : components)
            if (component) {
                component->listSlots[list] = static_cast<std::uint32_t>(kept);
                components[kept++] = component;
            }
        components.resize(kept);
    }
    size_t keptObjects = 0;
    for (GameObject* object : liveObjects)
        if (object) {
            object->liveSlot = static_cast<std::uint32_t>(keptObjects);
            liveObjects[keptObjects++] = object;
        }
    liveObjects.resize(keptObjects);
    size_t keptRoutines = 0;
    for (RoutineRecord* record : routineOrder)
        if (record) {
            record->orderSlot = static_cast<std::uint32_t>(keptRoutines);
            routineOrder[keptRoutines++] = record;
        }
    routineOrder.resize(keptRoutines);
}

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
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* object : liveObjects)
            if (object && !object->destroying && object->activeInTree && object->objectName == nameOrPath)
                return object;
        return nullptr;
    }
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (const Scene* scene : {active.get(), persistent.get()})
        for (const auto& root : scene->roots)
            if (root->objectName == rootName && !root->destroying) {
                GameObject* found = rest.empty() ? root.get() : root->Find(rest);
                if (found && !found->destroying) return found;
            }
    return nullptr;
}

std::vector<GameObject*> Engine::AllGameObjects() const {
    std::vector<GameObject*> result;
    for (GameObject* object : liveObjects)
        if (object && !object->destroying) result.push_back(object);
    return result;
}

// ------------------------------------------------------------------------------------------
// Scenes

void Engine::LoadScene(const std::string& name) {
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
    hasSceneRequest = false;
    const SceneRegistry::Entry* entry = SceneRegistry::Find(requestedScene);
    if (!entry) return;
    // Unload: every root of the scene goes, with its destruction steps and routines.
    while (!active->roots.empty()) {
        GameObject& root = *active->roots.front();
        if (root.destroying) {
            Detach(root).reset();
            continue;
        }
        DestroyNow(root);
    }
    FlushDestroys();
    active = std::make_unique<Scene>(entry->name, entry->buildIndex);
    timeState.sceneLoadTime = timeState.time;
    const SceneBuilder builder = entry->builder;  // the registry may change while building
    {
        Construction building(constructionDepth);
        Guarded([&] { builder(*active); });
    }
    AwakePending();
    for (auto& listener : sceneLoadedListeners) Guarded([&] { listener(*active); });
}

// ------------------------------------------------------------------------------------------
// Quit

void Engine::Shutdown() {
    if (shutDown) return;
    // Quit hooks first, then every destruction step: the scene's objects, then the persistent ones.
    for (size_t i = 0; i < liveComponents.size(); ++i) {
        Component* component = liveComponents[i];
        if (component && component->awoken && !component->destroyed)
            Guarded([&] { component->OnApplicationQuit(); });
    }
    FlushDestroys();
    for (Scene* scene : {active.get(), persistent.get()})
        while (!scene->roots.empty()) {
            GameObject& root = *scene->roots.front();
            if (root.destroying) {
                Detach(root).reset();
                continue;
            }
            DestroyNow(root);
        }
    FlushDestroys();
    CompactLists();
    shutDown = true;
    if (settings)
        if (const utility::Status saved = settings->Save(); !saved) Log::Error(saved.Error());
}

}  // namespace engine
