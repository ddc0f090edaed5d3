/*
 * Float vector value types whose operators work component by component and return new values,
 * apart from the compound assignments. Interpolation and damping take their clamping and spring
 * step from Mathf, and the quaternion code relies on the cross product and the axis constants
 * defined here. Equality operators compare exactly; Vector3::Approximately is the tolerant form.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  bool operator==(const Vector2& o) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Skips the square root, so a limit compared with it must be squared as well.
  float SqrMagnitude() const { return x * x + y * y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping keeps the result between a and b even when t runs past either end.
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Zero() { return {0, 0}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  bool operator==(const Vector3& o) const = default;
  // Index 0 is x and 1 is y; any other index, including one out of range, reads z.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    // Vectors no longer than 1e-5 become the zero vector instead of being divided by a tiny
    // length, so callers that need a unit vector must handle a zero result, as LookRotation does.
    return m > 1e-5f ? *this / m : Vector3{};
  }
  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel. Order matters: Up cross Forward
  // is Right, and swapping the two gives Left.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float max_delta) {
    Vector3 d = target - cur;
    float m = d.Magnitude();
    // Returning target itself makes the last step land exactly, without rounding error. The zero
    // test protects the division below when max_delta is negative.
    if (m <= max_delta || m == 0.0f) return target;
    // From the origin towards (10, 0, 0) with a limit of 3, this gives (3, 0, 0).
    return cur + d / m * max_delta;
  }
  static Vector3 SmoothDamp(const Vector3& cur, const Vector3& target, Vector3& velocity, float smooth_time,
                            float dt) {
    // Each axis is an independent spring with no speed limit, and each can snap to its target on a
    // different step. The caller must pass the same velocity vector back on the next call, since
    // it holds the state of all three.
    return {Mathf::SmoothDamp(cur.x, target.x, velocity.x, smooth_time, dt),
            Mathf::SmoothDamp(cur.y, target.y, velocity.y, smooth_time, dt),
            Mathf::SmoothDamp(cur.z, target.z, velocity.z, smooth_time, dt)};
  }
  // The usual engine's vector equality: within 1e-5 in length.
  static bool Approximately(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-10f; }

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
};

// Lets the scalar stand on the left as well.
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
};

}  // namespace platform
