#pragma once

#include <cstdint>
#include <string>

namespace utility {

// Bits of a byte, position 0 the least significant. A position outside 0 .. 7 throws
// ArgumentOutOfRangeException ("Index must be in the range of 0-7.").
class ByteExtensions {
public:
    ByteExtensions() = delete;

    static bool IsBitSet(std::uint8_t b, int pos);
    static std::uint8_t SetBit(std::uint8_t b, int pos);
    static std::uint8_t UnsetBit(std::uint8_t b, int pos);
    static std::uint8_t ToggleBit(std::uint8_t b, int pos);
    // Eight binary digits, most significant first ("00000101").
    static std::string ToBinaryString(std::uint8_t b);
    // (targetMax - targetMin) x b / 255 + targetMin: 0 gives targetMin, 255 gives targetMax.
    static float RemapToFloat(std::uint8_t b, float targetMin, float targetMax);
};

}  // namespace utility
