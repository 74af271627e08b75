/*
 * Checks that callbacks posted by worker threads wait in the main queue until a frame step drains
 * it on the main thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/Engine.h"
#include "testsupport/TestEngine.h"

using testsupport::TestEngine;

namespace {

TEST(Dispatch, WorkerResultsRunOnTheMainThreadDuringAFrame) {
    TestEngine engine;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Workers increment this concurrently, so it is atomic; completions stays a plain int because
    // it is touched on the main thread.
    std::atomic<int> workerRuns{0};
    int completions = 0;
    bool allOnMain = true;
    auto queue = engine.MainQueue();
    for (int i = 0; i < 200; ++i) {
        engine.Workers().Submit([&, queue] {
            ++workerRuns;
            queue->Post([&] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                ++completions;
            });
        });
    }
    engine.Workers().WaitIdle();
    EXPECT_EQ(workerRuns.load(), 200);
    EXPECT_EQ(completions, 0) << "nothing runs before the loop drains the queue";
    engine.Step(0.016f);
    EXPECT_EQ(completions, 200);
    EXPECT_TRUE(allOnMain);
}

TEST(Dispatch, APostAfterTheEngineIsGoneIsHarmless) {
    // Declared outside the block so that the shared pointer keeps the queue alive after the engine
    // is destroyed.
    std::shared_ptr<engine::MainThreadQueue> queue;
    {
        TestEngine engine;
        queue = engine.MainQueue();
    }
    queue->Post([] {});
    EXPECT_FALSE(queue->Empty());
}

}  // namespace
