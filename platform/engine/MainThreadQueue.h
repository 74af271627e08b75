#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Completions posted by worker threads, run by the frame loop once per frame on the main
// thread. Workers hold it by shared_ptr, so a late post after the engine is gone is harmless.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits for the next drain.
    // Returns the number of items run.
    int Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;  // reused between drains
};

}  // namespace engine
