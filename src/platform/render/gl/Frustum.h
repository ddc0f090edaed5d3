#pragma once
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"

namespace platform {

// The six planes of a view-projection matrix, pointing inwards.
struct Frustum {
  float p[6][4];
  explicit Frustum(const Matrix4x4& m);
  bool Visible(const Vector3& c, float radius) const;
};

// Pixels on screen of a unit of size at depth 1, for a viewport `height` pixels high: the projection's
// vertical scale is the length of the y row.
inline float PixelsPerUnit(const Matrix4x4& view_proj, float height) {
  const float* m = view_proj.m;
  return std::sqrt(m[1] * m[1] + m[5] * m[5] + m[9] * m[9]) * height * 0.5f;
}
inline bool IsPerspective(const Matrix4x4& view_proj) {
  const float* m = view_proj.m;
  return m[3] != 0 || m[7] != 0 || m[11] != 0;
}

// Pixels across the radius of a sphere at its nearest depth; infinite where that depth reaches the eye.
inline float SpherePixels(const float* m, float unit_pixels, bool perspective, const Vector3& c, float radius) {
  if (!perspective) return radius * unit_pixels;
  const float depth = m[3] * c.x + m[7] * c.y + m[11] * c.z + m[15] - radius;
  return depth > 1e-6f ? radius * unit_pixels / depth : INFINITY;
}

// World-space bounding sphere of a mesh drawn with a transform.
void SphereOf(const Mesh& mesh, const Transform* t, Vector3& centre, float& radius);

}  // namespace platform
