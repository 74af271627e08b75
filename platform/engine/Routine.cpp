/*
 * Moves control between nested routines and records what a suspended one waits for. Nest makes a
 * child the record's leaf and starts it, the final awaiter hands back to the parent, and the two
 * Suspend methods fill the record's wait fields.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    RoutineRecord* running = promise.record;
    // After a failure the parent is not resumed: unhandled_exception has already marked the whole
    // record done, so control returns to whoever resumed the routine.
    if (promise.continuation && running && !running->failed) {
        running->leaf = promise.continuation;
        return promise.continuation;
    }
    if (running && !promise.continuation) running->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    LogCurrentException("Exception: unknown error in a routine");
    if (record) {
        record->failed = true;
        record->done = true;
    }
}

std::coroutine_handle<> Routine::Nest(RoutineRecord* record, std::coroutine_handle<> parent) noexcept {
    // Waits inside the child find the record through its promise, so it is set before the child
    // first runs.
    handle.promise().record = record;
    handle.promise().continuation = parent;
    if (record) record->leaf = handle;
    return handle;
}

bool Coroutine::Suspend(RoutineRecord* record, std::coroutine_handle<> self) const noexcept {
    if (!record || !record->owner) return false;
    const Engine& engine = record->owner->engine();
    if (!engine.IsRoutineRunning(*this)) return false;
    record->kind = WaitKind::Routine;
    record->awaited = *this;
    record->leaf = self;
    record->frame = engine.time().frameCount;
    return true;
}

namespace detail {
void WaitAwaiter::Suspend(RoutineRecord* record, std::coroutine_handle<> self) {
    if (!record || !record->owner) return;
    const TimeState& time = record->owner->engine().time();
    record->leaf = self;
    // RoutineQueues::TakeDueOf uses this frame to hold back a timed wait that began in the frame
    // being processed.
    record->frame = time.frameCount;
    record->kind = kind;
    switch (kind) {
        case WaitKind::GameTime:
            if (seconds <= 0) record->kind = WaitKind::NextFrame;
            // At time 10, a wait of 1.5 seconds is due at 11.5.
            record->until = time.time + seconds;
            break;
        case WaitKind::RealTime:
            record->until = time.realtimeSinceStartup + seconds;
            break;
        case WaitKind::EndOfFrame:
            // Within a frame: this frame's end; between frames: the next one's.
            record->frame = time.endOfFramePending ? time.frameCount : time.frameCount + 1;
            break;
        case WaitKind::Until:
        case WaitKind::While:
            record->predicate = std::move(predicate);
            break;
        default:
            break;
    }
}
}  // namespace detail

}  // namespace engine
