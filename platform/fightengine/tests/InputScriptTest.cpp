/*
 * Checks how a script of timed inputs is sampled frame by frame, and how button numbers become
 * bits: entries hold until replaced, presses last one frame, and a tap restores the earlier input.
 */
#include <gtest/gtest.h>

#include "platform/fightengine/InputState.h"

namespace fightengine {
namespace {

TEST(InputScript, AnEntryHoldsUntilTheNextAndItsPressCountsOnItsOwnFrameOnly) {
    InputScript script;
    script.At(10, InputState{1, 0, InputState::Bit(2), InputState::Bit(2)}).At(20, InputState{});
    EXPECT_EQ(script.Sample(9), InputState{});
    EXPECT_EQ(script.Sample(10), (InputState{1, 0, InputState::Bit(2), InputState::Bit(2)}));
    // Bit 2 is still held at frame 19, but its press was reported at frame 10 and is gone.
    EXPECT_EQ(script.Sample(19), (InputState{1, 0, InputState::Bit(2), 0}));
    EXPECT_EQ(script.Sample(20), InputState{});
}

TEST(InputScript, ATapGivesBackTheInputThatHeldBefore) {
    InputScript script;
    script.At(0, InputState{-1, 0, 0, 0}).Press(5, 3, 1, 0);
    EXPECT_EQ(script.Sample(5), (InputState{1, 0, 0, InputState::Bit(3)}));
    EXPECT_EQ(script.Sample(6), (InputState{-1, 0, 0, 0}));
    // A tap right before a later entry leaves that entry alone.
    script.At(9, InputState{0, 1, 0, 0}).Press(8, 1);
    EXPECT_EQ(script.Sample(9), (InputState{0, 1, 0, 0}));
}

TEST(InputScript, ButtonBitsCoverOneToFourOnly) {
    EXPECT_EQ(InputState::Bit(1), 1);
    EXPECT_EQ(InputState::Bit(4), 8);
    // Numbers outside 1 to 4 give no bit at all.
    EXPECT_EQ(InputState::Bit(0), 0);
    EXPECT_EQ(InputState::Bit(5), 0);
}

}  // namespace
}  // namespace fightengine
