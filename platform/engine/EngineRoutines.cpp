#include "platform/engine/Engine.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"

namespace engine {

// Timed routines: started on a component, resumed by the frame loop, ended with their owner.

using detail::TimeEpsilon;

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
                    ready = later && t.time + TimeEpsilon >= record->until;
                    break;
                case WaitKind::RealTime:
                    ready = later && t.realtimeSinceStartup + TimeEpsilon >= record->until;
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

}  // namespace engine
