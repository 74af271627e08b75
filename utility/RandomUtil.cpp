#include "utility/RandomUtil.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "utility/IntegerExtensions.h"

namespace utility {

namespace {

// Up to this width the candidates are listed and one is drawn. Wider ranges draw numbers until
// one is prime, which is uniform over the primes as well and needs no list: below 2^31 no gap
// between primes is wider than 292, so such a range always holds one.
constexpr std::int64_t ListedRangeWidth = 4096;

}  // namespace

bool RandomUtil::Chance(float probability) {
    return static_cast<float>(Random::Shared().NextDouble()) < probability;
}

void RandomUtil::Seed(int value) {
    Random::SeedShared(static_cast<std::uint32_t>(value));
}

bool RandomUtil::NextBoolean() {
    return (Random::Shared().Next() & 1) != 0;
}

float RandomUtil::NextSign() {
    return (Random::Shared().Next() & 1) != 0 ? 1.0f : -1.0f;
}

float RandomUtil::NextGaussian(float mu, float sigma) {
    return NextGaussian(Random::Shared(), mu, sigma);
}

float RandomUtil::NextGaussianRanged(float min, float max) {
    return NextGaussian((min + max) * 0.5f, std::fabs(max - min) * 0.25f);
}

float RandomUtil::NextTriangular(float min, float max, float mode) {
    const auto u = static_cast<float>(Random::Shared().NextDouble());
    if ((mode - min) / (max - min) > u) return min + std::sqrt((mode - min) * (max - min) * u);
    return max - std::sqrt((max - mode) * (max - min) * (1.0f - u));
}

int RandomUtil::NextPrime(int max) {
    return NextPrime(2, max);
}

int RandomUtil::NextPrime(int min, int max) {
    const std::int64_t low = std::max(min, 2);
    if (max - low > ListedRangeWidth) {
        while (true) {
            const int candidate = Random::Shared().Range(static_cast<int>(low), max);
            if (IsPrime(candidate)) return candidate;
        }
    }
    std::vector<int> candidates;
    if (min <= 2) candidates.push_back(2);
    for (std::int64_t odd = std::max<std::int64_t>(low, 3) | 1; odd < max; odd += 2)
        if (IsPrime(static_cast<int>(odd))) candidates.push_back(static_cast<int>(odd));
    if (candidates.empty()) throw ArgumentOutOfRangeException("max", "There is no prime in the range.");
    return candidates[static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(candidates.size())))];
}

bool RandomUtil::IsPrime(int i) {
    return IntegerExtensions::IsPrime(i);
}

}  // namespace utility
