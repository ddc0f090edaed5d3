#pragma once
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

// World-space bounding sphere of a mesh drawn with a transform.
void SphereOf(const Mesh& mesh, const Transform* t, Vector3& centre, float& radius);

}  // namespace platform
