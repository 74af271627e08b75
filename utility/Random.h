#pragma once

#include <cstdint>
#include <random>

namespace utility {

// The game's one pseudo-random generator. The algorithm is fixed so that a seed gives the same
// stream on every standard library: std::mt19937 (32-bit Mersenne Twister, seeded with the
// uint32 seed), whose raw outputs are mapped by our own rules, never by std::uniform_*:
// - integers below n: rejection sampling on the 32-bit output. Outputs below 2^32 mod n are
//   drawn again; the rest, taken mod n, are exactly uniform. One output per draw almost always.
// - Value(): the top 24 bits of one output divided by 2^24 - 1, a float in [0, 1], both ends
//   included.
// - NextDouble(): 53 bits from two outputs (27 high bits of the first, 26 of the second) divided
//   by 2^53, a double in [0, 1).
// The stream of a seed is pinned by tests; changing any of this changes every replay.
class Random {
public:
    static constexpr std::uint32_t DefaultSeed = 0x5EED;

    explicit Random(std::uint32_t seed = DefaultSeed);

    std::uint32_t NextUInt32();
    // Uniform in 0 .. 2^31 - 2.
    int Next();
    // Uniform in 0 .. maxExclusive - 1; 0 for 0 (without a draw); a negative bound throws
    // ArgumentOutOfRangeException.
    int Next(int maxExclusive);
    // Uniform in minInclusive .. maxExclusive - 1; an empty range (max <= min) returns min without a draw.
    int Range(int minInclusive, int maxExclusive);
    // min + (max - min) x Value(), kept between the two bounds (which may come in either order).
    float Range(float minInclusive, float maxInclusive);
    float Value();
    double NextDouble();

    // The process-wide generator behind the helpers' random picks, seeded with DefaultSeed until
    // the game seeds it (from its --seed flag, else from EntropySeed()). Main thread only.
    static Random& Shared();
    static void SeedShared(std::uint32_t seed);
    // A seed from the system's entropy source, so that every run without --seed draws anew.
    static std::uint32_t EntropySeed();

private:
    std::uint32_t NextBelow(std::uint32_t bound);

    std::mt19937 engine;
};

}  // namespace utility
