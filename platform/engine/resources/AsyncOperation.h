#pragma once

namespace engine {

// An asynchronous load or transfer, polled from the main thread (a routine waits until isDone).
// Its result is written on the main thread, by the completion that the engine's main-thread queue
// runs, so reading it needs no lock.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done; }

protected:
    AsyncOperation() = default;
    void MarkDone() { done = true; }

private:
    bool done = false;
};

}  // namespace engine
