/*
 * Advances the clock and takes the engine through one frame, phase by phase, with destruction,
 * scene loads and list upkeep at the end. Each hook list holds entries that components find again
 * through a stored slot, and a flag in the entry says whether the hook may run. Removal only
 * empties an entry, so a walk by index survives hooks that add or destroy components. The holes
 * are closed when the frame's walks are over.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/Guarded.h"

namespace engine {

// The frame loop: its phases in order, the per-frame hook lists and their compaction.

using detail::TimeEpsilon;

void Engine::Step(float dt) {
    if (shutDown) return;
    if (dt < 0) dt = 0;
    if (options.paceAsyncWork) WaitForAsyncWork();
    TimeState& t = timeState;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    // Only deltaTime and time follow timeScale: with dt 0.02 and a scale of 0.5, time gains 0.01
    // while unscaledTime gains 0.02.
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
    // What comes due here is only queued, so it still takes part in this frame's LateUpdate and
    // leaves in FlushDestroys.
    RunTimedDestroys();
    phase = Phase::LateUpdate;
    RunLateUpdates();
    phase = Phase::EndOfFrame;
    t.endOfFramePending = false;
    ResumeRoutines(true);
    phase = Phase::Cleanup;
    FlushDestroys();
    if (hasSceneRequest) PerformSceneLoad();
    // Renumbers the slots, so it must stay outside every RunHookList walk, which holds on to its
    // index.
    CompactLists();
    phase = Phase::Idle;
}

// Sleeps in short naps until the main queue has work, no operation is pending, or
// asyncWaitPerFrame seconds have passed, whichever comes first.
void Engine::WaitForAsyncWork() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(options.asyncWaitPerFrame);
    while (mainQueue->Empty() && PendingAsyncOperations() > 0 && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// Counts unscaled time, so a timeScale of 0 does not keep it looping. A dt of 0 or less becomes
// one frame at the target rate, taken as at least 1: a rate of -1 gives steps of one second.
void Engine::RunFor(double seconds, float dt) {
    if (dt <= 0) dt = 1.0f / static_cast<float>(std::max(1, facts.targetFrameRate));
    // The tolerance keeps a sum that lands a hair short of the end from costing one more step.
    const double end = timeState.unscaledTime + seconds - TimeEpsilon;
    while (timeState.unscaledTime < end && !facts.quitRequested && !shutDown) Step(dt);
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !shutDown; ++i) Step(dt);
}

void Engine::RunStarts() {
    if (pendingStart.empty()) return;
    startScratch.clear();
    // Whatever a Start hook creates is queued in the emptied pendingStart and gets its own Start
    // in the next frame.
    startScratch.swap(pendingStart);
    for (Ref<Component>& ref : startScratch) {
        Component* component = ref.Get();
        // A component can be queued twice, for instance when disabled and enabled again before its
        // Start; the started flag drops the second entry.
        if (!component || component->destroyed || component->started) continue;
        if (!component->isActiveAndEnabled()) {
            pendingStart.push_back(ref);  // starts when it is first enabled
            continue;
        }
        // Set before the hook and passed on to the lists, so that FixedUpdate and Update can
        // already run in this same frame.
        component->started = true;
        RefreshHookState(*component);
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
    // The budget is charged only when a step is due. Eight due steps leave it at 0 and keep the
    // remainder; a ninth takes it to -1, which ends the loop and drops the backlog below.
    while (t.fixedTime + fixed <= t.time + TimeEpsilon && budget-- > 0) {
        t.fixedTime += fixed;
        t.inFixedStep = true;
        // FixedUpdate reads the fixed step as its deltaTime; the frame's own value comes back
        // after each step.
        t.deltaTime = t.fixedDeltaTime;
        RunHookList(FixedList, &Component::runsFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }
    if (budget < 0) t.fixedTime = t.time;  // drop the backlog rather than spiral
}

template <class Hook>
void Engine::RunHookList(int list, bool Component::*runs, Hook hook) {
    // Entries are reached by index because a hook that adds a component may make the vector
    // reallocate.
    std::vector<HookEntry>& entries = hookLists[list];
    const size_t count = entries.size();  // components added meanwhile wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (!entries[i].runs) continue;
        Component* component = entries[i].component;
        Guarded([&] { hook(*component); });
        if (!(component->*runs) && entries[i].component == component) RemoveFromList(*component, list);
    }
}

// Leaves a hole in place of the entry, so no other component's slot changes. A component already
// off the list is passed over.
void Engine::RemoveFromList(Component& component, int list) {
    std::uint32_t& slot = component.hookSlots[list];
    if (slot == Component::NoSlot) return;
    hookLists[list][slot] = {};
    slot = Component::NoSlot;
    ++hookListHoles[list];
}

// Stores the combined answer in each entry, sparing the walks a look at component and owner. It
// has to be called after a change to any of the four conditions, or the walks go on with the old
// answer.
void Engine::RefreshHookState(Component& component) {
    const bool runs =
        component.started && component.enabledFlag && !component.destroyed && component.owner->activeInTree;
    for (int list = 0; list < HookListCount; ++list)
        if (const std::uint32_t slot = component.hookSlots[list]; slot != Component::NoSlot)
            hookLists[list][slot].runs = runs;
}

void Engine::RunUpdates() {
    RunHookList(UpdateList, &Component::runsUpdate, [](Component& c) { c.Update(); });
}

void Engine::RunLateUpdates() {
    RunHookList(LateList, &Component::runsLateUpdate, [](Component& c) { c.LateUpdate(); });
}

namespace {

// Closes the holes of a list once they are a sixteenth of it: the walks skip holes, and one
// destroyed object among many costs no walk of them all.
bool WorthCompacting(size_t holes, size_t size) {
    // Of 1600 entries, 100 holes are enough and 99 are not (99 * 16 = 1584); a list of 16 or fewer
    // is closed up at its first hole.
    return holes > 0 && holes * 16 >= size;
}

// Keeps the filled entries in order and tells each its new position.
template <class Entry, class IsFilled, class SetSlot>
void Compact(std::vector<Entry>& list, size_t& holes, IsFilled isFilled, SetSlot setSlot) {
    if (!WorthCompacting(holes, list.size())) return;
    size_t kept = 0;
    for (const Entry& entry : list)
        if (isFilled(entry)) {
            setSlot(entry, static_cast<std::uint32_t>(kept));
            // kept never overtakes the entry being read, so writing into the same vector loses
            // nothing.
            list[kept++] = entry;
        }
    list.resize(kept);
    holes = 0;
}

}  // namespace

void Engine::CompactLists() {
    Compact(
        liveComponents, liveComponentHoles, [](Component* component) { return component != nullptr; },
        [](Component* component, std::uint32_t slot) { component->liveSlot = slot; });
    for (int list = 0; list < HookListCount; ++list)
        Compact(
            hookLists[list], hookListHoles[list],
            [](const HookEntry& entry) { return entry.component != nullptr; },
            [list](const HookEntry& entry, std::uint32_t slot) { entry.component->hookSlots[list] = slot; });
    Compact(
        liveObjects, liveObjectHoles, [](GameObject* object) { return object != nullptr; },
        [](GameObject* object, std::uint32_t slot) { object->liveSlot = slot; });
}

}  // namespace engine
