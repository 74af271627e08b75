/*
 * Builds an engine, creates its helpers on demand and takes everything down in a fixed order. The
 * constructor makes the engine current and prepares the data directory, which the settings store
 * later opens its file in. Worker pool, settings and clock are made on first request. Shutdown
 * runs the quit hooks, destroys both scenes' objects and saves the settings; the destructor calls
 * it before releasing what those hooks may use.
 */
#include "platform/engine/Engine.h"

#include <cassert>

#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/SystemClock.h"

namespace engine {

Engine* Engine::current = nullptr;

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
    workers.reset();   // joins the workers before the queue they post to goes
    services.Clear();  // after the destruction steps, which may still use them
    settings.reset();
    // An engine that has since been replaced must not clear the pointer to its successor.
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
    // A non-empty queue adds one, however many completions wait: 2 marked operations, 3 worker
    // tasks and 5 completions give 6. Zero means nothing is pending.
    if (!mainQueue->Empty()) ++pending;
    return pending;
}

SettingsStore& Engine::Settings() {
    if (!settings) {
        settings = std::make_unique<SettingsStore>(facts.dataPath / SettingsStore::FileName);
        // A failed open is logged once, here, and the store is still returned.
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
// Quit

void Engine::Shutdown() {
    // The destructor calls this again after an explicit shutdown, so a second call does nothing.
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
            // The front is read afresh each pass, since destruction changes the list. A root
            // already being destroyed is only detached and freed, so its destruction step does not
            // run twice.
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
    // Saved last, so that values set by quit and destruction hooks are included; a store that was
    // not requested is not created for this.
    if (settings)
        if (const utility::Status saved = settings->Save(); !saved) Log::Error(saved.Error());
}

}  // namespace engine
