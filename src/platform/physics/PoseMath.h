#pragma once
// Internal to the physics module (includes Bullet): conversions between our math and Bullet's, and pose
// arithmetic shared by the world's steps.
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace platform {

struct Pose {
  Vector3 p;
  Quaternion q;
  bool operator==(const Pose& o) const = default;
};

inline btVector3 B(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btTransform B(const Pose& p) { return btTransform(btQuaternion(p.q.x, p.q.y, p.q.z, p.q.w), B(p.p)); }
inline Pose P(const btTransform& t) {
  btQuaternion q = t.getRotation();
  return {V(t.getOrigin()), Quaternion(q.x(), q.y(), q.z(), q.w())};
}
inline Pose Mul(const Pose& a, const Pose& b) { return {a.p + a.q * b.p, (a.q * b.q).Normalized()}; }
inline Pose Inv(const Pose& a) {
  Quaternion iq = Quaternion::Inverse(a.q);
  return {iq * (-a.p), iq};
}
inline Pose PoseOf(const Transform* t) { return {t->position(), t->rotation()}; }
inline Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The angular velocity that turns `from` into `to` over dt.
inline Vector3 AngularVelocity(const Quaternion& from, const Quaternion& to, float dt) {
  Quaternion d = (to * Quaternion::Inverse(from)).Normalized();
  if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
  float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (s < 1e-7f || dt <= 0) return {};
  float angle = 2.0f * std::atan2(s, d.w);
  return Vector3{d.x, d.y, d.z} * (angle / (s * dt));
}

}  // namespace platform
