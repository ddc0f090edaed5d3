/*
 * Builds the matrices that place objects and project them to clip space, and applies, combines and
 * inverts them. Points are column vectors to the right of the matrix, so in a product the
 * rightmost factor acts first and translation sits in the last column. The point and vector
 * helpers go through Multiply and differ in the w they feed in and in what they do with the w that
 * comes out. A new Matrix4x4 starts as the identity, which several functions here build on.
 */
#include "platform/render/Matrix4x4.h"

#include <cmath>

namespace platform {

// Scales first, then rotates, then moves. With no rotation, s = (2, 1, 1) and t = (5, 0, 0), the
// point (1, 0, 0) lands on x = 1 * 2 + 5 = 7.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  Matrix4x4 out;
  Vector3 x = r * Vector3(s.x, 0, 0);
  Vector3 y = r * Vector3(0, s.y, 0);
  Vector3 z = r * Vector3(0, 0, s.z);
  out.m[0] = x.x, out.m[1] = x.y, out.m[2] = x.z, out.m[3] = 0;
  out.m[4] = y.x, out.m[5] = y.y, out.m[6] = y.z, out.m[7] = 0;
  out.m[8] = z.x, out.m[9] = z.y, out.m[10] = z.z, out.m[11] = 0;
  out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z, out.m[15] = 1;
  return out;
}

Matrix4x4 Matrix4x4::Perspective(float fov_degrees, float aspect, float n, float f) {
  Matrix4x4 out;
  float t = 1.0f / std::tan(fov_degrees * Mathf::Deg2Rad * 0.5f);
  // The identity's ones must go: a 1 left at (3, 3) would make w equal z + 1 instead of z.
  for (float& v : out.m) v = 0;
  out.at(0, 0) = t / aspect;
  out.at(1, 1) = t;
  // After the divide by w, depth is -1 at n and 1 at f. With n = 1 and f = 3 the two terms are 2
  // and -3, so z = 1 gives -1 / 1 and z = 3 gives 3 / 3. n and f must differ.
  out.at(2, 2) = (f + n) / (f - n);
  out.at(2, 3) = -2.0f * f * n / (f - n);
  out.at(3, 2) = 1.0f;
  return out;
}

Matrix4x4 Matrix4x4::Orthographic(float half_height, float aspect, float n, float f) {
  Matrix4x4 out;
  // The bottom row keeps its identity values, so w stays 1 and size does not change with distance.
  out.at(0, 0) = 1.0f / (half_height * aspect);
  out.at(1, 1) = 1.0f / half_height;
  out.at(2, 2) = 2.0f / (f - n);
  out.at(2, 3) = -(f + n) / (f - n);
  return out;
}

Matrix4x4 Matrix4x4::PixelOrtho(float width, float height) {
  Matrix4x4 out;
  // With width 800, x = 0 maps to -1 and x = 800 to 2 - 1 = 1.
  out.at(0, 0) = 2.0f / width;
  out.at(1, 1) = 2.0f / height;
  out.at(2, 2) = -1.0f;
  out.at(0, 3) = -1.0f;
  out.at(1, 3) = -1.0f;
  return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(r, k) * o.at(k, c);
      out.at(r, c) = s;
    }
  return out;
}

Vector4 Matrix4x4::Multiply(const Vector4& v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
          at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector4 r = Multiply({p.x, p.y, p.z, 1});
  // A w of 0 would divide by zero, so x, y and z are then returned undivided.
  float w = r.w != 0 ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

// Ignores the resulting w, so it matches MultiplyPoint only where the bottom row is 0 0 0 1, as in
// TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  Vector4 r = Multiply({p.x, p.y, p.z, 1});
  return {r.x, r.y, r.z};
}

// Feeding w = 0 cancels the translation column, so directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  Vector4 r = Multiply({v.x, v.y, v.z, 0});
  return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion; a singular matrix yields the identity rather than infinities.
  const float* a = m;
  // Holds the signed 3x3 minors already transposed, so dividing by the determinant is all that
  // remains.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Reuses four minors computed above instead of expanding the determinant again.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 out;
  if (std::fabs(det) < 1e-20f) return out;
  float id = 1.0f / det;
  for (int i = 0; i < 16; ++i) out.m[i] = inv[i] * id;
  return out;
}

}  // namespace platform
