/*
 * Checks single-bit operations on a byte, its binary text and the mapping of 0 to 255 onto a float
 * range. Bit positions run from 0 to 7, and the operations return the changed byte as their
 * result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "utility/ByteExtensions.h"
#include "utility/Exceptions.h"

namespace utility {
namespace {

TEST(ByteExtensions, BitOperationsCountFromTheLeastSignificant) {
    EXPECT_TRUE(ByteExtensions::IsBitSet(0b0000'0100, 2));
    EXPECT_FALSE(ByteExtensions::IsBitSet(0b0000'0100, 1));
    EXPECT_TRUE(ByteExtensions::IsBitSet(0x80, 7));
    EXPECT_EQ(ByteExtensions::SetBit(0b0000'0001, 7), 0x81);
    // Setting a bit that is already set changes nothing, and neither does clearing a clear one.
    EXPECT_EQ(ByteExtensions::SetBit(0x81, 0), 0x81);
    EXPECT_EQ(ByteExtensions::UnsetBit(0xFF, 3), 0xF7);
    EXPECT_EQ(ByteExtensions::UnsetBit(0x00, 3), 0x00);
    EXPECT_EQ(ByteExtensions::ToggleBit(0xF0, 4), 0xE0);
    EXPECT_EQ(ByteExtensions::ToggleBit(0xF0, 0), 0xF1);
}

TEST(ByteExtensions, PositionsOutsideTheByteAreArgumentErrors) {
    for (int pos : {-1, 8, 100}) {
        // EXPECT_THROW could not look at the parameter name and message, so the exception is
        // caught by hand; ADD_FAILURE reports the position if nothing was thrown.
        try {
            ByteExtensions::IsBitSet(1, pos);
            ADD_FAILURE() << pos;
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "pos");
            EXPECT_STREQ(error.what(), "Index must be in the range of 0-7. (Parameter 'pos')");
        }
        EXPECT_THROW(ByteExtensions::SetBit(1, pos), ArgumentOutOfRangeException);
        EXPECT_THROW(ByteExtensions::UnsetBit(1, pos), ArgumentOutOfRangeException);
        EXPECT_THROW(ByteExtensions::ToggleBit(1, pos), ArgumentOutOfRangeException);
    }
}

TEST(ByteExtensions, ToBinaryStringPadsToEightDigits) {
    EXPECT_EQ(ByteExtensions::ToBinaryString(5), "00000101");
    EXPECT_EQ(ByteExtensions::ToBinaryString(0), "00000000");
    EXPECT_EQ(ByteExtensions::ToBinaryString(255), "11111111");
    EXPECT_EQ(ByteExtensions::ToBinaryString(0x80), "10000000");
}

TEST(ByteExtensions, RemapToFloatReachesBothBounds) {
    EXPECT_EQ(ByteExtensions::RemapToFloat(255, -1, 1), 1.0f);
    EXPECT_EQ(ByteExtensions::RemapToFloat(0, -1, 1), -1.0f);
    // 51 / 255 = 0.2, a fifth of the way from 0 to 1.
    EXPECT_EQ(ByteExtensions::RemapToFloat(51, 0, 1), 0.2f);
    // The range may run downwards: 255 still reaches the second bound, although it is the smaller
    // one.
    EXPECT_EQ(ByteExtensions::RemapToFloat(255, 10, 0), 0.0f);
}

}  // namespace
}  // namespace utility
