/*
 * Start records the local rest position and launches an endless routine that keeps changing
 * offsetPosition; LateUpdate writes the sum of the two. Because that sum is written outright, a
 * local position set elsewhere lasts only until the next LateUpdate.
 */
#include "interface/scene/NoisePosition.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "utility/Random.h"

namespace interface {

namespace {

float RandomBetween(float low, float high) {
    return low + (high - low) * static_cast<float>(utility::Random::Shared().NextDouble());
}

// Uniform over the disc: the square root of a uniform radius spreads points evenly.
engine::Vector3 RandomInsideUnitCircle() {
    const float angle = RandomBetween(0.0f, 6.2831855f);
    const float radius = std::sqrt(static_cast<float>(utility::Random::Shared().NextDouble()));
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

}  // namespace

void NoisePosition::Start() {
    initialLocalPosition = gameObject().transform().localPosition();
    StartCoroutine(Noise());
}

engine::Routine NoisePosition::Noise() {
    while (true) {
        // Starting from the current offset joins each movement to the one before without a jump.
        const engine::Vector3 previous = offsetPosition;
        const engine::Vector3 target = RandomInsideUnitCircle() * submovementAmplitude;
        // With period 1 and variation 0.2 this falls between 0.8 and 1.2 s.
        const float duration = RandomBetween(submovementPeriod * (1 - subMovementPeriodVariation),
                                             submovementPeriod * (1 + subMovementPeriodVariation));
        float progress = 0;
        do {
            offsetPosition = previous + (target - previous) * std::clamp(progress, 0.0f, 1.0f);
            // A period of 0 (or less) jumps straight to the target.
            progress = duration > 0 ? progress + engine::Time::deltaTime() / duration : 1.0f;
            // Every pass must yield here; without it the endless outer loop would never hand the
            // frame back.
            co_await engine::NextFrame();
        } while (progress < 1);
    }
}

void NoisePosition::LateUpdate() {
    gameObject().transform().SetLocalPosition(initialLocalPosition + offsetPosition);
}

}  // namespace interface
