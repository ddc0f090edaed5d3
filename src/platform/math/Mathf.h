/*
 * Stateless scalar maths that the vector and quaternion code builds on: clamping, interpolation,
 * angle wrapping, rounding and a damped spring. The angle functions build on Repeat, and the
 * interpolators on Clamp01. The one value that persists between calls, the spring's velocity,
 * belongs to the caller.
 */
#pragma once
// Scalar helpers with 32-bit float semantics matching what the game's constants were tuned against.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest normal float, not the spacing of floats near 1, so it is far too small to serve
  // alone as a comparison tolerance.
  static constexpr float Epsilon = 1.17549435e-38f;
  static constexpr float Infinity = INFINITY;

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends give 0 instead of dividing by zero.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float cur, float target, float max_delta) {
    if (std::fabs(target - cur) <= max_delta) return target;
    return cur + (target > cur ? max_delta : -max_delta);
  }
  // Floor rather than truncation makes negative input wrap upward: Repeat(-30, 360) is -30 + 360 =
  // 330. The clamp catches rounding that lands just outside the range.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // Shortest signed difference between two angles in degrees.
  static float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20. Exactly half a turn stays +180.
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
  }
  // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float Abs(float v) { return std::fabs(v); }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Pow(float a, float b) { return std::pow(a, b); }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  // Rounds half to even, as the usual engine does.
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand; the tiny floor lets values at or next to zero
    // compare equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  // Critically damped spring toward target; velocity is carried by the caller between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt,
                          float max_speed = Infinity) {
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    // Rational approximation of exp(-x), the spring's decay over this step.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original_to = target;
    float max_change = max_speed * smooth_time;
    // Limits speed by limiting the distance the spring sees; target is then shifted to match,
    // which is why the real one was saved in original_to.
    change = Clamp(change, -max_change, max_change);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the real target from the starting side. Snapping there
    // prevents overshoot and leaves velocity at zero; the dt test avoids 0/0.
    if ((original_to - current > 0.0f) == (out > original_to)) {
      out = original_to;
      velocity = dt > 0.0f ? (out - original_to) / dt : 0.0f;
    }
    return out;
  }
};

}  // namespace platform
