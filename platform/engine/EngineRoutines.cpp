#include "platform/engine/Engine.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"

namespace engine {

// Timed routines: started on a component, resumed by the frame loop, ended with their owner.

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
    record.sequence = ++lastRoutineSequence;
    record.owner = &owner;
    record.root = routine.Release();
    record.leaf = record.root;
    record.root.promise().record = &record;
    record.ownerPrevious = owner.lastRoutine;
    (owner.lastRoutine ? owner.lastRoutine->ownerNext : owner.firstRoutine) = &record;
    owner.lastRoutine = &record;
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
    for (const auto& record : routineSlots)
        if (record->root && !record->done) ++count;
    return count;
}

void Engine::Resume(RoutineRecord& record) {
    record.running = true;
    record.kind = WaitKind::None;
    std::coroutine_handle<> leaf = record.leaf;
    leaf.resume();  // exceptions are caught by the promise
    record.running = false;
    if (record.done)
        FinishRoutine(record);
    else
        routineQueues.File(record);  // under the wait it has just begun
}

void Engine::FinishRoutine(RoutineRecord& record) {
    record.done = true;
    if (record.running) return;  // the frame goes once the routine has suspended
    if (!record.root) return;
    routineQueues.Withdraw(record);
    Routine::Handle root = std::exchange(record.root, {});
    Component* owner = record.owner;
    record.predicate = nullptr;
    record.leaf = {};
    record.owner = nullptr;
    if (owner) {
        (record.ownerPrevious ? record.ownerPrevious->ownerNext : owner->firstRoutine) = record.ownerNext;
        (record.ownerNext ? record.ownerNext->ownerPrevious : owner->lastRoutine) = record.ownerPrevious;
    }
    record.ownerPrevious = record.ownerNext = nullptr;
    Guarded([&] { root.destroy(); });  // locals' destructors run here
    ++record.generation;
    freeRoutineSlots.push_back(record.index);
}

void Engine::StopRoutine(Coroutine routine) {
    if (RoutineRecord* record = ResolveRoutine(routine)) FinishRoutine(*record);
}

void Engine::StopRoutinesOf(Component& owner) {
    // In start order. A running routine is only marked (its frame goes when it suspends) and stays
    // on the list; any other leaves it, and since its locals' destructors may stop or start more,
    // the walk starts again from the front.
    RoutineRecord* record = owner.firstRoutine;
    while (record) {
        if (record->running) {
            FinishRoutine(*record);
            record = record->ownerNext;
            continue;
        }
        FinishRoutine(*record);
        record = owner.firstRoutine;
    }
}

void Engine::ResumeRoutines(bool endOfFrame) {
    const TimeState& t = timeState;
    if (endOfFrame) {
        std::vector<RoutineQueues::Entry>& waiting = routineQueues.EndOfFrame();
        const size_t count = waiting.size();
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            const RoutineQueues::Entry entry = waiting[i];
            if (!RoutineQueues::IsCurrent(entry)) continue;
            RoutineRecord& record = *entry.record;
            if (!record.done && !record.running && record.frame <= t.frameCount) Resume(record);
            if (RoutineQueues::IsCurrent(entry)) waiting[kept++] = entry;
        }
        waiting.resize(kept);
        return;
    }
    // The routines tested each frame and those whose deadline has come, merged in start order:
    // the order a walk of every routine would resume them in.
    std::vector<RoutineQueues::Entry>& waiting = routineQueues.PerFrame();
    dueRoutines.clear();
    routineQueues.TakeDue(t.time, t.realtimeSinceStartup, t.frameCount, dueRoutines);
    const size_t count = waiting.size();
    size_t kept = 0;
    size_t nextDue = 0;
    for (size_t i = 0; i < count || nextDue < dueRoutines.size();) {
        if (nextDue < dueRoutines.size() &&
            (i == count || dueRoutines[nextDue].sequence < waiting[i].sequence)) {
            const RoutineQueues::Entry entry = dueRoutines[nextDue++];
            if (!RoutineQueues::IsCurrent(entry)) continue;  // stopped since it came due
            RoutineRecord& record = *entry.record;
            if (record.done || record.running) continue;
            record.predicate = nullptr;
            Resume(record);
            continue;
        }
        const RoutineQueues::Entry entry = waiting[i++];
        if (!RoutineQueues::IsCurrent(entry)) continue;
        ResumeIfReady(*entry.record);
        if (RoutineQueues::IsCurrent(entry)) waiting[kept++] = entry;
    }
    waiting.resize(kept);
}

void Engine::ResumeIfReady(RoutineRecord& record) {
    const TimeState& t = timeState;
    if (record.done || record.running) return;
    // Every wait but one on another routine begins to count from the next frame.
    if (t.frameCount <= record.frame && record.kind != WaitKind::Routine) return;
    bool ready = false;
    switch (record.kind) {
        case WaitKind::NextFrame:
            ready = true;
            break;
        case WaitKind::Until:
        case WaitKind::While: {
            bool value = false;
            if (!Guarded([&] { value = record.predicate ? record.predicate() : true; })) {
                FinishRoutine(record);
                return;
            }
            ready = record.kind == WaitKind::Until ? value : !value;
            break;
        }
        case WaitKind::Routine:
            ready = !IsRoutineRunning(record.awaited);
            break;
        default:
            break;
    }
    if (ready) {
        record.predicate = nullptr;
        Resume(record);
    }
}

}  // namespace engine
