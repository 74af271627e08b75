#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"
#include "utility/Timer.h"

namespace utility {
namespace {

// A running timer with recorders on both events.
class RunningTimer : public ::testing::Test {
protected:
    void SetUp() override {
        timer.Unpause();
        timer.Reset(2.5f);
        seconds.Reset();
    }

    Timer timer;
    EventRecorder<> seconds{timer.OnSecondsChanged};
    EventRecorder<> expiries{timer.OnTimerExpired};
};

TEST(Timer, ANewTimerIsPausedAndIgnoresUpdates) {
    Timer timer;
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_FALSE(timer.IsDone());
    timer.Reset(3);
    timer.Update(1);
    EXPECT_FLOAT_EQ(timer.Time(), 3);
    timer.Unpause();
    timer.Update(1);
    EXPECT_FLOAT_EQ(timer.Time(), 2);
}

TEST(Timer, ResetRaisesOnlyWhenTheDisplayValueChanges) {
    Timer timer;
    EventRecorder<> seconds(timer.OnSecondsChanged);
    timer.Reset(0);
    EXPECT_EQ(seconds.Count(), 0u);
    timer.Reset(2.5f);
    EXPECT_EQ(timer.TimeInSeconds(), 3);
    EXPECT_EQ(seconds.Count(), 1u);
    timer.Reset(2.1f);  // still shows 3
    EXPECT_EQ(seconds.Count(), 1u);
}

TEST_F(RunningTimer, CountsDownAndRaisesOnEachNewWholeSecond) {
    timer.Update(0.4f);
    EXPECT_NEAR(timer.Time(), 2.1f, 1e-6f);
    EXPECT_EQ(timer.TimeInSeconds(), 3);
    EXPECT_EQ(seconds.Count(), 0u);
    timer.Update(0.2f);
    EXPECT_NEAR(timer.Time(), 1.9f, 1e-6f);
    EXPECT_EQ(timer.TimeInSeconds(), 2);
    EXPECT_EQ(seconds.Count(), 1u);
    EXPECT_EQ(expiries.Count(), 0u);
}

TEST_F(RunningTimer, AnOvershootingStepExpiresOnceAndKeepsTheNegativeDisplay) {
    timer.Update(0.6f);
    timer.Update(5);  // 1.9 - 5 = -3.1
    EXPECT_EQ(timer.TimeInSeconds(), -3);
    EXPECT_FLOAT_EQ(timer.Time(), 0);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(expiries.Count(), 1u);

    timer.Update(1);
    EXPECT_EQ(expiries.Count(), 1u);
    EXPECT_EQ(seconds.Count(), 2u);
}

TEST_F(RunningTimer, ResetAfterExpiryRunsAgainWithoutUnpause) {
    timer.Update(3);
    ASSERT_TRUE(timer.IsDone());
    timer.Reset(1);
    EXPECT_FALSE(timer.IsDone());
    timer.Update(0.5f);
    EXPECT_FLOAT_EQ(timer.Time(), 0.5f);
    timer.Update(0.5f);
    EXPECT_EQ(expiries.Count(), 2u);
}

TEST_F(RunningTimer, AddTimeLeavesTheDisplayToTheNextUpdate) {
    timer.AddTime(2);
    EXPECT_FLOAT_EQ(timer.Time(), 4.5f);
    EXPECT_EQ(timer.TimeInSeconds(), 3);
    EXPECT_EQ(seconds.Count(), 0u);
    timer.Update(0);
    EXPECT_EQ(timer.TimeInSeconds(), 5);
    EXPECT_EQ(seconds.Count(), 1u);
}

TEST(Timer, TakingMoreTimeThanIsLeftExpiresAtOncePausedOrNot) {
    for (const bool paused : {true, false}) {
        Timer timer;
        if (!paused) timer.Unpause();
        timer.Reset(3);
        EventRecorder<> expiries(timer.OnTimerExpired);
        timer.AddTime(-10);
        EXPECT_TRUE(timer.IsDone()) << "paused " << paused;
        EXPECT_FLOAT_EQ(timer.Time(), 0);
        EXPECT_EQ(expiries.Count(), 1u);
    }
}

TEST_F(RunningTimer, AddingTimeToADoneTimerDoesNotRestartIt) {
    timer.Update(3);
    timer.AddTime(5);
    EXPECT_TRUE(timer.IsDone());
    timer.Update(1);
    EXPECT_FLOAT_EQ(timer.Time(), 5);
    EXPECT_EQ(expiries.Count(), 1u);
}

TEST_F(RunningTimer, ANegativeOrNaNStartIsRefusedAndChangesNothing) {
    timer.Update(0.5f);
    for (const float start : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        try {
            timer.Reset(start);
            ADD_FAILURE() << "accepted " << start;
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "startTime");
            EXPECT_STREQ(error.what(), "Starting time must be non-negative (Parameter 'startTime')");
        }
        EXPECT_FLOAT_EQ(timer.Time(), 2);
        EXPECT_EQ(timer.TimeInSeconds(), 2);
        EXPECT_FALSE(timer.IsDone());
    }
}

TEST_F(RunningTimer, ANaNStepIsIgnoredAndTheTimerStillExpires) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    timer.Update(nan);
    timer.AddTime(nan);
    EXPECT_FLOAT_EQ(timer.Time(), 2.5f);
    EXPECT_EQ(timer.TimeInSeconds(), 3);
    timer.Update(2.5f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(expiries.Count(), 1u);
}

TEST_F(RunningTimer, AnInfiniteStepOnAnInfiniteTimeIsIgnored) {
    const float infinity = std::numeric_limits<float>::infinity();
    timer.AddTime(infinity);
    EXPECT_EQ(timer.Time(), infinity);
    timer.Update(infinity);
    EXPECT_EQ(timer.Time(), infinity);
    EXPECT_FALSE(timer.IsDone());
    timer.AddTime(-infinity);
    EXPECT_EQ(timer.Time(), infinity);
}

TEST(Timer, TheDisplayValueSaturatesBeyondTheIntRange) {
    Timer timer;
    timer.Unpause();
    timer.Reset(1e10f);
    EXPECT_EQ(timer.TimeInSeconds(), std::numeric_limits<int>::max());
    timer.Update(std::numeric_limits<float>::infinity());
    EXPECT_EQ(timer.TimeInSeconds(), std::numeric_limits<int>::min());
    EXPECT_TRUE(timer.IsDone());
}

TEST_F(RunningTimer, AThrowingHandlerReachesTheCallerAfterTheChange) {
    timer.OnTimerExpired += [] { throw std::runtime_error("expiry handler failed"); };
    EXPECT_THROW(timer.Update(3), std::runtime_error);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.Time(), 0);
}

}  // namespace
}  // namespace utility
