#pragma once

#include "platform/engine/ui/Vector.h"

namespace ui {

// A 2D point as a radius and an azimuth (radians, counter-clockwise from +x), the azimuth kept in
// -pi .. pi. The normalisation is done in single precision, with pi and 2 pi as floats, so the
// stored azimuths are exactly the game's: Up holds 1.5707967, Right and Zero -2^-22.
struct PolarVector2 {
    float radius = 0;
    float azimuth = 0;

    PolarVector2() = default;
    PolarVector2(float radius, float azimuth);

    static const PolarVector2 Up;
    static const PolarVector2 Down;
    static const PolarVector2 Left;
    static const PolarVector2 Right;
    static const PolarVector2 Zero;

    static PolarVector2 CartesianToPolar(engine::Vector2 v);
    static engine::Vector2 PolarToCartesian(PolarVector2 p);
    PolarVector2(engine::Vector2 v) : PolarVector2(CartesianToPolar(v)) {}
    operator engine::Vector2() const { return PolarToCartesian(*this); }

    friend bool operator==(const PolarVector2&, const PolarVector2&) = default;
};

}  // namespace ui
