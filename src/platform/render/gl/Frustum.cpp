/*
 * Takes six clip planes from a matrix and tests bounding spheres against them.
 */
#include "platform/render/gl/Frustum.h"

#include <algorithm>
#include <cmath>

namespace platform {

Frustum::Frustum(const Matrix4x4& m) {
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    for (int c = 0; c < 4; ++c) p[i][c] = m.at(3, c) + sign * m.at(row, c);
    // Unit normals make the plane sums in Visible distances, comparable with a radius.
    float len = std::sqrt(p[i][0] * p[i][0] + p[i][1] * p[i][1] + p[i][2] * p[i][2]);
    if (len > 0)
      for (float& v : p[i]) v /= len;
  }
}

bool Frustum::Visible(const Vector3& c, float radius) const {
  for (const auto& q : p)
    if (q[0] * c.x + q[1] * c.y + q[2] * c.z + q[3] < -radius) return false;
  return true;
}

void SphereOf(const Mesh& mesh, const Transform* t, Vector3& centre, float& radius) {
  Bounds b = mesh.bounds();
  Vector3 s = t->lossyScale();
  // The largest axis scale keeps the sphere around an unevenly stretched mesh: scale (1, -3, 2)
  // gives 3.
  float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  centre = t->TransformPoint(b.center());
  radius = (b.size() * 0.5f).Magnitude() * k;
}

}  // namespace platform
