#include "platform/engine/ui/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

// Into 0 up to (not including) 360.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Z first, then X, then Y: q = qy * qx * qz.
    const float hx = xDegrees * DegToRad * 0.5f;
    const float hy = yDegrees * DegToRad * 0.5f;
    const float hz = zDegrees * DegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) return identity();
    const float half = degrees * DegToRad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float norm = Dot(q, q);
    if (norm <= 0) return identity();
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * RadToDeg;
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) return identity();
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // The rotation matrix entries that the Z, X, Y order needs.
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m02 = 2 * (q.x * q.z + q.y * q.w);
    const float m10 = 2 * (q.x * q.y + q.z * q.w);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.x * q.w);
    const float m20 = 2 * (q.x * q.z - q.y * q.w);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey;
    float ez;
    if (std::fabs(sinX) < 0.9999999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {WrapDegrees(ex * RadToDeg), WrapDegrees(ey * RadToDeg), WrapDegrees(ez * RadToDeg)};
}

Vector3 operator*(const Quaternion& q, Vector3 v) {
    // v' = v + 2 w (u x v) + 2 u x (u x v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

}  // namespace engine
