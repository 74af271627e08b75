#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads for file and network work. Results go back through the MainThreadQueue;
// nothing else crosses threads.
class WorkerPool {
public:
    explicit WorkerPool(int threadCount = 4);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> work);
    // Blocks until every submitted task has finished (tests).
    void WaitIdle();
    // Tasks queued or running.
    int PendingCount();

private:
    void WorkerLoop();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    int busy = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace engine
