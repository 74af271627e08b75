/*
 * Collects work under a mutex and runs it in posting order when drained, swapping the batch out
 * first so that work runs unlocked and may itself post without deadlock.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/Guarded.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex);
        if (pending.empty()) return 0;
        running.swap(pending);
    }
    const int count = static_cast<int>(running.size());
    for (auto& work : running) Guarded(work);
    running.clear();
    return count;
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return pending.empty();
}

}  // namespace engine
