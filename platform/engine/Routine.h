#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
struct RoutineRecord;

// A timed routine: a coroutine owned by a component and resumed by the frame loop.
//   Routine Countdown() { co_await WaitForSeconds(1.0f); ... }
//   StartCoroutine(Countdown());
// A routine runs at once up to its first wait. `co_await OtherRoutine()` runs the other routine
// inside this one and goes on when it ends. The routine ends with its owner: when the owner is
// destroyed or its object deactivated, the coroutine frame is destroyed at its current wait.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
        return Nest(parent.promise().record, parent);
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle(h) {}
    std::coroutine_handle<> Nest(RoutineRecord* record, std::coroutine_handle<> parent) noexcept;
    Handle Release() { return std::exchange(handle, {}); }
    Handle handle;
    friend class Engine;
};

// What StartCoroutine returns: names a running routine, for StopCoroutine and for awaiting it.
struct Coroutine {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Coroutine, Coroutine) = default;

    // Awaiting a started routine waits until it has ended (for any reason); one that has already
    // ended, or an empty handle, does not wait.
    bool await_ready() const noexcept { return !*this; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> self) noexcept {
        return Suspend(self.promise().record, self);
    }
    void await_resume() const noexcept {}

private:
    // False when there is nothing to wait for: the awaiting routine goes on at once.
    bool Suspend(RoutineRecord* record, std::coroutine_handle<> self) const noexcept;
};

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    GameTime,
    RealTime,
    Until,
    While,
    EndOfFrame,
    Routine,
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        Suspend(self.promise().record, self);
    }
    void await_resume() const noexcept {}
    void Suspend(RoutineRecord* record, std::coroutine_handle<> self);
};
}  // namespace detail

// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
// Game time (scaled). 0 or less waits until the next frame; at time scale 0 it never ends.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {WaitKind::GameTime, seconds, {}};
}
// Unscaled real time since start.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {WaitKind::RealTime, seconds, {}};
}
// Tested once per frame from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {WaitKind::While, 0, std::move(predicate)};
}
// Resumes after every LateUpdate of the current frame.
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}

// The scheduler's bookkeeping for one started routine.
struct RoutineRecord {
    Routine::Handle root;          // owned
    std::coroutine_handle<> leaf;  // innermost suspended coroutine, resumed next
    Component* owner = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    // The owner's routines in start order, so ending them takes only their own records.
    RoutineRecord* ownerPrevious = nullptr;
    RoutineRecord* ownerNext = nullptr;
    WaitKind kind = WaitKind::None;
    // Which of the engine's wait queues holds it (see RoutineQueues.h), and the ticket its entry
    // there carries.
    enum class Queue : std::uint8_t { None, PerFrame, EndOfFrame, GameTime, RealTime };
    Queue queue = Queue::None;
    std::uint64_t ticket = 0;
    std::uint64_t sequence = 0;  // start order
    bool running = false;
    bool done = false;  // finished, failed or stopped; the frame goes at the next sweep
    bool failed = false;
    std::int64_t frame = 0;  // frame of the wait's start
    double until = 0;
    std::function<bool()> predicate;
    Coroutine awaited;
};

}  // namespace engine
