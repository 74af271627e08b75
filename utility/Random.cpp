#include "utility/Random.h"

#include <algorithm>
#include <climits>

#include "utility/Exceptions.h"

namespace utility {

Random::Random(std::uint32_t seed) : engine(seed) {}

std::uint32_t Random::NextUInt32() {
    return static_cast<std::uint32_t>(engine());
}

std::uint32_t Random::NextBelow(std::uint32_t bound) {
    // 2^32 mod bound, computed in 32 bits: the size of the incomplete last block of outputs.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (true) {
        const std::uint32_t value = NextUInt32();
        if (value >= threshold) return value % bound;
    }
}

int Random::Next() {
    return static_cast<int>(NextBelow(static_cast<std::uint32_t>(INT_MAX)));
}

int Random::Next(int maxExclusive) {
    if (maxExclusive < 0) throw ArgumentOutOfRangeException("maxExclusive", "Non-negative number required.");
    if (maxExclusive == 0) return 0;
    return static_cast<int>(NextBelow(static_cast<std::uint32_t>(maxExclusive)));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The width fits in 32 unsigned bits even for the whole int range.
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextBelow(width));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // The sum can round just past the far bound; keep the promise of a closed range.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

double Random::NextDouble() {
    const std::uint32_t high = NextUInt32() >> 5;
    const std::uint32_t low = NextUInt32() >> 6;
    return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) * (1.0 / 9007199254740992.0);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::SeedShared(std::uint32_t seed) {
    Shared() = Random(seed);
}

std::uint32_t Random::EntropySeed() {
    std::random_device device;
    return static_cast<std::uint32_t>(device());
}

}  // namespace utility
