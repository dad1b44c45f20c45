/*
 * Small value types for 2D and 3D vectors and rotations, with a few scalar helpers. Angles are in
 * degrees at the interface and become radians only inside the trigonometry. Euler and AngleAxis
 * build unit quaternions, multiplication chains them or turns a vector, and EulerAngles converts
 * back. The rotation formulas rely on unit length, which Normalized restores.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace Engine {

inline constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
inline constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        const float m = Magnitude();
        // Lengths up to 1e-5 give the zero vector, which avoids dividing by zero; callers cannot
        // count on a unit result.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping stops extrapolation: t = 1.5 returns b.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit, so a Vector2 can be passed where a Vector3 is expected, with z =
    // 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

// A rotation with vector part x, y, z and scalar part w; the default is the identity. Equality
// compares components, so q and -q differ although they turn vectors alike.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {}; }
    constexpr bool operator==(const Quaternion&) const = default;

    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float ex, float ey, float ez) {
        // A quaternion stores half angles, hence the 0.5 in each term.
        const float cx = std::cos(ex * Deg2Rad * 0.5f), sx = std::sin(ex * Deg2Rad * 0.5f);
        const float cy = std::cos(ey * Deg2Rad * 0.5f), sy = std::sin(ey * Deg2Rad * 0.5f);
        const float cz = std::cos(ez * Deg2Rad * 0.5f), sz = std::sin(ez * Deg2Rad * 0.5f);
        const Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        // The rightmost factor acts first; EulerAngles depends on this exact order.
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const float m = axis.Magnitude();
        if (m < 1e-6f) return {};
        // Dividing by m normalizes the axis here: 90 degrees about (0, 0, 2) gives s = 0.7071 / 2,
        // so z = 0.7071 and w = 0.7071.
        const float h = degrees * Deg2Rad * 0.5f, s = std::sin(h) / m;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
    }

    // Not commutative: a * b applies b first, then a.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y,
                w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w,
                w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        // Equals q * v * inverse(q) for a unit quaternion, with less work. For 90 degrees about z
        // and v = (1, 0, 0), t is (0, 1.414, 0), t * w is (0, 1, 0) and the last cross product is
        // (-1, 0, 0), leaving (0, 1, 0).
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // The conjugate, which is the inverse only at unit length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
    }
    // Euler angles in degrees (0..360), the inverse of Euler() for its own order.
    Vector3 EulerAngles() const;
    // True when the rotation turns the x axis to point left (a mirrored side view).
    bool FacesLeft() const { return ((*this) * Vector3{1, 0, 0}).x < 0; }
    static float Angle(Quaternion a, Quaternion b) {
        // The absolute value treats q and -q as the same rotation, so the result lies in 0 to 180.
        // The cap at 1 keeps rounding from pushing acos out of its domain.
        const float d = std::min(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
        return 2.0f * std::acos(d) * Rad2Deg;
    }
};

inline Vector3 Quaternion::EulerAngles() const {
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        // A tiny negative angle such as -0.0001 becomes 359.9999 after the shift; this brings it
        // back to 0.
        if (a > 359.9995f) a = 0;
        return a;
    };
    // Order z, x, y (q = qy * qx * qz).
    const float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // With x within about a quarter degree of 90 or -90, the y and z turns share an axis and only
    // their combination is known. It all goes into y: Euler(90, 30, 10) reads back as (90, 20, 0).
    // This branch also keeps values rounded past 1 away from asin.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Rad2Deg;
    }
    return {wrap(ex), wrap(ey), wrap(ez)};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: steps of 3 from 0 to 10 give 3, 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

} // namespace Engine
