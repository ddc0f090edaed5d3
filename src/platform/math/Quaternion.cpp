/*
 * Builds, converts and blends rotations. Euler composes three AngleAxis turns and EulerAngles
 * undoes that product, so the two must keep the same axis order. LookRotation goes through an
 * orthonormal basis and a rotation matrix. RotateTowards measures with Angle and then moves with
 * Slerp, which hands nearly equal rotations to Lerp.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

namespace platform {

namespace {
float NormalizeAngle(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0.0) r += 360.0;
  // Float noise around a whole degree (a half turn built from floats) reads as that degree.
  double whole = std::round(r);
  if (std::fabs(r - whole) < 5e-5) r = whole;
  // Needed after the rounding step: -0.00001 becomes 359.99999, snaps to 360 and must read as 0.
  if (r >= 360.0) r -= 360.0;
  return static_cast<float>(r);
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  axis = axis.Normalized();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
  Quaternion qx = AngleAxis(pitch, Vector3::Right());
  Quaternion qy = AngleAxis(yaw, Vector3::Up());
  Quaternion qz = AngleAxis(roll, Vector3::Forward());
  // A product applies its right operand first, so swapping factors changes the rotation and breaks
  // the match with EulerAngles.
  return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of R = Ry * Rx * Rz, worked in double so that whole angles read back whole.
  double m = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  // A quaternion of practically zero length has no direction to normalise, so it reads as zero
  // angles.
  if (m < 1e-12) return {};
  double qx = x / m, qy = y / m, qz = z / m, qw = w / m;
  double xx = qx * qx, yy = qy * qy, zz = qz * qz;
  double xy = qx * qy, xz = qx * qz, yz = qy * qz;
  double wx = qw * qx, wy = qw * qy, wz = qw * qz;
  constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
  // Sine of the pitch, taken from one element of the rotation matrix.
  double sp = -2.0 * (yz - wx);
  double pitch, yaw, roll;
  // With the pitch at a right angle, yaw and roll turn about the same axis and only their
  // combination can be recovered. Roll is set to 0 and yaw takes it all: pitch 90, yaw 50, roll 20
  // reads as yaw 30, while pitch -90 with the same values reads as yaw 70.
  if (sp >= 0.9999999) {
    pitch = 90.0;
    yaw = std::atan2(2.0 * (xy - wz), 1.0 - 2.0 * (yy + zz)) * kRad2Deg;
    roll = 0.0;
  } else if (sp <= -0.9999999) {
    pitch = -90.0;
    yaw = std::atan2(-2.0 * (xy - wz), 1.0 - 2.0 * (yy + zz)) * kRad2Deg;
    roll = 0.0;
  } else {
    pitch = std::asin(sp) * kRad2Deg;
    yaw = std::atan2(2.0 * (xz + wy), 1.0 - 2.0 * (xx + yy)) * kRad2Deg;
    roll = std::atan2(2.0 * (xy + wz), 1.0 - 2.0 * (xx + zz)) * kRad2Deg;
  }
  return {NormalizeAngle(pitch), NormalizeAngle(yaw), NormalizeAngle(roll)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() < 1e-10f) return Identity();
  Vector3 r = Vector3::Cross(up, f);
  // Up parallel to forward leaves no sideways direction, so world forward stands in for it; if
  // that is parallel too, world right is used directly.
  if (r.SqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::Forward(), f);
  if (r.SqrMagnitude() < 1e-10f) r = Vector3::Right();
  r = r.Normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves first for a component known to be large, since s is four times that
  // component and divides the others. A half turn about Y has trace -1 and m11 = 1, so the third
  // branch runs with s = 4 and y = 1; dividing by w there would mean dividing by zero.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q.w = 0.25f * s;
    q.x = (m21 - m12) / s;
    q.y = (m02 - m20) / s;
    q.z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q.w = (m21 - m12) / s;
    q.x = 0.25f * s;
    q.y = (m01 + m10) / s;
    q.z = (m02 + m20) / s;
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q.w = (m02 - m20) / s;
    q.x = (m01 + m10) / s;
    q.y = 0.25f * s;
    q.z = (m12 + m21) / s;
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q.w = (m10 - m01) / s;
    q.x = (m02 + m20) / s;
    q.y = (m12 + m21) / s;
    q.z = 0.25f * s;
  }
  return q.Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negation are the same rotation, hence the absolute value. The cap below
  // keeps rounding from pushing acos out of its domain into NaN.
  float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  d = d > 1.0f ? 1.0f : d;
  return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // Negating b when the dot product is negative picks the representation nearer to a.
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
               a.w + (b.w * sign - a.w) * t};
  return r.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  Quaternion bb = b;
  if (d < 0.0f) {
    d = -d;
    bb = {-b.x, -b.y, -b.z, -b.w};
  }
  // Below roughly 3.6 degrees of rotation the sine used as a divisor gets close to zero, and the
  // linear blend is practically the same. The dot product is taken as a cosine, so inputs should
  // be unit length.
  if (d > 0.9995f) return Lerp(a, bb, t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float max_degrees) {
  float angle = Angle(from, to);
  // Avoids dividing by zero below. Otherwise the step is a fraction of the arc: 30 of 90 degrees
  // gives t = 1/3, and a limit beyond the angle lands on the target.
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, max_degrees / angle));
}

}  // namespace platform
