/*
 * Converts between Cartesian and polar points, with each azimuth given to the two-value
 * constructor wrapped on the way in.
 */
#include "ui/PolarVector2.h"

#include <cmath>

namespace ui {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;

// The inner fmod can be negative, so a full turn is added before the outer one: 3 pi / 2 becomes
// pi / 2 after both, then -pi / 2.
float NormalisedAzimuth(float azimuth) {
    // fmod keeps the sign of its left operand, like the game's remainder.
    return std::fmod(std::fmod(azimuth + Pi, TwoPi) + TwoPi, TwoPi) - Pi;
}

}  // namespace

PolarVector2::PolarVector2(float radiusValue, float azimuthValue)
    : radius(radiusValue), azimuth(NormalisedAzimuth(azimuthValue)) {}

const PolarVector2 PolarVector2::Up(1, Pi / 2);
const PolarVector2 PolarVector2::Down(1, -Pi / 2);
// Pi + Pi equals TwoPi, which wraps to 0, so the stored azimuth is -pi.
const PolarVector2 PolarVector2::Left(1, Pi);
const PolarVector2 PolarVector2::Right(1, 0);
const PolarVector2 PolarVector2::Zero(0, 0);

PolarVector2 PolarVector2::CartesianToPolar(engine::Vector2 v) {
    return PolarVector2(v.magnitude(), std::atan2(v.y, v.x));
}

engine::Vector2 PolarVector2::PolarToCartesian(PolarVector2 p) {
    return {p.radius * std::cos(p.azimuth), p.radius * std::sin(p.azimuth)};
}

}  // namespace ui
