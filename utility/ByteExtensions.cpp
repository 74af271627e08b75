/*
 * Reads and changes single bits through one-bit masks from Mask, which also does the range check,
 * and turns a whole byte into text or a float.
 */
#include "utility/ByteExtensions.h"

#include "utility/Exceptions.h"

namespace utility {

namespace {

// Position 2 gives 1 << 2 = 4, and position 7 gives 128, the highest bit that fits.
std::uint8_t Mask(int pos) {
    if (pos < 0 || pos > 7) throw ArgumentOutOfRangeException("pos", "Index must be in the range of 0-7.");
    return static_cast<std::uint8_t>(1u << pos);
}

}  // namespace

bool ByteExtensions::IsBitSet(std::uint8_t b, int pos) {
    return (b & Mask(pos)) != 0;
}

std::uint8_t ByteExtensions::SetBit(std::uint8_t b, int pos) {
    return static_cast<std::uint8_t>(b | Mask(pos));
}

std::uint8_t ByteExtensions::UnsetBit(std::uint8_t b, int pos) {
    // ~ works on an int and sets its upper bits; the cast keeps the low eight, so 7 without bit 1
    // is 5.
    return static_cast<std::uint8_t>(b & ~Mask(pos));
}

std::uint8_t ByteExtensions::ToggleBit(std::uint8_t b, int pos) {
    return static_cast<std::uint8_t>(b ^ Mask(pos));
}

std::string ByteExtensions::ToBinaryString(std::uint8_t b) {
    std::string digits(8, '0');
    for (int pos = 0; pos < 8; ++pos)
        if ((b >> pos) & 1) digits[static_cast<std::size_t>(7 - pos)] = '1';
    return digits;
}

float ByteExtensions::RemapToFloat(std::uint8_t b, float targetMin, float targetMax) {
    return (targetMax - targetMin) * static_cast<float>(b) / 255.0f + targetMin;
}

}  // namespace utility
