#pragma once
// Column-major 4x4 matrix (m[col*4+row]), the layout GL expects, with the transforms the renderer needs.
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"

namespace platform {

struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
  // Camera space is left-handed like the world: x right, y up, z forward; depth maps to [-1, 1].
  static Matrix4x4 Perspective(float fov_degrees, float aspect, float near_plane, float far_plane);
  static Matrix4x4 Orthographic(float half_height, float aspect, float near_plane, float far_plane);
  // Maps screen pixels (origin bottom-left) to clip space, for overlays.
  static Matrix4x4 PixelOrtho(float width, float height);

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(const Vector3& p) const;  // with perspective divide
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  Vector3 MultiplyVector(const Vector3& v) const;
  Vector4 Multiply(const Vector4& v) const;
  Matrix4x4 Inverse() const;
};

}  // namespace platform
