/*
 * Runs submitted functions on a fixed set of threads, which take them from one queue in order of
 * submission. The queue, the busy count and the stop flag are guarded by one mutex, while the
 * tasks themselves run outside it. Workers sleep on wake until there is work or a shutdown, and
 * WaitIdle sleeps on idle.
 */
#include "platform/engine/WorkerPool.h"

#include "platform/engine/Guarded.h"

namespace engine {

WorkerPool::WorkerPool(int threadCount) {
    threads.reserve(static_cast<size_t>(threadCount));
    for (int i = 0; i < threadCount; ++i) threads.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        tasks.clear();  // work not yet begun is dropped at shutdown
    }
    wake.notify_all();
    // Joining waits for tasks already running, so destruction lasts as long as the slowest of
    // them.
    for (auto& thread : threads) thread.join();
}

void WorkerPool::Submit(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        if (stopping) return;
        tasks.push_back(std::move(work));
    }
    wake.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return tasks.empty() && busy == 0; });
}

int WorkerPool::PendingCount() {
    std::lock_guard lock(mutex);
    return static_cast<int>(tasks.size()) + busy;
}

void WorkerPool::WorkerLoop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (stopping) return;
            work = std::move(tasks.front());
            tasks.pop_front();
            // Counted under the same lock as the removal, so WaitIdle never sees an empty queue
            // while a task is in hand.
            ++busy;
        }
        Guarded(work, "Exception: unknown error on a worker thread");
        {
            std::lock_guard lock(mutex);
            --busy;
            if (tasks.empty() && busy == 0) idle.notify_all();
        }
    }
}

}  // namespace engine
