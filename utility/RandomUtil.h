#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>

#include "utility/Exceptions.h"
#include "utility/Random.h"

namespace utility {

// Random picks for the game's rules, all drawn from the shared generator (Random::Shared()).
class RandomUtil {
public:
    RandomUtil() = delete;

    // One element, uniformly. An empty array is a caller error: IndexOutOfRangeException.
    template <class Array>
    static auto NextInRange(const Array& valueList) {
        const std::size_t count = std::size(valueList);
        const auto index = static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(count)));
        if (index >= count) throw IndexOutOfRangeException();
        return valueList[index];
    }

    // One double draw narrowed to float, true when strictly below the probability: never for 0
    // or less, always above 1.
    static bool Chance(float probability);

    // Replaces the shared generator by a new one seeded with the value.
    static void Seed(int value);
    // One non-negative integer draw: true, resp. 1, when it is odd.
    static bool NextBoolean();
    static float NextSign();

    // A normal draw by Box-Muller: u1 and u2 are two double draws in that order, and the result
    // is mu + sqrt(-2 ln u1) x sin(u2 x 2 pi) x sigma, with 2 pi in single precision. A first draw
    // of exactly 0, which has no logarithm, is drawn again.
    static float NextGaussian(float mu, float sigma);
    // The same from any generator with NextDouble().
    template <class Generator>
    static float NextGaussian(Generator& generator, float mu, float sigma) {
        double u1 = generator.NextDouble();
        while (u1 == 0.0) u1 = generator.NextDouble();
        const double u2 = generator.NextDouble();
        const auto z = static_cast<float>(std::sqrt(-2.0 * std::log(u1)) * std::sin(u2 * 6.2831854820251465));
        return mu + z * sigma;
    }
    // NextGaussian((min + max) / 2, |max - min| / 4): two deviations reach the bounds; nothing is
    // clamped.
    static float NextGaussianRanged(float min, float max);
    // A triangular draw between min and max with its peak at mode, from one draw narrowed to float.
    static float NextTriangular(float min, float max, float mode);

    // A uniform pick among 2 and the odd primes below max; 2 is always a candidate.
    static int NextPrime(int max);
    // A uniform pick among the primes p with min <= p < max, 2 among them whenever min <= 2. A
    // range without a prime throws ArgumentOutOfRangeException.
    static int NextPrime(int min, int max);
    // The same test as IntegerExtensions::IsPrime.
    static bool IsPrime(int i);
};

}  // namespace utility
