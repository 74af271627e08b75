/*
 * Small value types for positions, sizes and directions, with the float helpers that blend them.
 * Components start at 0, operators return new vectors, and only the compound assignments and
 * direct component access change one in place. Each type's Lerp limits t once and then blends
 * every component with LerpUnclamped. Equality is exact, with no tolerance, so values that went
 * through different arithmetic may compare unequal.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Plain single-precision vectors, as the scene and layout code uses them. Arithmetic is spelled
// out component by component (no fused multiply-add), so results match the game's quoted figures.

inline float Clamp01(float value) {
    // NaN fails both comparisons and is returned unchanged.
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}
// Unclamped a + (b - a) t.
inline float LerpUnclamped(float a, float b, float t) {
    // From 2 to 6, t = 0.25 gives 3 and t = 1.5 runs past the end to 8.
    return a + (b - a) * t;
}
// Limits t to 0..1 first, so Lerp(2, 6, 1.5) stops at 6.
inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths, but the other side must be squared too:
    // (3, 4) gives 25, not 5.
    float sqrMagnitude() const { return x * x + y * y; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // A zero divisor is not caught: the components become infinite or NaN.
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Returns this vector by reference, so assignments can be chained.
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    // Exact comparison per component: 0 equals -0, and a NaN makes a vector unequal even to
    // itself.
    friend constexpr bool operator==(Vector2, Vector2) = default;

    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Clamp01(t);
        return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t)};
    }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected, with z set to 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        const float length = magnitude();
        // A length of 1e-5 or less gives the zero vector instead of dividing by almost nothing, so
        // the result is not always of length 1. (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Vector3{};
    }
    constexpr Vector2 xy() const { return {x, y}; }

    // Component access by axis index 0, 1, 2.
    float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector3, Vector3) = default;

    // Component-wise product, which Transform uses to apply and combine scales.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Zero for perpendicular vectors; for unit vectors it is the cosine of the angle between them.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and swapping them flips the sign: Cross(right, up) is forward,
    // Cross(up, right) is -forward. Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Limited once here, so the three components share the same t.
        t = Clamp01(t);
        return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
    }
};

// Four floats (x, y, z, w), for data the editor keeps as a 4-vector; no arithmetic is needed yet.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    // A NaN component makes two vectors unequal here even where their hashes agree.
    friend constexpr bool operator==(Vector4, Vector4) = default;
    // Equal vectors hash alike (both zeros and all NaNs too), from the components' float hashes.
    std::int32_t GetHashCode() const;
};

}  // namespace engine
