#pragma once

#include "platform/engine/ui/Vector.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Euler angles are in degrees and follow the
// engine's order: a rotation of Euler (x, y, z) turns about Z first, then X, then Y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // A turn of `degrees` about `axis` (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    // The Euler angles of this rotation, each in 0 up to 360.
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // The point turned by this rotation.
    friend Vector3 operator*(const Quaternion& q, Vector3 v);
    // Exact component equality; compare rotations with Angle when rounding matters.
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace engine
