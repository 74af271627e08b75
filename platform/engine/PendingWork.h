#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace engine {

// Marks work that runs outside the frame loop (a socket, a download) as in flight until the token
// goes, from any thread. The headless runner, whose clock runs as fast as the machine goes, gives
// such work a moment of real time between frames instead of racing past it.
class PendingWork {
public:
    PendingWork() = default;
    explicit PendingWork(std::shared_ptr<std::atomic<int>> pending) : counter(std::move(pending)) {
        if (this->counter) this->counter->fetch_add(1, std::memory_order_relaxed);
    }
    PendingWork(PendingWork&& other) noexcept : counter(std::exchange(other.counter, {})) {}
    PendingWork& operator=(PendingWork&& other) noexcept {
        if (this != &other) {
            End();
            counter = std::exchange(other.counter, {});
        }
        return *this;
    }
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork() { End(); }

    void End() {
        if (counter) std::exchange(counter, {})->fetch_sub(1, std::memory_order_relaxed);
    }

private:
    std::shared_ptr<std::atomic<int>> counter;
};

}  // namespace engine
