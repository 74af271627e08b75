/*
 * Reads time through UtcNow and LocalNow, first from the real clock and then from a manual one
 * handed to SetSystemClock, which stands still while the engine runs and moves on Advance.
 */
#include <gtest/gtest.h>

#include "platform/engine/SystemClock.h"
#include "testsupport/TestEngine.h"

namespace {

TEST(SystemClock, TheRealClockReadsUtcNow) {
    testsupport::TestEngine engine;
    const utility::DateTime now = engine::UtcNow();
    EXPECT_EQ(now.Kind(), utility::DateTimeKind::Utc);
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LE(now.Year(), 9999);
}

TEST(SystemClock, AManualClockReplacesItAndMovesOnlyWhenTold) {
    testsupport::TestEngine engine;
    auto manual = std::make_unique<engine::ManualSystemClock>(utility::DateTime(2026, 12, 26, 9, 0, 0),
                                                              utility::TimeSpan::FromHours(-3));
    // SetSystemClock takes over the pointer, so this reference is kept to advance the clock after
    // the move.
    engine::ManualSystemClock& clock = *manual;
    engine::SetSystemClock(std::move(manual));
    engine.RunFor(10);
    EXPECT_EQ(engine::UtcNow(), utility::DateTime(2026, 12, 26, 9, 0, 0));
    clock.Advance(utility::TimeSpan::FromSeconds(90));
    EXPECT_EQ(engine::UtcNow(), utility::DateTime(2026, 12, 26, 9, 1, 30));
    // The -3 hour offset is applied to 09:01:30 UTC, giving 06:01:30.
    EXPECT_EQ(engine::LocalNow(), utility::DateTime(2026, 12, 26, 6, 1, 30));
    EXPECT_EQ(engine::LocalNow().Kind(), utility::DateTimeKind::Local);
}

}  // namespace
