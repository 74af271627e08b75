/*
 * Converts points between Cartesian and spherical form, with the value-returning methods passing
 * their work to the overloads that write into references.
 */
#include "ui/SphericalVector3.h"

#include <cmath>
#include <limits>

namespace ui {

engine::Vector3 SphericalVector3::ToCartesian() const {
    engine::Vector3 result;
    SphericalToCartesian(radius, azimuthAngle, inclinationAngle, result);
    return result;
}

void SphericalVector3::SphericalToCartesian(float radius, float azimuth, float inclination,
                                            engine::Vector3& result) {
    // The radius projected onto the horizontal plane; the azimuth then splits it between x and z.
    const float horizontal = radius * std::cos(inclination);
    result = {horizontal * std::cos(azimuth), radius * std::sin(inclination), horizontal * std::sin(azimuth)};
}

SphericalVector3 SphericalVector3::CartesianToSpherical(engine::Vector3 v) {
    SphericalVector3 result;
    CartesianToSpherical(v, result.radius, result.azimuthAngle, result.inclinationAngle);
    return result;
}

void SphericalVector3::CartesianToSpherical(engine::Vector3 v, float& radius, float& azimuth,
                                            float& inclination) {
    // x = 0 would divide by zero in the azimuth: the smallest positive float keeps its sign right.
    if (v.x == 0) v.x = std::numeric_limits<float>::denorm_min();
    radius = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    azimuth = std::atan(v.z / v.x);
    // atan covers only the half turn where x is positive, so points with negative x are moved on
    // by pi: (-1, 0, -1) gives 0.785 + 3.142 = 3.927.
    if (v.x < 0) azimuth += 3.1415927f;
    inclination = std::asin(v.y / radius);
}

}  // namespace ui
