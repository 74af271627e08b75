#pragma once

#include "platform/engine/ui/Vector.h"

namespace ui {

// A 3D point as a radius, an azimuth in the horizontal plane (radians, from +x towards +z) and an
// inclination from that plane (radians, positive towards +y).
class SphericalVector3 {
public:
    float radius = 0;
    float azimuthAngle = 0;
    float inclinationAngle = 0;

    SphericalVector3() = default;
    SphericalVector3(float radiusValue, float azimuth, float inclination)
        : radius(radiusValue), azimuthAngle(azimuth), inclinationAngle(inclination) {}

    engine::Vector3 ToCartesian() const;
    static void SphericalToCartesian(float radius, float azimuth, float inclination, engine::Vector3& result);
    // The origin gives radius 0 and a NaN inclination (0 / 0).
    static SphericalVector3 CartesianToSpherical(engine::Vector3 v);
    static void CartesianToSpherical(engine::Vector3 v, float& radius, float& azimuth, float& inclination);
};

}  // namespace ui
